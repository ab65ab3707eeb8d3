/*
 * Checks the processor's audio against closed forms and a reference model. Flat bands pass samples
 * unchanged with denormals flushed, and single and stacked bands match the bilinear peaking
 * response. The 16 kHz band moves below half the sample rate at low rates, raw band values are
 * clamped, and drive follows a tanh curve. Further tests pin when a band keeps or clears its
 * filter history, and cover bypass and channel layouts. They also require a sample-for-sample
 * match with AllocatingSovany over random settings and block lengths, no heap use in processBlock,
 * and finite output. Bands are addressed through bandIds, where position n is BAND_n.
 */
#include <SovanyAudioProcessor.h>

#include <support/AudioMeasurement.h>
#include <support/SignalChecks.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

using namespace quorvane::test;

namespace
{
// Choice indices of the gain steps.
enum Step
{
    minus12 = 0,
    minus9,
    minus4,
    minus1,
    // Index 4, the 0 dB default of every band.
    flat,
    plus1,
    plus4,
    plus9,
    plus12
};

// Position n must be band n's ID, since bandSettings pairs it with steps[n] and the reference
// reads values in this order.
const char* const bandIds[] { "BAND_0", "BAND_1", "BAND_2", "BAND_3", "BAND_4",
                              "BAND_5", "BAND_6", "BAND_7", "BAND_8", "BAND_9" };

// Every band at its step.
Settings bandSettings (const std::array<int, 10>& steps)
{
    Settings settings;
    for (size_t band = 0; band < steps.size(); ++band)
        settings.emplace_back (bandIds[band], (float) steps[band]);
    return settings;
}

void setBands (juce::AudioProcessor& processor, const std::array<int, 10>& steps)
{
    applySettings (processor, bandSettings (steps));
}

bool isSilent (const juce::AudioBuffer<float>& buffer)
{
    // Compares exactly with zero, so any ringing tail, however small, counts as sound.
    for (auto channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (auto i = 0; i < buffer.getNumSamples(); ++i)
            if (! juce::exactlyEqual (buffer.getSample (channel, i), 0.0f))
                return false;

    return true;
}

/** The magnitude in dB of a peaking band at a frequency, from the analogue
    prototype (s^2 + s A / Q + 1) / (s^2 + s / (A Q) + 1) under the bilinear
    transform prewarped at the centre: the response the band should have.
*/
double peakResponseDb (double sampleRate, double centre, double gainDb, double q, double frequency)
{
    // A is the square root of the linear gain; for example, 12 dB gives A = 10^0.3 ≈ 1.995.
    const auto a = std::pow (10.0, gainDb / 40.0);
    // The ratio of prewarped tangents maps the test frequency onto the analogue axis, with the
    // centre at w = 1.
    const auto w = std::tan (juce::MathConstants<double>::pi * frequency / sampleRate)
                 / std::tan (juce::MathConstants<double>::pi * centre / sampleRate);
    // At w = 1 the real part vanishes, so the ratio is (A/Q)² / (1/(AQ))² = A⁴, and 10 log10 A⁴ is
    // gainDb. Far from the centre in either direction the real part dominates both terms, and the
    // result tends to 0 dB.
    const auto real = juce::square (1.0 - w * w);
    const auto numerator = real + juce::square (w * a / q);
    const auto denominator = real + juce::square (w / (a * q));
    return 10.0 * std::log10 (numerator / denominator);
}

// The signal path exactly as JUCE's allocating path gives it: a new
// Coefficients object from makePeakFilter copied into each band's shared state
// every block, the first-order identity for a flat band without a reset, and
// the filters' own reallocation when the order changes. The processor must
// match it sample for sample.
class AllocatingSovany
{
public:
    void prepare (double rate, int blockSize, int channels)
    {
        sampleRate = rate;
        for (auto& band : bands)
        {
            band.prepare ({ rate, (juce::uint32) blockSize, (juce::uint32) channels });
            // Clears each band's history, so a fresh reference starts from zero like a freshly
            // prepared processor.
            band.reset();
        }
    }

    void process (juce::AudioBuffer<float>& buffer, const std::array<float, 10>& bandValues, float drive)
    {
        using C = juce::dsp::IIR::Coefficients<float>;
        // Choice index to dB, in the same order as gainSteps.
        const float gains[] { -12, -9, -4, -1, 0, 1, 4, 9, 12 };
        const float frequencies[] { 31, 63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000 };

        juce::dsp::AudioBlock<float> block (buffer);

        for (size_t b = 0; b < 10; ++b)
        {
            // The int cast truncates toward zero, and jlimit clamps only the table lookup; the
            // flat check below uses the unclamped index.
            const auto index = (int) bandValues[b];
            const auto g = gains[juce::jlimit (0, 8, index)];

            // A flat band gets the first-order identity (b0 = 1, a0 = 1), and switching between
            // orders 2 and 1 makes JUCE's filter clear its history. Non-flat bands use
            // proportional Q; 9 dB, for example, gives 9 / 12 × 1.65 + 0.55 = 1.7875.
            // makePeakFilter takes a linear gain, hence decibelsToGain.
            if (index == 4 || std::abs (g) < 0.05f)
                *bands[b].state = C (1.0f, 0.0f, 1.0f, 0.0f);
            else
                *bands[b].state = *C::makePeakFilter (sampleRate, frequencies[b],
                                                      std::abs (g) < 0.1f ? 0.55f : std::abs (g) / 12.0f * 1.65f + 0.55f,
                                                      juce::Decibels::decibelsToGain (g));

            // Bands run in series on the same block, lowest frequency first.
            bands[b].process (juce::dsp::ProcessContextReplacing<float> (block));
        }

        // Drive 0..100 becomes d in 0..1, and at d ≤ 0.001 the block is left as is. Otherwise each
        // sample x becomes tanh((1 + 2.5d)x) / (1 + 0.6d); drive 50 gives tanh(2.25x) / 1.3, and
        // drive 100 gives tanh(3.5x) / 1.6.
        const auto d = drive / 100.0f;
        if (d > 0.001f)
            for (auto ch = 0; ch < buffer.getNumChannels(); ++ch)
                for (auto i = 0; i < buffer.getNumSamples(); ++i)
                    buffer.setSample (ch, i, std::tanh ((d * 2.5f + 1.0f) * buffer.getSample (ch, i)) / (d * 0.6f + 1.0f));
    }

private:
    using Band = juce::dsp::ProcessorDuplicator<juce::dsp::IIR::Filter<float>, juce::dsp::IIR::Coefficients<float>>;
    double sampleRate = 0;
    // One duplicator per band, whose state Coefficients object serves every channel's filter.
    std::array<Band, 10> bands;
};
} // namespace

TEST (SovanySignal, FlatBandsPassAudioBitForBit)
{
    // Default settings leave every band at step 4 and the drive at 0.
    auto processor = makePrepared<SovanyAudioProcessor>();

    auto buffer = makeNoise (2, 4096);
    buffer.setSample (0, 100, FLT_TRUE_MIN); // denormals are flushed to zero
    buffer.setSample (1, 200, -FLT_MIN / 4.0f);
    // Equal arguments give the same seeded noise, so this is the buffer minus its two subnormal
    // samples, which are expected back as zero.
    auto input = makeNoise (2, 4096);
    input.setSample (0, 100, 0.0f);
    input.setSample (1, 200, 0.0f);

    process (*processor, buffer);
    expectSameSamples (buffer, input, "flat");
}

TEST (SovanySignal, MeasuredResponsesOfSingleBands)
{
    struct Case
    {
        int band, step;
        double gainDb, q, sampleRate, centre, frequency;
    };

    // Each Q is the proportional Q of the step's gain. Where the measured frequency differs from
    // the centre, the band's slope is checked. At 44100 Hz the 16 kHz centre stays put, being
    // below 0.49 of the rate (21609 Hz).
    const Case cases[] {
        { 0, plus12, 12, 2.2, 48000, 31, 31 },
        { 0, minus1, -1, 0.6875, 48000, 31, 31 },
        { 5, minus4, -4, 1.1, 48000, 1000, 1000 },
        { 5, minus4, -4, 1.1, 48000, 1000, 1400 },
        { 5, plus12, 12, 2.2, 48000, 1000, 800 },
        { 5, plus12, 12, 2.2, 48000, 1000, 1250 },
        { 9, plus9, 9, 1.7875, 48000, 16000, 16000 },
        { 9, plus9, 9, 1.7875, 44100, 16000, 12000 },
        { 2, plus4, 4, 1.1, 44100, 125, 125 },
        { 3, plus1, 1, 0.6875, 96000, 250, 250 },
        { 7, minus12, -12, 2.2, 96000, 4000, 4000 },
        { 8, minus9, -9, 1.7875, 96000, 8000, 5000 },
        { 4, plus12, 12, 2.2, 48000, 500, 4000 }, // far from its centre: flat
    };

    for (const auto& c : cases)
    {
        auto processor = makePrepared<SovanyAudioProcessor> (c.sampleRate);
        setParameter (*processor, bandIds[c.band], (float) c.step);
        // The measured level must be within 0.05 dB of the analogue-prototype response.
        EXPECT_NEAR (measureGainDb (processorBlocks (*processor), c.sampleRate, c.frequency),
                     peakResponseDb (c.sampleRate, c.centre, c.gainDb, c.q, c.frequency), 0.05)
            << bandIds[c.band] << " step " << c.step << " at " << c.frequency << " Hz, " << c.sampleRate << " Hz";
    }
}

TEST (SovanySignal, AllBandsStackInSeries)
{
    // Neighbouring bands multiply: at each frequency both responses add in dB.
    auto processor = makePrepared<SovanyAudioProcessor>();
    setParameter (*processor, "BAND_5", plus12);
    setParameter (*processor, "BAND_6", minus4);

    // 1414 Hz is close to the geometric midpoint of the two centres, where both bands contribute.
    for (const auto frequency : { 1000.0, 1414.0, 2000.0 })
        EXPECT_NEAR (measureGainDb (processorBlocks (*processor), 48000.0, frequency),
                     peakResponseDb (48000.0, 1000.0, 12.0, 2.2, frequency) + peakResponseDb (48000.0, 2000.0, -4.0, 1.1, frequency),
                     0.05)
            << frequency;
}

TEST (SovanySignal, SixteenKilohertzBandMovesBelowHalfTheSampleRate)
{
    // At and below 32 kHz the 16 kHz band would sit at or above half the sample
    // rate, where the peaking design is unstable; it is designed at 0.49 of the
    // sample rate instead.
    for (const auto sampleRate : { 32000.0, 22050.0 })
    {
        auto processor = makePrepared<SovanyAudioProcessor> (sampleRate);
        setParameter (*processor, "BAND_9", plus12);
        // At 32000 Hz the centre becomes 15680 Hz, and at 22050 Hz it becomes 10804.5 Hz; the
        // second check at 0.3 of the rate covers the skirt.
        const auto centre = 0.49 * sampleRate;

        for (const auto frequency : { centre, 0.3 * sampleRate })
            EXPECT_NEAR (measureGainDb (processorBlocks (*processor), sampleRate, frequency),
                         peakResponseDb (sampleRate, centre, 12.0, 2.2, frequency), 0.1)
                << sampleRate << " Hz, measured at " << frequency;
    }
}

TEST (SovanySignal, OutOfRangeRawValuesClampToTheNearestStep)
{
    // Set behind the parameter's back, as a corrupt automation value might be.
    const std::pair<float, double> cases[] {
        { -3.0f, -12.0 }, { -0.5f, -12.0 }, { -1.0e9f, -12.0 }, { std::nanf (""), -12.0 },
        { 11.7f, 12.0 },  { 8.99f, 12.0 },  { 1.0e9f, 12.0 },   { 6.9f, 4.0 },
        { 4.5f, 0.0 },    { 3.9f, -1.0 },
    };

    // Fractional values truncate before clamping: 6.9 gives step 6 (+4 dB), 4.5 gives step 4 (0
    // dB) and 3.9 gives step 3 (-1 dB). Anything below 0, and NaN, gives step 0, while anything
    // from 8 up gives step 8.
    for (const auto& [raw, expectedDb] : cases)
    {
        auto processor = makePrepared<SovanyAudioProcessor>();
        // store writes the raw float past the parameter's snapping, so the processor reads it
        // exactly as given.
        processor->apvts.getRawParameterValue ("BAND_5")->store (raw);
        EXPECT_NEAR (measureGainDb (processorBlocks (*processor), 48000.0, 1000.0), expectedDb, 0.05) << raw;
    }
}

TEST (SovanySignal, DriveFollowsItsClosedForm)
{
    struct Case
    {
        float drive;
        double inputGain, divisor;
    };

    // inputGain is 1 + 2.5d and divisor is 1 + 0.6d, with d = drive / 100; drive 0.11 gives d =
    // 0.0011, hence 1.00275 and 1.00066 (rounded). Drives 0 and 0.1 are at or under the threshold,
    // where output must equal input exactly.
    const Case cases[] { { 0.0f, 1.0, 1.0 }, { 0.1f, 1.0, 1.0 }, { 0.11f, 1.00275, 1.00066 }, { 50.0f, 2.25, 1.3 }, { 100.0f, 3.5, 1.6 } };
    const float inputs[] { -1.0f, -0.5f, -0.1f, -0.001f, 0.0f, 0.001f, 0.1f, 0.5f, 1.0f };

    for (const auto channels : { 1, 2 })
    {
        for (const auto& c : cases)
        {
            auto processor = makePrepared<SovanyAudioProcessor> (48000.0, 512, channels);
            setParameter (*processor, "DRIVE", c.drive);

            // Nine samples, one per input value, in a block shorter than the prepared 512.
            juce::AudioBuffer<float> buffer (channels, 9);
            for (auto channel = 0; channel < channels; ++channel)
                for (auto i = 0; i < 9; ++i)
                    buffer.setSample (channel, i, inputs[i]);

            process (*processor, buffer);

            for (auto channel = 0; channel < channels; ++channel)
            {
                for (auto i = 0; i < 9; ++i)
                {
                    if (c.drive <= 0.1f)
                        EXPECT_EQ (buffer.getSample (channel, i), inputs[i]) << "drive " << c.drive;
                    else
                        EXPECT_NEAR (buffer.getSample (channel, i), std::tanh (c.inputGain * inputs[i]) / c.divisor, 2.0e-6)
                            << "drive " << c.drive << ", x " << inputs[i];
                }
            }

            // At full drive, an input of 1 on channel 0 must give tanh(3.5) / 1.6.
            if (c.drive > 99.0f)
            {
                EXPECT_NEAR (buffer.getSample (0, 8), std::tanh (3.5) / 1.6, 1.0e-6);
            }
        }
    }
}

TEST (SovanySignal, BandRestartsFromZeroStateOnlyWhenItLeavesOrReachesFlat)
{
    auto processor = makePrepared<SovanyAudioProcessor>();
    setParameter (*processor, "BAND_5", plus4);
    // Noise through the +4 dB band fills its filter history.
    auto warmUp = makeNoise (2, 512, 0.8f, 3);
    process (*processor, warmUp);

    // "+4 dB" to "+9 dB": the state is kept and rings on into silence.
    setParameter (*processor, "BAND_5", plus9);
    juce::AudioBuffer<float> silence (2, 256);
    silence.clear();
    process (*processor, silence);
    // Moving between two non-flat steps keeps the history, so the silent block carries the tail.
    EXPECT_FALSE (isSilent (silence));

    // Reaching "0 dB" clears the state: the block passes exactly.
    setParameter (*processor, "BAND_5", flat);
    auto flatBlock = makeNoise (2, 512, 0.8f, 4);
    process (*processor, flatBlock);
    // Same seed, so the comparison buffer is the unprocessed input.
    expectSameSamples (flatBlock, makeNoise (2, 512, 0.8f, 4), "at 0 dB");

    // Leaving "0 dB": the band starts from zero, as a freshly prepared one.
    setParameter (*processor, "BAND_5", plus4);
    auto onAgain = makeNoise (2, 512, 0.8f, 5);
    process (*processor, onAgain);

    auto fresh = makePrepared<SovanyAudioProcessor>();
    setParameter (*fresh, "BAND_5", plus4);
    auto expected = makeNoise (2, 512, 0.8f, 5);
    process (*fresh, expected);
    // Same noise through a freshly prepared processor; equality shows nothing of the warm-up
    // survived the flat block.
    expectSameSamples (onAgain, expected, "leaving 0 dB");
}

TEST (SovanySignal, BlockOfZeroSamplesStillSetsEveryBand)
{
    for (const auto passesThroughFlat : { true, false })
    {
        auto processor = makePrepared<SovanyAudioProcessor>();
        setBands (*processor, { plus12, minus9, plus4, minus1, plus1, plus12, minus12, plus9, minus4, plus4 });
        auto warmUp = makeNoise (2, 512, 0.8f, 3);
        process (*processor, warmUp);

        // An empty block changes no audio, but a band that becomes flat in it
        // loses its state there, as JUCE's order check clears it.
        if (passesThroughFlat)
            setBands (*processor, { flat, flat, flat, flat, flat, flat, flat, flat, flat, flat });
        // Zero samples; passesThroughFlat decides whether every band is flat during this block.
        juce::AudioBuffer<float> empty (2, 0);
        process (*processor, empty);

        setBands (*processor, { plus12, minus9, plus4, minus1, plus1, plus12, minus12, plus9, minus4, plus4 });
        juce::AudioBuffer<float> silence (2, 256);
        silence.clear();
        process (*processor, silence);
        // The block stays silent only if the empty block cleared the state. Otherwise the
        // warm-up's tail rings into it.
        EXPECT_EQ (isSilent (silence), passesThroughFlat);
    }
}

TEST (SovanySignal, PrepareToPlayClearsEveryBand)
{
    const std::array<int, 10> steps { plus12, minus12, plus9, minus9, plus4, minus4, plus1, minus1, plus12, minus12 };

    auto processor = makePrepared<SovanyAudioProcessor>();
    setBands (*processor, steps);
    auto warmUp = makeNoise (2, 1024, 0.8f, 3);
    process (*processor, warmUp);

    // Preparing again must drop every band's history, so silence stays exactly silent.
    processor->prepareToPlay (48000.0, 512);
    juce::AudioBuffer<float> silence (2, 256);
    silence.clear();
    process (*processor, silence);
    EXPECT_TRUE (isSilent (silence));

    auto afterPrepare = makeNoise (2, 512, 0.8f, 4);
    process (*processor, afterPrepare);

    auto fresh = makePrepared<SovanyAudioProcessor>();
    setBands (*fresh, steps);
    auto expected = makeNoise (2, 512, 0.8f, 4);
    process (*fresh, expected);
    expectSameSamples (afterPrepare, expected, "after prepareToPlay");
}

TEST (SovanySignal, BypassLeavesTheBlockAndFreezesTheFilters)
{
    const std::array<int, 10> steps { plus12, minus9, plus4, minus1, plus1, plus12, minus12, plus9, minus4, plus4 };
    auto processor = makePrepared<SovanyAudioProcessor>();
    auto reference = makePrepared<SovanyAudioProcessor>();
    for (auto* p : { processor.get(), reference.get() })
    {
        setBands (*p, steps);
        setParameter (*p, "DRIVE", 40);
    }

    auto bypassed = makeNoise (2, 512, 0.5f, 8);
    // A subnormal in the bypassed block must come out unchanged, unlike the flushing in
    // FlatBandsPassAudioBitForBit.
    bypassed.setSample (0, 5, FLT_TRUE_MIN); // not even denormals are touched
    expectBypassFreezesTheFilters (*processor, *reference, bypassed);
}

TEST (SovanySignal, ChannelLayouts)
{
    // Mono: one channel filtered.
    {
        auto processor = makePrepared<SovanyAudioProcessor> (48000.0, 512, 1);
        setParameter (*processor, "BAND_5", plus12);
        EXPECT_NEAR (measureGainDb (processorBlocks (*processor), 48000.0, 1000.0, 1), 12.0, 0.05);
    }

    // More buffer channels than prepared: the extra ones pass untouched.
    {
        auto processor = makePrepared<SovanyAudioProcessor> (48000.0, 512, 1);
        setParameter (*processor, "BAND_5", plus12);
        setParameter (*processor, "DRIVE", 100);
        // Full drive and +12 dB make any touched sample on the extra channels show.
        expectChannelsBeyondThePreparedOnesUntouched (*processor);
    }

    // An output without an input is cleared, bypassed or not.
    expectOutputWithoutInputCleared (makeProcessor<SovanyAudioProcessor>);
}

TEST (SovanySignal, MatchesTheAllocatingAlgorithmSampleForSample)
{
    for (const auto sampleRate : { 44100.0, 48000.0, 96000.0 })
    {
        auto processor = makePrepared<SovanyAudioProcessor> (sampleRate, 512);
        AllocatingSovany reference;
        reference.prepare (sampleRate, 512, 2);

        juce::Random random (42);
        std::array<float, 10> bandValues {};
        float drive = 0.0f;

        // Settings are read back from the apvts after snapping, so the reference gets the same
        // step indices and drive as the processor.
        for (auto blockIndex = 0; blockIndex < 80; ++blockIndex)
        {
            // Hold the settings every fourth block, so unchanged bands are seen
            // too; otherwise a third of the bands go to or stay at "0 dB".
            if (blockIndex % 4 != 0)
            {
                // Each band is forced flat a third of the time, and otherwise draws any of the
                // nine steps, flat included.
                for (auto* id : bandIds)
                    setParameter (*processor, id, random.nextInt (3) == 0 ? (float) flat : (float) random.nextInt (9));
                // Drive is 0 a third of the time, and otherwise 0.00 to 99.99 in steps of 0.01.
                setParameter (*processor, "DRIVE", random.nextInt (3) == 0 ? 0.0f : (float) random.nextInt (10000) / 100.0f);
            }

            for (size_t b = 0; b < 10; ++b)
                bandValues[b] = processor->apvts.getRawParameterValue (bandIds[b])->load();
            drive = processor->apvts.getRawParameterValue ("DRIVE")->load();

            // Blocks 5, 18, 31, 44, 57 and 70 have zero samples but still update the bands; every
            // other block has 1 to 512 samples.
            const auto length = blockIndex % 13 == 5 ? 0 : 1 + random.nextInt (512);
            // A mismatch stops this sample rate, as every later block would differ too.
            ASSERT_NO_FATAL_FAILURE (expectSameOutputAsReference (
                *processor, [&] (auto& buffer) { reference.process (buffer, bandValues, drive); }, length, blockIndex,
                std::to_string ((int) sampleRate) + " Hz, block " + std::to_string (blockIndex)));
        }
    }
}

TEST (SovanySignal, ProcessBlockNeverTouchesTheHeap)
{
    auto processor = makePrepared<SovanyAudioProcessor> (44100.0, 512);
    juce::Random random (5);

    // Runs 200 blocks; the global bypass is on in every 17th, and bands and drive are redrawn
    // before each, so flat transitions happen under the counter.
    expectNoHeapUseInProcessBlock (*processor, 200, [&] (int blockIndex)
    {
        setParameter (*processor, "BYPASS_GLOBAL", blockIndex % 17 == 0 ? 1.0f : 0.0f);
        for (auto* id : bandIds)
            setParameter (*processor, id, random.nextBool() ? (float) flat : (float) random.nextInt (9));
        setParameter (*processor, "DRIVE", (float) random.nextInt (100));
    });
}

TEST (SovanySignal, FiniteOutputAtEverySampleRateAndBlockSize)
{
    // Appends the drive to a copy of the band settings.
    const auto withDrive = [] (Settings settings, float drive)
    {
        settings.emplace_back ("DRIVE", drive);
        return settings;
    };

    // Four extremes: every band at +12 dB with full drive, every band at -12 dB, alternating ±12
    // dB, and only the top three bands boosted.
    expectFiniteOutputEverywhere (makeProcessor<SovanyAudioProcessor>, {
        withDrive (bandSettings ({ plus12, plus12, plus12, plus12, plus12, plus12, plus12, plus12, plus12, plus12 }), 100.0f),
        withDrive (bandSettings ({ minus12, minus12, minus12, minus12, minus12, minus12, minus12, minus12, minus12, minus12 }), 0.0f),
        withDrive (bandSettings ({ plus12, minus12, plus12, minus12, plus12, minus12, plus12, minus12, plus12, minus12 }), 0.0f),
        withDrive (bandSettings ({ flat, flat, flat, flat, flat, flat, flat, plus12, plus12, plus12 }), 0.0f),
    });
}
