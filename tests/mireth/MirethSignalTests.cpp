/*
 * Checks the Mireth processor's signal path against independent expectations. Measured gains at
 * every band's frequency steps are compared with double-precision cookbook biquad responses from
 * cookbookGainDb, drive output with its tanh closed form, and whole blocks with AllocatingMireth,
 * a literal JUCE build of the same chain. The bands table ties each band to its parameter IDs,
 * shape and frequency steps, and the tests reach the processor only through those parameters.
 * Further tests cover bands switching off when flat, bypass, channel layouts, heap use and finite
 * output. Every bit-exact comparison relies on makeNoise giving the same samples again for the
 * same channel count, length, level and seed.
 */
#include <MirethAudioProcessor.h>

#include <support/AudioMeasurement.h>
#include <support/PluginHost.h>
#include <support/SignalChecks.h>

#include <gtest/gtest.h>

#include <complex>

using namespace quorvane::test;

namespace
{
//==============================================================================
// The cookbook biquads, in double precision, as the independent expectation
// for every measured response.
enum class Shape
{
    highShelf,
    peak,
    lowShelf,
    highPass,
    lowPass
};

// Returns the magnitude in dB of the cookbook biquad for shape, f0 and q, probed at frequency, all
// in double precision. a is the square root of the linear gain, so 12 dB gives a = 10^0.3 ≈ 1.995,
// and alpha and shelfAlpha set the bandwidth. For the high- and low-pass, gainDb only reaches a
// and shelfAlpha, which those cases never read, so any gain gives the same result.
double cookbookGainDb (Shape shape, double sampleRate, double f0, double q, double gainDb, double frequency)
{
    const auto a = std::pow (10.0, gainDb / 40.0);
    const auto w0 = juce::MathConstants<double>::twoPi * f0 / sampleRate;
    const auto cosW0 = std::cos (w0);
    const auto alpha = std::sin (w0) / (2.0 * q);
    const auto shelfAlpha = 2.0 * std::sqrt (a) * alpha;

    // Identity defaults; every Shape case overwrites all six.
    double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;

    switch (shape)
    {
        case Shape::peak:
            b0 = 1 + alpha * a, b1 = -2 * cosW0, b2 = 1 - alpha * a;
            a0 = 1 + alpha / a, a1 = -2 * cosW0, a2 = 1 - alpha / a;
            break;
        case Shape::lowShelf:
            b0 = a * ((a + 1) - (a - 1) * cosW0 + shelfAlpha);
            b1 = 2 * a * ((a - 1) - (a + 1) * cosW0);
            b2 = a * ((a + 1) - (a - 1) * cosW0 - shelfAlpha);
            a0 = (a + 1) + (a - 1) * cosW0 + shelfAlpha;
            a1 = -2 * ((a - 1) + (a + 1) * cosW0);
            a2 = (a + 1) + (a - 1) * cosW0 - shelfAlpha;
            break;
        case Shape::highShelf:
            b0 = a * ((a + 1) + (a - 1) * cosW0 + shelfAlpha);
            b1 = -2 * a * ((a - 1) + (a + 1) * cosW0);
            b2 = a * ((a + 1) + (a - 1) * cosW0 - shelfAlpha);
            a0 = (a + 1) - (a - 1) * cosW0 + shelfAlpha;
            a1 = 2 * ((a - 1) - (a + 1) * cosW0);
            a2 = (a + 1) - (a - 1) * cosW0 - shelfAlpha;
            break;
        case Shape::highPass:
            b0 = (1 + cosW0) / 2, b1 = -(1 + cosW0), b2 = (1 + cosW0) / 2;
            a0 = 1 + alpha, a1 = -2 * cosW0, a2 = 1 - alpha;
            break;
        case Shape::lowPass:
            b0 = (1 - cosW0) / 2, b1 = 1 - cosW0, b2 = (1 - cosW0) / 2;
            a0 = 1 + alpha, a1 = -2 * cosW0, a2 = 1 - alpha;
            break;
    }

    // z1 is e^(-jω) at the probe frequency, standing for z^-1, so the ratio below is H on the unit
    // circle; a0 needs no separate normalisation because it cancels in the division.
    const auto z1 = std::polar (1.0, -juce::MathConstants<double>::twoPi * frequency / sampleRate);
    const auto z2 = z1 * z1;
    return 20.0 * std::log10 (std::abs ((b0 + b1 * z1 + b2 * z2) / (a0 + a1 * z1 + a2 * z2)));
}

// One band as the parameters address it.
struct Band
{
    const char* name;
    Shape shape;
    const char* frequencyId;
    const char* gainId; // null for the high- and low-pass
    std::vector<double> frequencies; // by choice index, from 1
};

// These frequencies must equal the processor's choice tables; AllocatingMireth repeats them with a
// leading 0 for the off choice.
const std::vector<Band> bands {
    { "HF", Shape::highShelf, "HF_FREQ", "HF_GAIN", { 10000, 12000, 16000 } },
    { "MF", Shape::peak, "MF_FREQ", "MF_GAIN", { 350, 700, 1600, 3200, 4800, 7200 } },
    { "LF", Shape::lowShelf, "LF_FREQ", "LF_GAIN", { 35, 60, 110, 220 } },
    { "HP", Shape::highPass, "HIPASS_FREQ", nullptr, { 45, 70, 160, 360 } },
    { "LP", Shape::lowPass, "LOPASS_FREQ", nullptr, { 6000, 8000, 10000, 14000, 18000 } },
};

//==============================================================================
// The signal path literally, with JUCE's allocating coefficient makers: a new
// Coefficients object per band and block, and for a band that is off a reset
// and the first-order identity. The processor must match it sample for sample.
class AllocatingMireth
{
public:
    // The maximum block size is fixed at 512, and the test that feeds random lengths keeps them
    // within it. The reset after prepare clears every band's history before the first block.
    void prepare (double rate, int channels)
    {
        sampleRate = rate;

        for (auto* band : { &highShelf, &midPeak, &lowShelf, &highPass, &lowPass })
            band->prepare ({ rate, 512, (juce::uint32) channels });

        for (auto* band : { &highShelf, &midPeak, &lowShelf, &highPass, &lowPass })
            band->reset();
    }

    // Runs one block the way the processor must. It reads the parameter map p, which must hold all
    // ten IDs or at() throws, then rebuilds or switches off each band. It runs the five bands in a
    // fixed order (high shelf, mid peak, low shelf, high-pass, low-pass) and finally applies drive
    // to every buffer channel.
    void process (juce::AudioBuffer<float>& buffer, const std::map<juce::String, float>& p)
    {
        using C = juce::dsp::IIR::Coefficients<float>;
        // Index 0 holds 0 for the off choice and is never designed from, because raw 0 always
        // switches the band off before its table is read.
        const float hfTable[] { 0, 10000, 12000, 16000 };
        const float mfTable[] { 0, 350, 700, 1600, 3200, 4800, 7200 };
        const float lfTable[] { 0, 35, 60, 110, 220 };
        const float hpTable[] { 0, 45, 70, 160, 360 };
        const float lpTable[] { 0, 6000, 8000, 10000, 14000, 18000 };

        // Clearing the history before loading the pass-through identity makes a band that comes
        // back on start from silence. ABandTurnedOffAndOnRestartsFromSilence expects the same of
        // the processor.
        auto switchOff = [] (Duplicator& band)
        {
            band.reset();
            *band.state = C (1.0f, 0.0f, 1.0f, 0.0f);
        };

        // The casts truncate the float choice values toward zero, so 2.7 would pick choice 2.
        const auto hfRaw = (int) p.at ("HF_FREQ"), mfRaw = (int) p.at ("MF_FREQ"), lfRaw = (int) p.at ("LF_FREQ");
        const auto hpRaw = (int) p.at ("HIPASS_FREQ"), lpRaw = (int) p.at ("LOPASS_FREQ");
        const auto hfGain = p.at ("HF_GAIN"), mfGain = p.at ("MF_GAIN"), lfGain = p.at ("LF_GAIN");
        const auto narrow = p.at ("MF_HIQ") > 0.5f;
        // The tests set DRIVE between 0 and 100, and d scales that to 0 to 1.
        const auto d = p.at ("DRIVE") / 100.0f;

        // A shelf or peak whose gain is within 0.05 dB of zero counts as flat and switches off
        // like choice 0, while 0.1 dB stays on. jlimit keeps an out-of-range choice inside the
        // table, so choice 9 would pick 16000 Hz.
        if (hfRaw == 0 || std::abs (hfGain) < 0.05f)
            switchOff (highShelf);
        else
            *highShelf.state = *C::makeHighShelf (sampleRate, hfTable[juce::jlimit (0, 3, hfRaw)], 0.707f,
                                                  juce::Decibels::decibelsToGain (hfGain));

        if (mfRaw == 0 || std::abs (mfGain) < 0.05f)
            switchOff (midPeak);
        else
            *midPeak.state = *C::makePeakFilter (sampleRate, mfTable[juce::jlimit (0, 6, mfRaw)], narrow ? 3.5f : 0.6f,
                                                 juce::Decibels::decibelsToGain (mfGain));

        if (lfRaw == 0 || std::abs (lfGain) < 0.05f)
            switchOff (lowShelf);
        else
            *lowShelf.state = *C::makeLowShelf (sampleRate, lfTable[juce::jlimit (0, 4, lfRaw)], 0.707f,
                                                juce::Decibels::decibelsToGain (lfGain));

        // The cut filters have no gain, so only choice 0 turns them off.
        if (hpRaw == 0)
            switchOff (highPass);
        else
            *highPass.state = *C::makeHighPass (sampleRate, hpTable[juce::jlimit (0, 4, hpRaw)], 0.707f);

        if (lpRaw == 0)
            switchOff (lowPass);
        else
            *lowPass.state = *C::makeLowPass (sampleRate, lpTable[juce::jlimit (0, 5, lpRaw)], 0.707f);

        juce::dsp::AudioBlock<float> block (buffer);
        // In float arithmetic a different band order changes the rounding, so this order must
        // match the processor's for sample-for-sample equality.
        for (auto* band : { &highShelf, &midPeak, &lowShelf, &highPass, &lowPass })
            band->process (juce::dsp::ProcessContextReplacing<float> (block));

        // Drive is skipped for d ≤ 0.001, that is DRIVE ≤ 0.1, which leaves samples bit-exact.
        // Otherwise y = tanh((1 + 2.8d)·x)/(1 + 0.7d). At DRIVE 100, d = 1, giving tanh(3.8x)/1.7,
        // about 0.5876 for x = 1.
        if (d > 0.001f)
            for (auto ch = 0; ch < buffer.getNumChannels(); ++ch)
                for (auto i = 0; i < buffer.getNumSamples(); ++i)
                    buffer.setSample (ch, i, std::tanh ((1.0f + 2.8f * d) * buffer.getSample (ch, i)) / (1.0f + 0.7f * d));
    }

private:
    using Duplicator = juce::dsp::ProcessorDuplicator<juce::dsp::IIR::Filter<float>, juce::dsp::IIR::Coefficients<float>>;
    // Set by prepare and used for every coefficient design.
    double sampleRate = 0;
    Duplicator highShelf, midPeak, lowShelf, highPass, lowPass;
};
} // namespace

//==============================================================================
TEST (MirethSignal, DefaultsPassAudioUnchanged)
{
    // Both layouts are tried, over four consecutive blocks, so any state carried from block to
    // block would show.
    for (const auto channels : { 1, 2 })
    {
        auto processor = makePrepared<MirethAudioProcessor> (44100.0, 512, channels);

        for (auto blockIndex = 0; blockIndex < 4; ++blockIndex)
        {
            auto buffer = makeNoise (channels, 512, 1.0f, blockIndex);
            process (*processor, buffer);
            // Regenerating the noise from the same seed gives the untouched input to compare
            // against bit for bit.
            expectSameSamples (buffer, makeNoise (channels, 512, 1.0f, blockIndex), "defaults");
        }
    }
}

TEST (MirethSignal, EachStepsFrequencyMeasured)
{
    // At its own frequency a cookbook shelf gives half its gain in dB, a peak
    // its whole gain and a high- or low-pass of Q 0.707 about -3.01 dB; half an
    // octave below, the Q shows.
    const auto sampleRate = 48000.0;
    // The high- and low-pass have no gain ID, so their 0 dB entries only feed cookbookGainDb,
    // which ignores gain for those shapes.
    const std::map<Shape, float> gains { { Shape::highShelf, 12.0f }, { Shape::peak, -9.0f }, { Shape::lowShelf, 8.0f },
                                         { Shape::highPass, 0.0f }, { Shape::lowPass, 0.0f } };

    for (const auto& band : bands)
    {
        for (size_t step = 0; step < band.frequencies.size(); ++step)
        {
            const auto f0 = band.frequencies[step];
            // MF_HIQ is never set here, so the peak is expected at its wide Q of 0.6; the other
            // shapes use 0.707.
            const auto q = band.shape == Shape::peak ? 0.6 : 0.707;

            // Each probe frequency gets a fresh processor, so no settings or filter state leak
            // between measurements.
            for (const auto frequency : { f0, f0 / std::sqrt (2.0) })
            {
                auto processor = makePrepared<MirethAudioProcessor> (sampleRate);
                // Choice values start at 1, so table entry 0 is choice 1.
                setParameter (*processor, band.frequencyId, (float) step + 1.0f);
                if (band.gainId != nullptr)
                    setParameter (*processor, band.gainId, gains.at (band.shape));

                const auto expected = cookbookGainDb (band.shape, sampleRate, f0, q, gains.at (band.shape), frequency);
                // The 0.02 dB tolerance leaves room for the processor's float coefficients against
                // the double-precision expectation.
                EXPECT_NEAR (measureGainDb (processorBlocks (*processor), sampleRate, frequency), expected, 0.02)
                    << band.name << " " << f0 << " Hz, measured at " << frequency << " Hz";
            }
        }
    }
}

TEST (MirethSignal, CutFiltersAtTheirCorners)
{
    // what labels a failure, f0 is the corner the chosen step should give, and frequency is where
    // the gain is measured.
    struct Case
    {
        const char* what;
        Settings settings;
        Shape shape;
        double sampleRate, f0, frequency;
    };

    // The equaliser gains are set too: with their bands off they change nothing.
    const Settings loudButOff { { "HF_GAIN", 16 }, { "MF_GAIN", -16 }, { "LF_GAIN", 16 } };
    const std::vector<Case> cases {
        { "high-pass 45 Hz at its corner", { { "HIPASS_FREQ", 1 } }, Shape::highPass, 48000, 45, 45 },
        { "high-pass 45 Hz an octave below", { { "HIPASS_FREQ", 1 } }, Shape::highPass, 48000, 45, 22.5 },
        { "high-pass 45 Hz well above", { { "HIPASS_FREQ", 1 } }, Shape::highPass, 48000, 45, 1000 },
        { "low-pass 18 kHz at its corner", { { "LOPASS_FREQ", 5 } }, Shape::lowPass, 48000, 18000, 18000 },
        { "low-pass 18 kHz at its corner, 44.1 kHz", { { "LOPASS_FREQ", 5 } }, Shape::lowPass, 44100, 18000, 18000 },
        { "low-pass 18 kHz well below", { { "LOPASS_FREQ", 5 } }, Shape::lowPass, 48000, 18000, 1000 },
        { "low-pass 6 kHz an octave above", { { "LOPASS_FREQ", 1 } }, Shape::lowPass, 96000, 6000, 12000 },
    };

    for (const auto& c : cases)
    {
        auto processor = makePrepared<MirethAudioProcessor> (c.sampleRate);
        applySettings (*processor, loudButOff);
        // Applied after loudButOff, so the cut filter's own choice is the last setting made.
        applySettings (*processor, c.settings);

        // Q 0.707 and zero gain describe the cut filters. For the 45 Hz high-pass an octave below,
        // the expected gain is well under -6 dB, so the wider 0.05 dB tolerance applies.
        const auto expected = cookbookGainDb (c.shape, c.sampleRate, c.f0, 0.707, 0.0, c.frequency);
        const auto measured = measureGainDb (processorBlocks (*processor), c.sampleRate, c.frequency);
        // Single-precision coefficients move the deep skirt of a 45 Hz band a little.
        EXPECT_NEAR (measured, expected, expected < -6.0 ? 0.05 : 0.02) << c.what;

        // The -3.01 check applies only at the corner. There a cookbook high- or low-pass has
        // magnitude Q, and 20·log10(0.707) ≈ -3.01 dB, which still holds for 18 kHz at 44.1 kHz.
        if (juce::exactlyEqual (c.frequency, c.f0))
        {
            EXPECT_NEAR (measured, -3.01, 0.02) << c.what;
        }
    }
}

TEST (MirethSignal, EqualiserBandsSwitchOffWhenFlat)
{
    // Each band at a step and a frequency where it is at (nearly) its full gain.
    struct Probe
    {
        const Band& band;
        int step;
        double frequency;
    };

    // Probes sit where each band is near its full gain: 20 kHz above the 10 kHz high shelf, 1600
    // Hz on the peak itself, and 20 Hz below the 220 Hz low shelf. Only the first three bands are
    // probed because the cut filters have no gainId to set.
    const Probe probes[] { { bands[0], 1, 20000.0 }, { bands[1], 3, 1600.0 }, { bands[2], 4, 20.0 } };
    const auto sampleRate = 48000.0;

    for (const auto& probe : probes)
    {
        const struct
        {
            int step;
            float gain;
            bool on;
        } cases[] { { probe.step, 0.0f, false }, { probe.step, 0.1f, true }, { probe.step, -0.1f, true }, { 0, 16.0f, false } };

        for (const auto& c : cases)
        {
            SCOPED_TRACE (std::string (probe.band.name) + " step " + std::to_string (c.step) + ", "
                          + std::to_string (c.gain) + " dB");
            auto processor = makePrepared<MirethAudioProcessor> (sampleRate);
            setParameter (*processor, probe.band.frequencyId, (float) c.step);
            setParameter (*processor, probe.band.gainId, c.gain);
            setParameter (*processor, "MF_HIQ", 1); // a band that is off ignores its Q too

            if (c.on)
            {
                // Choice values start at 1, hence the - 1.
                const auto f0 = probe.band.frequencies[(size_t) c.step - 1];
                // MF_HIQ is 1 in every case, so a peak that is on uses Q 3.5.
                const auto q = probe.band.shape == Shape::peak ? 3.5 : 0.707;
                const auto expected = cookbookGainDb (probe.band.shape, sampleRate, f0, q, c.gain, probe.frequency);
                // A 0.005 dB tolerance is tight enough to tell 0.1 dB of gain from none. EXPECT_GT
                // confirms that the expected response itself exceeds 0.09 dB at the probe, so a
                // flat output cannot pass.
                EXPECT_NEAR (measureGainDb (processorBlocks (*processor), sampleRate, probe.frequency), expected, 0.005);
                EXPECT_GT (std::abs (expected), 0.09);
            }
            else
            {
                // Three blocks of stereo noise must come through bit-exact.
                for (auto blockIndex = 0; blockIndex < 3; ++blockIndex)
                {
                    auto buffer = makeNoise (2, 512, 1.0f, blockIndex);
                    process (*processor, buffer);
                    expectSameSamples (buffer, makeNoise (2, 512, 1.0f, blockIndex), "off");
                }
            }
        }
    }
}

TEST (MirethSignal, MidBandQFollowsTheHighQSwitch)
{
    const auto sampleRate = 48000.0;
    const auto f0 = 1600.0;

    for (const auto narrow : { false, true })
    {
        // MF_HIQ 1 selects 3.5 and 0 selects 0.6, and getMidQ must return exactly the same value.
        const auto q = narrow ? 3.5 : 0.6;
        EXPECT_EQ (MirethAudioProcessor::getMidQ (narrow), (float) q);

        // An octave and half an octave either side of 1600 Hz, plus the centre, so the width of
        // the peak shows.
        for (const auto frequency : { f0 / 2.0, f0 / std::sqrt (2.0), f0, f0 * std::sqrt (2.0), f0 * 2.0 })
        {
            auto processor = makePrepared<MirethAudioProcessor> (sampleRate);
            // MF_FREQ 3 picks 1600 Hz, the third entry of the mid band's table.
            applySettings (*processor, { { "MF_FREQ", 3 }, { "MF_GAIN", 6 }, { "MF_HIQ", narrow ? 1.0f : 0.0f } });

            EXPECT_NEAR (measureGainDb (processorBlocks (*processor), sampleRate, frequency),
                         cookbookGainDb (Shape::peak, sampleRate, f0, q, 6.0, frequency), 0.02)
                << "Q " << q << " at " << frequency << " Hz";
        }
    }

    // The two Qs are far apart half an octave away: about 4.6 dB against 1.2 dB.
    EXPECT_GT (cookbookGainDb (Shape::peak, sampleRate, f0, 0.6, 6.0, f0 * std::sqrt (2.0))
                   - cookbookGainDb (Shape::peak, sampleRate, f0, 3.5, 6.0, f0 * std::sqrt (2.0)),
               3.0);
}

TEST (MirethSignal, DriveFollowsItsClosedForm)
{
    struct Case
    {
        float drive;
        double inputGain, divisor;
    };

    // inputGain and divisor follow from 1 + 2.8d and 1 + 0.7d with d = drive / 100. Drive 0.11
    // gives d = 0.0011, so 1.00308 and 1.00077; drive 50 gives 2.4 and 1.35; drive 100 gives 3.8
    // and 1.7. Drive 0 and 0.1 fall at or under the d ≤ 0.001 cutoff, so their 1.0 entries are
    // never read.
    const Case cases[] { { 0.0f, 1.0, 1.0 }, { 0.1f, 1.0, 1.0 }, { 0.11f, 1.00308, 1.00077 }, { 50.0f, 2.4, 1.35 }, { 100.0f, 3.8, 1.7 } };
    // Symmetric inputs, including 0 and ±0.001 where tanh is almost linear.
    const float inputs[] { -1.0f, -0.5f, -0.1f, -0.001f, 0.0f, 0.001f, 0.1f, 0.5f, 1.0f };
    const int numInputs = (int) std::size (inputs);

    for (const auto& c : cases)
    {
        auto processor = makePrepared<MirethAudioProcessor>();
        setParameter (*processor, "DRIVE", c.drive);

        juce::AudioBuffer<float> buffer (2, numInputs);
        for (auto i = 0; i < numInputs; ++i)
            buffer.setSample (0, i, inputs[i]), buffer.setSample (1, i, inputs[i]);

        process (*processor, buffer);

        for (auto channel = 0; channel < 2; ++channel)
        {
            for (auto i = 0; i < numInputs; ++i)
            {
                const auto x = inputs[i];
                const auto y = buffer.getSample (channel, i);

                // Up to 0.1 the output must be bit-identical to the input, not merely close.
                if (c.drive <= 0.1f)
                    EXPECT_EQ (y, x) << "drive " << c.drive << " must leave samples as they are";
                else
                    EXPECT_NEAR (y, std::tanh (c.inputGain * x) / c.divisor, 2.0e-6) << "drive " << c.drive << ", x " << x;
            }
        }

        const auto at = [&buffer] (int i) { return buffer.getSample (0, i); };

        // Worked values: tanh(3.8)/1.7 ≈ 0.5876 for x = 1, tanh(1.9)/1.7 ≈ 0.5625 for x = 0.5, and
        // the negative mirror for x = -1. For x = 0.001 the small-signal slope is 3.8/1.7.
        if (c.drive > 99.0f)
        {
            EXPECT_NEAR (at (8), 0.5876, 1.0e-4);
            EXPECT_NEAR (at (7), 0.5625, 1.0e-4);
            EXPECT_NEAR (at (0), -0.5876, 1.0e-4);
            EXPECT_NEAR (at (5) / 0.001, 3.8 / 1.7, 1.0e-3);
        }
        else if (c.drive > 49.0f)
        {
            // At drive 50, tanh(2.4)/1.35 ≈ 0.7286 for x = 1.
            EXPECT_NEAR (at (8), 0.7286, 1.0e-4);
        }
        else if (c.drive > 0.1f)
        {
            // Even drive 0.11 must move a full-scale sample off 1.0.
            EXPECT_NE (at (8), 1.0f);
        }
    }
}

TEST (MirethSignal, BypassLeavesTheBlockAndFreezesTheFilters)
{
    // reference gets the same settings as processor, so expectBypassFreezesTheFilters has a second
    // processor to compare against.
    auto processor = makePrepared<MirethAudioProcessor>();
    auto reference = makePrepared<MirethAudioProcessor>();
    // Every band is on and drive is set, so a filter that was reset or fed during bypass would
    // show in the output.
    const Settings loud { { "HF_FREQ", 2 }, { "HF_GAIN", 9 }, { "MF_FREQ", 2 }, { "MF_GAIN", -12 }, { "MF_HIQ", 1 },
                          { "LF_FREQ", 3 }, { "LF_GAIN", 6 }, { "HIPASS_FREQ", 2 }, { "LOPASS_FREQ", 1 }, { "DRIVE", 40 } };
    applySettings (*processor, loud);
    applySettings (*reference, loud);

    // Bypassed, with every band changed meanwhile: nothing is read or reset.
    // Released again with the first settings, it goes on as if the bypassed
    // block had never come.
    expectBypassFreezesTheFilters (
        *processor, *reference, makeNoise (2, 512, 0.5f, 8),
        [&] { applySettings (*processor, { { "HF_FREQ", 0 }, { "MF_GAIN", 0 }, { "LF_FREQ", 1 }, { "HIPASS_FREQ", 0 } }); },
        [&] { applySettings (*processor, loud); });
}

TEST (MirethSignal, ABandTurnedOffAndOnRestartsFromSilence)
{
    struct Case
    {
        const char* what;
        Settings on, off;
    };

    // Each case turns a band on, then off by one parameter, then on again. HF and MF are switched
    // off both by choice 0 and by a flat gain.
    const std::vector<Case> cases {
        { "HF by its frequency", { { "HF_FREQ", 1 }, { "HF_GAIN", 12 } }, { { "HF_FREQ", 0 } } },
        { "HF by its gain", { { "HF_FREQ", 1 }, { "HF_GAIN", 12 } }, { { "HF_GAIN", 0 } } },
        { "MF by its frequency", { { "MF_FREQ", 2 }, { "MF_GAIN", -10 }, { "MF_HIQ", 1 } }, { { "MF_FREQ", 0 } } },
        { "MF by its gain", { { "MF_FREQ", 2 }, { "MF_GAIN", -10 } }, { { "MF_GAIN", 0 } } },
        { "LF by its gain", { { "LF_FREQ", 4 }, { "LF_GAIN", 16 } }, { { "LF_GAIN", 0 } } },
        { "HP", { { "HIPASS_FREQ", 4 } }, { { "HIPASS_FREQ", 0 } } },
        { "LP", { { "LOPASS_FREQ", 1 } }, { { "LOPASS_FREQ", 0 } } },
    };

    for (const auto& c : cases)
    {
        auto processor = makePrepared<MirethAudioProcessor>();
        applySettings (*processor, c.on);
        auto block = makeNoise (2, 512, 0.8f, 3);
        process (*processor, block);

        applySettings (*processor, c.off);
        auto offBlock = makeNoise (2, 512, 0.8f, 4);
        process (*processor, offBlock);
        // While it is off, the band must pass the noise bit-exact.
        expectSameSamples (offBlock, makeNoise (2, 512, 0.8f, 4), std::string (c.what) + ", off");

        applySettings (*processor, c.on);
        auto onAgain = makeNoise (2, 512, 0.8f, 5);
        process (*processor, onAgain);

        // A fresh processor with the same on settings and noise stands for a band starting from
        // silence. Matching it shows that the off block cleared the band's history.
        auto fresh = makePrepared<MirethAudioProcessor>();
        applySettings (*fresh, c.on);
        auto expected = makeNoise (2, 512, 0.8f, 5);
        process (*fresh, expected);
        expectSameSamples (onAgain, expected, std::string (c.what) + ", on again");
    }
}

TEST (MirethSignal, ABandThatStaysOnKeepsItsStateAcrossChanges)
{
    // Each change alters one setting while its band stays on; HF_GAIN, for example, goes from 10
    // to -6 dB, well clear of the flat threshold.
    const Settings changes[] { { { "LF_FREQ", 2 } }, { { "MF_FREQ", 5 } }, { { "MF_HIQ", 1 } }, { { "HF_GAIN", -6 } },
                               { { "HIPASS_FREQ", 3 } }, { { "LOPASS_FREQ", 2 } } };
    const Settings start { { "HF_FREQ", 3 }, { "HF_GAIN", 10 }, { "MF_FREQ", 1 }, { "MF_GAIN", 8 }, { "LF_FREQ", 1 },
                           { "LF_GAIN", -12 }, { "HIPASS_FREQ", 1 }, { "LOPASS_FREQ", 5 } };

    // Reads back the values the processor actually stores, so the reference designs from exactly
    // those values rather than from the requested settings.
    const auto rawValues = [] (MirethAudioProcessor& processor)
    {
        std::map<juce::String, float> values;
        for (auto* id : { "HF_FREQ", "HF_GAIN", "MF_FREQ", "MF_GAIN", "MF_HIQ", "LF_FREQ", "LF_GAIN", "HIPASS_FREQ",
                          "LOPASS_FREQ", "DRIVE" })
            values[id] = processor.apvts.getRawParameterValue (id)->load();
        return values;
    };

    for (const auto& change : changes)
    {
        SCOPED_TRACE (change.front().first);
        auto processor = makePrepared<MirethAudioProcessor>();
        // The reference keeps each band's history across coefficient changes and clears it only
        // when a band switches off.
        AllocatingMireth continuous;
        continuous.prepare (48000.0, 2);

        applySettings (*processor, start);
        auto first = makeNoise (2, 512, 0.8f, 3);
        auto firstExpected = makeNoise (2, 512, 0.8f, 3);
        process (*processor, first);
        continuous.process (firstExpected, rawValues (*processor));

        applySettings (*processor, change);
        auto second = makeNoise (2, 512, 0.8f, 4);
        auto secondExpected = makeNoise (2, 512, 0.8f, 4);
        process (*processor, second);
        continuous.process (secondExpected, rawValues (*processor));

        // The chain carries its state into the new settings...
        expectSameSamples (second, secondExpected, "carried on");

        // ...rather than starting again from silence.
        auto fresh = makePrepared<MirethAudioProcessor>();
        applySettings (*fresh, start);
        applySettings (*fresh, change);
        auto restarted = makeNoise (2, 512, 0.8f, 4);
        process (*fresh, restarted);
        // A fresh processor with the same final settings starts from silence. A first sample that
        // differs by more than 1e-4 shows that the carried history reaches the output.
        EXPECT_GT (std::abs (second.getSample (0, 0) - restarted.getSample (0, 0)), 1.0e-4f);
    }
}

TEST (MirethSignal, ChannelLayouts)
{
    const Settings boost { { "MF_FREQ", 3 }, { "MF_GAIN", 12 } };

    // Mono: one channel filtered.
    {
        auto processor = makePrepared<MirethAudioProcessor> (48000.0, 512, 1);
        applySettings (*processor, boost);
        // Measured at the peak's own frequency, where a cookbook peak gives its full 12 dB.
        EXPECT_NEAR (measureGainDb (processorBlocks (*processor), 48000.0, 1600.0, 1), 12.0, 0.02);
    }

    // More buffer channels than the filters were prepared for: the further
    // channels pass the filters unchanged, and the drive still treats every
    // input channel.
    {
        auto processor = makePrepared<MirethAudioProcessor> (48000.0, 512, 1);
        applySettings (*processor, boost);
        setParameter (*processor, "DRIVE", 100);
        // The processor stays prepared for one channel while its layout becomes stereo, so the
        // filters cover fewer channels than the buffer.
        ASSERT_TRUE (processor->setBusesLayout (layoutOf (juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo())));

        // Three channels: 0 is filtered and driven, 1 is driven only, and 2 lies beyond the stereo
        // layout and must stay as it was.
        auto buffer = makeNoise (3, 256);
        const auto input = makeNoise (3, 256);
        process (*processor, buffer);

        // A one-channel reference with the same settings. Its channel 0 matches only if makeNoise
        // gives the same first channel for one and for three channels.
        auto filteredOnly = makeNoise (1, 256);
        auto reference = makePrepared<MirethAudioProcessor> (48000.0, 512, 1);
        applySettings (*reference, boost);
        setParameter (*reference, "DRIVE", 100);
        process (*reference, filteredOnly);

        for (auto i = 0; i < 256; ++i)
        {
            ASSERT_EQ (buffer.getSample (0, i), filteredOnly.getSample (0, i));
            // DRIVE 100 gives tanh(3.8x)/1.7.
            ASSERT_NEAR (buffer.getSample (1, i), std::tanh (3.8 * input.getSample (1, i)) / 1.7, 2.0e-6);
            ASSERT_EQ (buffer.getSample (2, i), input.getSample (2, i));
        }
    }

    // An output without an input is cleared, bypassed or not.
    expectOutputWithoutInputCleared (makeProcessor<MirethAudioProcessor>);
}

TEST (MirethSignal, MatchesTheAllocatingAlgorithmSampleForSample)
{
    // Gains near the flat threshold come often, so bands switch off and on.
    const auto randomGain = [] (juce::Random& random)
    {
        const float nearFlat[] { 0.0f, 0.1f, -0.1f };
        return random.nextInt (3) == 0 ? nearFlat[random.nextInt (3)] : 0.1f * (float) (random.nextInt (321) - 160);
    };
    // One draw in three gives choice 0, which turns the band off; otherwise the choice is 1 to
    // highest.
    const auto randomStep = [] (juce::Random& random, int highest)
    {
        return random.nextInt (3) == 0 ? 0.0f : (float) (1 + random.nextInt (highest));
    };

    for (const auto sampleRate : { 44100.0, 48000.0, 96000.0 })
    {
        auto processor = makePrepared<MirethAudioProcessor> (sampleRate, 512);
        AllocatingMireth reference;
        reference.prepare (sampleRate, 2);

        // A fixed seed makes every run draw the same settings and block lengths.
        juce::Random random (42);
        ParameterValues values;

        for (auto blockIndex = 0; blockIndex < 80; ++blockIndex)
        {
            // DRIVE is 0 a third of the time and otherwise 0.00 to 99.99 in hundredths.
            values = { { "HF_FREQ", randomStep (random, 3) },
                       { "HF_GAIN", randomGain (random) },
                       { "MF_FREQ", randomStep (random, 6) },
                       { "MF_GAIN", randomGain (random) },
                       { "MF_HIQ", (float) random.nextInt (2) },
                       { "LF_FREQ", randomStep (random, 4) },
                       { "LF_GAIN", randomGain (random) },
                       { "HIPASS_FREQ", randomStep (random, 4) },
                       { "LOPASS_FREQ", randomStep (random, 5) },
                       { "DRIVE", random.nextInt (3) == 0 ? 0.0f : (float) random.nextInt (10000) / 100.0f } };

            // Hold the settings every fourth block, so unchanged bands are seen too.
            setValuesAndReadBack (processor->apvts, values, blockIndex % 4 == 0);

            // Lengths of 1 to 512 stay within the 512 both sides were prepared for.
            const auto length = 1 + random.nextInt (512);
            // The lambda captures values by reference, so the reference reads this block's
            // settings.
            ASSERT_NO_FATAL_FAILURE (expectSameOutputAsReference (
                *processor, [&] (auto& buffer) { reference.process (buffer, values); }, length, blockIndex,
                std::to_string ((int) sampleRate) + " Hz, block " + std::to_string (blockIndex)));
        }
    }
}

TEST (MirethSignal, ProcessBlockNeverTouchesTheHeap)
{
    auto processor = makePrepared<MirethAudioProcessor> (44100.0, 512);
    juce::Random random (5);

    // 300 blocks with every setting changing: bypass on every 17th block, every choice including
    // off, and flat gains half the time so bands keep switching off and on.
    expectNoHeapUseInProcessBlock (*processor, 300, [&] (int blockIndex)
    {
        setParameter (*processor, "BYPASS_GLOBAL", blockIndex % 17 == 0 ? 1.0f : 0.0f);
        setParameter (*processor, "HF_FREQ", (float) random.nextInt (4));
        setParameter (*processor, "MF_FREQ", (float) random.nextInt (7));
        setParameter (*processor, "MF_HIQ", (float) random.nextInt (2));
        setParameter (*processor, "LF_FREQ", (float) random.nextInt (5));
        // HIPASS_FREQ steps through 0 to 4, moving every third block; LOPASS_FREQ steps through 0
        // to 5, moving every second.
        setParameter (*processor, "HIPASS_FREQ", (float) (blockIndex / 3 % 5));
        setParameter (*processor, "LOPASS_FREQ", (float) (blockIndex / 2 % 6));
        for (auto* id : { "HF_GAIN", "MF_GAIN", "LF_GAIN" })
            setParameter (*processor, id, random.nextBool() ? 0.0f : 0.1f * (float) (random.nextInt (321) - 160));
        setParameter (*processor, "DRIVE", (float) random.nextInt (100));
    });
}

TEST (MirethSignal, FiniteOutputAtEverySampleRateAndBlockSize)
{
    // Three settings: everything at its strongest with full drive, every band cut at its lowest
    // steps, and a mix of boosts with a deep mid cut.
    expectFiniteOutputEverywhere (makeProcessor<MirethAudioProcessor>, {
        { { "HF_FREQ", 3 }, { "HF_GAIN", 16 }, { "MF_FREQ", 6 }, { "MF_GAIN", 16 }, { "MF_HIQ", 1 }, { "LF_FREQ", 4 },
          { "LF_GAIN", 16 }, { "HIPASS_FREQ", 4 }, { "LOPASS_FREQ", 5 }, { "DRIVE", 100 } },
        { { "HF_FREQ", 1 }, { "HF_GAIN", -16 }, { "MF_FREQ", 1 }, { "MF_GAIN", -16 }, { "LF_FREQ", 1 },
          { "LF_GAIN", -16 }, { "HIPASS_FREQ", 1 }, { "LOPASS_FREQ", 1 } },
        { { "HF_FREQ", 3 }, { "HF_GAIN", 16 }, { "MF_FREQ", 6 }, { "MF_GAIN", -16 }, { "LOPASS_FREQ", 5 } },
    });
}
