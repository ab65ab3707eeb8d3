/*
 * Measures Caldra's audio path: flat settings as an identity, band gains measured at chosen
 * frequencies, the proportional Q table, the drive curve, bypass, channel layouts, the high-pass
 * reset, and finite output that never touches the heap. AllocatingCaldra rebuilds the same chain
 * from JUCE coefficient makers on every block. The matching test drives AllocatingCaldra and the
 * processor with identical random settings and block lengths and demands the same samples from
 * both. Most tests start from flat and override a few parameters, so any parameter not listed
 * keeps its default, such as LF_FREQ at 100 Hz and HF_FREQ at 10 kHz.
 */
#include <CaldraAudioProcessor.h>

#include <support/AudioMeasurement.h>
#include <support/SignalChecks.h>

#include <gtest/gtest.h>

using namespace quorvane::test;

namespace
{
// Every band flat and the high-pass off: the chain is an identity.
const Settings flat { { "LF_GAIN", 0 }, { "MF_GAIN", 0 }, { "HF_GAIN", 0 }, { "FILTER_ACTIVE", 0 }, { "DRIVE", 0 } };

// The signal path exactly as JUCE's allocating coefficient makers give it:
// new Coefficients objects every block, the first-order identity for the
// high-pass while it is off. The processor must match it sample for sample.
class AllocatingCaldra
{
public:
    // Each of the four bands is prepared for blocks of at most 512 samples, a limit the matching
    // test never exceeds, and its filter state is cleared.
    void prepare (double rate, int channels)
    {
        sampleRate = rate;
        for (auto* band : { &highPass, &lowShelf, &midPeak, &highBand })
        {
            band->prepare ({ rate, 512, (juce::uint32) channels });
            band->reset();
        }
    }

    // Every band's coefficients are rebuilt on each call from the raw values in p. Because at
    // throws std::out_of_range for a missing key, p must carry every id read here.
    void process (juce::AudioBuffer<float>& buffer, const std::map<juce::String, float>& p)
    {
        using C = juce::dsp::IIR::Coefficients<float>;
        // Q grows linearly with absolute gain, from 0.5 at 0 dB to 2.0 at 12 dB. For example, 6 dB
        // gives 6/12 times 1.5 plus 0.5, which is 1.25. Gains under 0.1 dB fall back to 0.5.
        auto q = [] (float g) { return std::abs (g) < 0.1f ? 0.5f : (std::abs (g) / 12.0f) * 1.5f + 0.5f; };
        // Index 0 picks a, index 1 picks b, and any other value picks c.
        auto pick = [] (float v, float a, float b, float c) { auto i = (int) v; return i == 0 ? a : i == 1 ? b : c; };
        const float mids[] { 350, 700, 1600, 3200, 4800, 7200 };

        // When on, the high-pass is second order at 40 Hz with Q 0.707, which puts its -3 dB point
        // at 40 Hz.
        if (p.at ("FILTER_ACTIVE") > 0.5f)
            *highPass.state = *C::makeHighPass (sampleRate, 40.0f, 0.707f);
        else
        {
            // When off, the state is cleared and a first-order pass-through is installed.
            // Re-enabling therefore starts from zero state, as the high-pass restart test expects.
            highPass.reset();
            *highPass.state = C (1.0f, 0.0f, 1.0f, 0.0f);
        }

        const auto lf = p.at ("LF_GAIN"), mf = p.at ("MF_GAIN"), hf = p.at ("HF_GAIN");
        *lowShelf.state = *C::makeLowShelf (sampleRate, pick (p.at ("LF_FREQ"), 50, 100, 200), q (lf),
                                            juce::Decibels::decibelsToGain (lf));
        *midPeak.state = *C::makePeakFilter (sampleRate, mids[juce::jlimit (0, 5, (int) p.at ("MF_FREQ"))], q (mf),
                                             juce::Decibels::decibelsToGain (mf));
        // HF_MODE 0 gives a peak at this frequency; any other value gives a high shelf.
        const auto hfFrequency = pick (p.at ("HF_FREQ"), 7000, 10000, 15000);
        *highBand.state = (int) p.at ("HF_MODE") != 0
                            ? *C::makeHighShelf (sampleRate, hfFrequency, q (hf), juce::Decibels::decibelsToGain (hf))
                            : *C::makePeakFilter (sampleRate, hfFrequency, q (hf), juce::Decibels::decibelsToGain (hf));

        juce::dsp::AudioBlock<float> block (buffer);
        // The bands run in series in this order, high-pass first, and all of them run before the
        // drive stage.
        for (auto* band : { &highPass, &lowShelf, &midPeak, &highBand })
            band->process (juce::dsp::ProcessContextReplacing<float> (block));

        // Drive does nothing at 0.1 or below. Above that, each sample is scaled by 1 + 2.5d,
        // passed through tanh and divided by 1 + 0.6d. At full drive an input of 1 therefore
        // becomes tanh(3.5)/1.6, about 0.62386.
        const auto d = p.at ("DRIVE") / 100.0f;
        if (d > 0.001f)
            for (auto ch = 0; ch < buffer.getNumChannels(); ++ch)
                for (auto i = 0; i < buffer.getNumSamples(); ++i)
                    buffer.setSample (ch, i, std::tanh ((1.0f + 2.5f * d) * buffer.getSample (ch, i)) / (1.0f + 0.6f * d));
    }

private:
    using Band = juce::dsp::ProcessorDuplicator<juce::dsp::IIR::Filter<float>, juce::dsp::IIR::Coefficients<float>>;
    double sampleRate = 0;
    Band highPass, lowShelf, midPeak, highBand;
};
} // namespace

TEST (CaldraSignal, FlatSettingsPassAudioUnchanged)
{
    auto processor = makePrepared<CaldraAudioProcessor>();
    applySettings (*processor, flat);

    // The comparison copy comes from a second identical makeNoise call, so this test relies on
    // that call returning the same samples each time.
    auto buffer = makeNoise (2, 4096);
    const auto input = makeNoise (2, 4096);
    process (*processor, buffer);
    expectSamplesNear (buffer, input, 1.0e-5f, "flat");
}

TEST (CaldraSignal, MeasuredResponses)
{
    struct Case
    {
        const char* what;
        Settings settings;
        double sampleRate, frequency, expectedDb, toleranceDb;
    };

    // Cases that set no frequency rely on the defaults: the -8 dB low shelf uses 100 Hz, and the
    // -12 dB high peak uses 10 kHz in peak mode. The 60 kHz shelf case needs the 192 kHz rate to
    // stay below Nyquist. The 10 Hz case is two octaves under the 40 Hz high-pass, hence -24 dB at
    // 12 dB per octave.
    const std::vector<Case> cases {
        { "mid peak +12 dB at its centre", { { "MF_FREQ", 2 }, { "MF_GAIN", 12 } }, 48000, 1600, 12.0, 0.05 },
        { "mid peak -6 dB at 350 Hz", { { "MF_FREQ", 0 }, { "MF_GAIN", -6 } }, 48000, 350, -6.0, 0.05 },
        { "mid peak at 7.2 kHz", { { "MF_FREQ", 5 }, { "MF_GAIN", 8 } }, 44100, 7200, 8.0, 0.05 },
        { "low shelf +12 dB far below 50 Hz", { { "LF_FREQ", 0 }, { "LF_GAIN", 12 } }, 48000, 5, 12.0, 0.3 },
        { "low shelf +12 dB far above 200 Hz", { { "LF_FREQ", 2 }, { "LF_GAIN", 12 } }, 48000, 10000, 0.0, 0.05 },
        { "low shelf -8 dB far below 100 Hz", { { "LF_GAIN", -8 } }, 48000, 8, -8.0, 0.3 },
        { "high peak -12 dB at 10 kHz", { { "HF_GAIN", -12 } }, 48000, 10000, -12.0, 0.05 },
        { "high peak at 15 kHz", { { "HF_FREQ", 2 }, { "HF_GAIN", 6 } }, 96000, 15000, 6.0, 0.05 },
        { "high shelf +10 dB far above 7 kHz", { { "HF_MODE", 1 }, { "HF_FREQ", 0 }, { "HF_GAIN", 10 } }, 192000, 60000, 10.0, 0.3 },
        { "high shelf +10 dB far below 7 kHz", { { "HF_MODE", 1 }, { "HF_FREQ", 0 }, { "HF_GAIN", 10 } }, 48000, 200, 0.0, 0.05 },
        { "high-pass: -3 dB at 40 Hz", { { "FILTER_ACTIVE", 1 } }, 48000, 40, -3.01, 0.05 },
        { "high-pass: 12 dB per octave below", { { "FILTER_ACTIVE", 1 } }, 48000, 10, -24.0, 0.3 },
        { "high-pass: flat well above", { { "FILTER_ACTIVE", 1 } }, 48000, 2000, 0.0, 0.01 },
    };

    for (const auto& c : cases)
    {
        // Each case gets a fresh processor with flat applied first, so no setting carries over
        // from an earlier case.
        auto processor = makePrepared<CaldraAudioProcessor> (c.sampleRate);
        applySettings (*processor, flat);
        applySettings (*processor, c.settings);
        EXPECT_NEAR (measureGainDb (processorBlocks (*processor), c.sampleRate, c.frequency), c.expectedDb, c.toleranceDb)
            << c.what;
    }
}

TEST (CaldraSignal, ProportionalQ)
{
    // Each pair is a gain and its expected Q, checked for both signs. 0.1 is the first gain off
    // the 0.5 floor: 0.1/12 times 1.5 plus 0.5 is 0.5125. 0.05 stays on the floor.
    const std::pair<float, float> table[] { { 0, 0.5f }, { 2, 0.75f }, { 4, 1.0f }, { 6, 1.25f }, { 8, 1.5f },
                                            { 10, 1.75f }, { 12, 2.0f }, { 0.1f, 0.5125f }, { 0.05f, 0.5f } };
    for (auto [gain, q] : table)
    {
        EXPECT_FLOAT_EQ (CaldraAudioProcessor::calculateProportionalQ (gain), q) << gain;
        EXPECT_FLOAT_EQ (CaldraAudioProcessor::calculateProportionalQ (-gain), q) << -gain;
    }
}

TEST (CaldraSignal, DriveFollowsItsClosedForm)
{
    struct Case
    {
        float drive;
        double inputGain, divisor;
    };

    // Each case pairs a drive with its expected 1 + 2.5d input gain and 1 + 0.6d divisor, where d
    // is drive/100; for example, 50 gives 2.25 and 1.3. A drive of 0.1 sits exactly on the
    // pass-through threshold, and 0.11 is just above it.
    const Case cases[] { { 0.0f, 1.0, 1.0 }, { 0.1f, 1.0, 1.0 }, { 0.11f, 1.00275, 1.00066 }, { 50.0f, 2.25, 1.3 }, { 100.0f, 3.5, 1.6 } };

    for (const auto& c : cases)
    {
        auto processor = makePrepared<CaldraAudioProcessor>();
        applySettings (*processor, flat);
        setParameter (*processor, "DRIVE", c.drive);

        juce::AudioBuffer<float> buffer (2, 9);
        const float inputs[] { -1.0f, -0.5f, -0.1f, -0.001f, 0.0f, 0.001f, 0.1f, 0.5f, 1.0f };
        for (auto i = 0; i < 9; ++i)
            buffer.setSample (0, i, inputs[i]), buffer.setSample (1, i, inputs[i]);

        process (*processor, buffer);

        for (auto i = 0; i < 9; ++i)
        {
            // At 0.1 or below the output must equal the input. The second channel is held only to
            // the bound of 1 in magnitude, which tanh followed by a divisor of at least 1 keeps.
            const auto expected = c.drive <= 0.1f ? inputs[i] : std::tanh (c.inputGain * inputs[i]) / c.divisor;
            EXPECT_NEAR (buffer.getSample (0, i), expected, 2.0e-6) << "drive " << c.drive << ", x " << inputs[i];
            EXPECT_LE (std::abs (buffer.getSample (1, i)), 1.0f);
        }

        if (c.drive > 99.0f)
        {
            // This is tanh(3.5)/1.6 for the full-scale input at the end of the row.
            EXPECT_NEAR (buffer.getSample (0, 8), 0.62386, 1.0e-4);
        }
    }
}

TEST (CaldraSignal, BypassLeavesTheBlockAndFreezesTheFilters)
{
    auto processor = makePrepared<CaldraAudioProcessor>();
    auto reference = makePrepared<CaldraAudioProcessor>();
    // Every stage is active, so a filter that kept running during bypass or a skipped drive stage
    // would show up against the identical reference.
    const Settings loud { { "MF_GAIN", 12 }, { "HF_GAIN", -8 }, { "FILTER_ACTIVE", 1 }, { "DRIVE", 40 } };
    applySettings (*processor, loud);
    applySettings (*reference, loud);

    expectBypassFreezesTheFilters (*processor, *reference, makeNoise (2, 512, 0.5f, 8));
}

TEST (CaldraSignal, ChannelLayouts)
{
    // Mono: one channel filtered and driven.
    {
        auto processor = makePrepared<CaldraAudioProcessor> (48000.0, 512, 1);
        applySettings (*processor, flat);
        setParameter (*processor, "MF_GAIN", 12);
        EXPECT_NEAR (measureGainDb (processorBlocks (*processor), 48000.0, 1600.0, 1), 12.0, 0.05);
    }

    // More buffer channels than prepared: the extra ones pass untouched.
    {
        // Flat is not applied here, so every other parameter stays at its default.
        auto processor = makePrepared<CaldraAudioProcessor> (48000.0, 512, 1);
        setParameter (*processor, "MF_GAIN", 12);
        setParameter (*processor, "DRIVE", 100);
        expectChannelsBeyondThePreparedOnesUntouched (*processor);
    }

    // An output without an input is cleared, bypassed or not.
    expectOutputWithoutInputCleared (makeProcessor<CaldraAudioProcessor>);
}

TEST (CaldraSignal, HighPassRestartsFromZeroStateAfterBeingOff)
{
    auto processor = makePrepared<CaldraAudioProcessor>();
    applySettings (*processor, flat);
    setParameter (*processor, "FILTER_ACTIVE", 1);
    // Each block uses a different seed, so no block repeats the samples of the one before.
    auto block = makeNoise (2, 512, 0.8f, 3);
    process (*processor, block);

    setParameter (*processor, "FILTER_ACTIVE", 0);
    auto offBlock = makeNoise (2, 512, 0.8f, 4);
    process (*processor, offBlock);
    // With the filter off, the block must come back unchanged.
    expectSamplesNear (offBlock, makeNoise (2, 512, 0.8f, 4), 1.0e-5f, "off");

    setParameter (*processor, "FILTER_ACTIVE", 1);
    auto onAgain = makeNoise (2, 512, 0.8f, 5);
    process (*processor, onAgain);

    // A fresh instance that only ever ran with the filter on gives the output expected when the
    // re-enabled high-pass keeps no memory of the first block.
    auto fresh = makePrepared<CaldraAudioProcessor>();
    applySettings (*fresh, flat);
    setParameter (*fresh, "FILTER_ACTIVE", 1);
    auto expected = makeNoise (2, 512, 0.8f, 5);
    process (*fresh, expected);
    expectSamplesNear (onAgain, expected, 1.0e-6f, "on again");
}

TEST (CaldraSignal, MatchesTheAllocatingAlgorithmSampleForSample)
{
    for (const auto sampleRate : { 44100.0, 48000.0, 96000.0 })
    {
        auto processor = makePrepared<CaldraAudioProcessor> (sampleRate, 512);
        AllocatingCaldra reference;
        reference.prepare (sampleRate, 2);

        juce::Random random (42);
        ParameterValues values;

        for (auto blockIndex = 0; blockIndex < 60; ++blockIndex)
        {
            // Gains come from the 13 steps of 2 dB between -12 and 12. Drive is zero one time in
            // three and otherwise 0 to 99.99 in 0.01 steps, so both the pass-through and the curve
            // are exercised.
            values = { { "FILTER_ACTIVE", (float) random.nextInt (2) },
                       { "LF_FREQ", (float) random.nextInt (3) },
                       { "LF_GAIN", -12.0f + 2.0f * (float) random.nextInt (13) },
                       { "MF_FREQ", (float) random.nextInt (6) },
                       { "MF_GAIN", -12.0f + 2.0f * (float) random.nextInt (13) },
                       { "HF_MODE", (float) random.nextInt (2) },
                       { "HF_FREQ", (float) random.nextInt (3) },
                       { "HF_GAIN", -12.0f + 2.0f * (float) random.nextInt (13) },
                       { "DRIVE", random.nextInt (3) == 0 ? 0.0f : (float) random.nextInt (10000) / 100.0f } };

            // Hold the settings every fourth block, so unchanged bands are seen too.
            setValuesAndReadBack (processor->apvts, values, blockIndex % 4 == 0);

            // Block lengths run from 1 to 512, never above the prepared maximum. A fatal failure
            // ends the test at the first block that differs.
            const auto length = 1 + random.nextInt (512);
            ASSERT_NO_FATAL_FAILURE (expectSameOutputAsReference (
                *processor, [&] (auto& buffer) { reference.process (buffer, values); }, length, blockIndex,
                std::to_string ((int) sampleRate) + " Hz, block " + std::to_string (blockIndex)));
        }
    }
}

TEST (CaldraSignal, ProcessBlockNeverTouchesTheHeap)
{
    auto processor = makePrepared<CaldraAudioProcessor> (44100.0, 512);
    juce::Random random (5);

    expectNoHeapUseInProcessBlock (*processor, 200, [&] (int blockIndex)
    {
        // FILTER_ACTIVE alternates every three blocks (0, 0, 0, 1, 1, 1 and so on). Bypass is on
        // for block 0 and every 17th block after it, so both switches happen inside the checked
        // calls.
        setParameter (*processor, "FILTER_ACTIVE", (float) (blockIndex / 3 % 2));
        setParameter (*processor, "BYPASS_GLOBAL", blockIndex % 17 == 0 ? 1.0f : 0.0f);
        setParameter (*processor, "LF_FREQ", (float) random.nextInt (3));
        setParameter (*processor, "MF_FREQ", (float) random.nextInt (6));
        setParameter (*processor, "HF_MODE", (float) random.nextInt (2));
        setParameter (*processor, "HF_FREQ", (float) random.nextInt (3));
        for (auto* id : { "LF_GAIN", "MF_GAIN", "HF_GAIN" })
            setParameter (*processor, id, -12.0f + 2.0f * (float) random.nextInt (13));
        setParameter (*processor, "DRIVE", (float) random.nextInt (100));
    });
}

TEST (CaldraSignal, FiniteOutputAtEverySampleRateAndBlockSize)
{
    // There are three sets of settings: every boost at its maximum with full drive; every cut with
    // the high-pass on and no drive; and only the top bands boosted, with everything else at its
    // default.
    expectFiniteOutputEverywhere (makeProcessor<CaldraAudioProcessor>, {
        { { "FILTER_ACTIVE", 1 }, { "LF_FREQ", 2 }, { "LF_GAIN", 12 }, { "MF_FREQ", 5 }, { "MF_GAIN", 12 },
          { "HF_MODE", 1 }, { "HF_FREQ", 2 }, { "HF_GAIN", 12 }, { "DRIVE", 100 } },
        { { "FILTER_ACTIVE", 1 }, { "LF_FREQ", 0 }, { "LF_GAIN", -12 }, { "MF_FREQ", 5 }, { "MF_GAIN", -12 },
          { "HF_MODE", 0 }, { "HF_FREQ", 2 }, { "HF_GAIN", -12 }, { "DRIVE", 0 } },
        { { "HF_MODE", 0 }, { "HF_FREQ", 1 }, { "HF_GAIN", 12 }, { "MF_FREQ", 5 }, { "MF_GAIN", 12 } },
    });
}
