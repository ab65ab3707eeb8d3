/*
 * Checks BandFilter, a single biquad band that takes either a BandDesign or pass-through, against
 * JUCE's ProcessorDuplicator fed by the allocating Coefficients makers. runJuce and runBand apply
 * the same Step to each side, and the first test requires identical samples across sequences of
 * designs, pass-through and resets. The other tests require frequencies at or above half the
 * sample rate to be moved to 0.49 of the rate, only the prepared channels to be filtered, no heap
 * use after prepare, and proportionalQ to follow a straight line in the gain's size.
 */
#include <shell/BandFilter.h>

#include <support/AllocationCounter.h>
#include <support/AudioMeasurement.h>
#include <support/SignalChecks.h>

#include <gtest/gtest.h>

namespace
{
using quorvane::BandDesign;
using quorvane::BandShape;
using Coefficients = juce::dsp::IIR::Coefficients<float>;
using Duplicator = juce::dsp::ProcessorDuplicator<juce::dsp::IIR::Filter<float>, Coefficients>;

// One block's instruction for a band: a design, or pass-through with or
// without a reset first.
struct Step
{
    // design applies bandDesign, and both pass-through kinds ignore it.
    enum Kind { design, passThrough, resetAndPassThrough } kind;
    BandDesign bandDesign {};
};

// JUCE's allocating way: a new Coefficients object from the maker copied into
// the shared state, and the first-order identity for pass-through.
Coefficients::Ptr makeWithJuce (const BandDesign& d)
{
    switch (d.shape)
    {
        case BandShape::lowShelf:  return Coefficients::makeLowShelf (d.sampleRate, d.frequency, d.q, d.gainFactor);
        case BandShape::highShelf: return Coefficients::makeHighShelf (d.sampleRate, d.frequency, d.q, d.gainFactor);
        case BandShape::peak:      return Coefficients::makePeakFilter (d.sampleRate, d.frequency, d.q, d.gainFactor);
        case BandShape::highPass:  return Coefficients::makeHighPass (d.sampleRate, d.frequency, d.q);
        case BandShape::lowPass:   return Coefficients::makeLowPass (d.sampleRate, d.frequency, d.q);
    }
    return {};
}

// On the reference side a design copies fresh coefficients into the shared state. Pass-through
// loads (1, 0, 1, 0), a first-order filter with b0 = a0 = 1, so y = x, after an optional reset.
void runJuce (Duplicator& reference, const Step& step, juce::AudioBuffer<float>& buffer)
{
    if (step.kind == Step::design)
        *reference.state = *makeWithJuce (step.bandDesign);
    else
    {
        if (step.kind == Step::resetAndPassThrough)
            reference.reset();
        *reference.state = Coefficients (1.0f, 0.0f, 1.0f, 0.0f);
    }

    juce::dsp::AudioBlock<float> block (buffer);
    reference.process (juce::dsp::ProcessContextReplacing<float> (block));
}

// Applies the same Step to BandFilter, resetting before setPassThrough just as runJuce does.
void runBand (quorvane::BandFilter& band, const Step& step, juce::AudioBuffer<float>& buffer)
{
    if (step.kind == Step::design)
        band.setDesign (step.bandDesign);
    else
    {
        if (step.kind == Step::resetAndPassThrough)
            band.reset();
        band.setPassThrough();
    }

    band.process (juce::dsp::AudioBlock<float> (buffer));
}
} // namespace

TEST (BandFilter, MatchesJucesAllocatingPathSampleForSample)
{
    const double rate = 48000.0;
    const BandDesign peak { BandShape::peak, rate, 1000.0f, 2.0f, 3.981f };
    const BandDesign peak2 { BandShape::peak, rate, 1000.0f, 1.25f, 0.5f };
    const BandDesign shelf { BandShape::lowShelf, rate, 100.0f, 0.707f, 2.0f };
    const BandDesign highPass { BandShape::highPass, rate, 40.0f, 0.707f };
    const BandDesign lowPass { BandShape::lowPass, rate, 6000.0f, 0.707f };

    const std::vector<std::pair<const char*, std::vector<Step>>> sequences {
        { "pass-through without reset, then back (state restarts)",
          { { Step::design, peak }, { Step::passThrough }, { Step::passThrough }, { Step::design, peak }, { Step::design, peak2 } } },
        { "reset with pass-through in every off block",
          { { Step::design, highPass }, { Step::resetAndPassThrough }, { Step::design, highPass }, { Step::design, highPass } } },
        { "design changes keep state",
          { { Step::design, shelf }, { Step::design, lowPass }, { Step::design, peak2 }, { Step::design, shelf } } },
        { "pass-through first", { { Step::passThrough }, { Step::design, peak }, { Step::resetAndPassThrough } } },
    };

    for (const auto& [what, steps] : sequences)
    {
        // Both sides are prepared alike and the reference is also reset, so the test expects
        // BandFilter to start cleared after prepare.
        const juce::dsp::ProcessSpec spec { rate, 256, 2 };
        Duplicator reference;
        reference.prepare (spec);
        reference.reset();
        quorvane::BandFilter band;
        band.prepare (spec);

        auto seed = 1;
        for (const auto& step : steps)
        {
            // seed rises with each step so every block gets new noise. actual is a copy of
            // expected, so both sides start from identical input.
            auto expected = quorvane::test::makeNoise (2, 256, 0.5f, seed++);
            juce::AudioBuffer<float> actual;
            actual.makeCopyOf (expected);

            runJuce (reference, step, expected);
            runBand (band, step, actual);

            ASSERT_NO_FATAL_FAILURE (quorvane::test::expectSameSamples (actual, expected, what));
        }
    }
}

TEST (BandFilter, BandsAtOrAboveHalfTheSampleRateStayStable)
{
    struct Case
    {
        double sampleRate;
        float frequency;
        bool designedAsGiven;
    };

    // The first three cases sit at or above half the rate (7200 of 8000, 8000 of 16000, 15000 of
    // 30000) and are expected at 0.49 of it, e.g. 3920 Hz at 8 kHz. 16000 of 44100 and 15000 of
    // 32000 are below half and are designed as given.
    const Case cases[] { { 8000.0, 7200.0f, false }, { 16000.0, 8000.0f, false }, { 30000.0, 15000.0f, false },
                         { 44100.0, 16000.0f, true }, { 32000.0, 15000.0f, true } };

    for (const auto& c : cases)
    {
        for (const auto shape : { BandShape::peak, BandShape::highShelf, BandShape::lowPass })
        {
            const BandDesign design { shape, c.sampleRate, c.frequency, 2.0f, 3.98f };
            quorvane::BandFilter band;
            band.prepare ({ c.sampleRate, 512, 1 });
            band.setDesign (design);

            auto expected = design;
            if (! c.designedAsGiven)
                expected.frequency = (float) (c.sampleRate * 0.49);

            const auto referenceCoefficients = makeWithJuce (expected);
            const auto* reference = referenceCoefficients->getRawCoefficients();
            const auto* actual = band.getCoefficients().getRawCoefficients();
            // All five raw coefficients must equal JUCE's exactly for the expected frequency.
            for (auto i = 0; i < 5; ++i)
                EXPECT_EQ (actual[i], reference[i]) << c.sampleRate << " Hz, " << c.frequency;

            // 200 blocks of full-scale noise give an unstable design time to blow up.
            for (auto block = 0; block < 200; ++block)
            {
                auto buffer = quorvane::test::makeNoise (1, 512, 1.0f, block);
                band.process (juce::dsp::AudioBlock<float> (buffer));
                ASSERT_TRUE (quorvane::test::allFinite (buffer)) << c.sampleRate << " Hz, " << c.frequency;
            }
        }
    }
}

TEST (BandFilter, FiltersOnlyThePreparedChannels)
{
    quorvane::BandFilter band;
    band.prepare ({ 48000.0, 64, 1 });
    band.setDesign ({ BandShape::peak, 48000.0, 1000.0f, 2.0f, 4.0f });

    // Three buffer channels against one prepared channel: only channel 0 may change.
    auto buffer = quorvane::test::makeNoise (3, 64);
    const auto input = quorvane::test::makeNoise (3, 64);
    band.process (juce::dsp::AudioBlock<float> (buffer));

    EXPECT_NE (buffer.getSample (0, 10), input.getSample (0, 10));
    for (auto channel = 1; channel < 3; ++channel)
        for (auto i = 0; i < 64; ++i)
            EXPECT_EQ (buffer.getSample (channel, i), input.getSample (channel, i));
}

TEST (BandFilter, NeverTouchesTheHeapOncePrepared)
{
    quorvane::BandFilter band;
    band.prepare ({ 44100.0, 128, 2 });
    auto buffer = quorvane::test::makeNoise (2, 128);

    // Counting starts here, so allocations made by prepare are excluded.
    quorvane::test::ScopedAllocationCounter counter;

    for (auto i = 0; i < 50; ++i)
    {
        // Pass-through every third block, otherwise a peak or high shelf at a new frequency each
        // time, plus a reset every fifth block, including block 0, which also passes through.
        if (i % 3 == 0)
            band.setPassThrough();
        else
            band.setDesign ({ i % 2 == 0 ? BandShape::peak : BandShape::highShelf, 44100.0, 200.0f + (float) i, 1.0f, 2.0f });

        if (i % 5 == 0)
            band.reset();

        band.process (juce::dsp::AudioBlock<float> (buffer));
    }

    EXPECT_EQ (counter.getNumAllocations(), 0u);
    EXPECT_EQ (counter.getNumFrees(), 0u);
}

TEST (ProportionalQ, FollowsTheGainsSize)
{
    // Expected Q rises 0.125 per dB of gain magnitude from 0.5, so 6 dB gives 1.25 and 12 dB gives
    // 2.0. Gains under 0.1 dB, such as 0.09, stay at 0.5, and the sign of the gain makes no
    // difference.
    const std::pair<float, float> caldra[] { { 0.0f, 0.5f }, { 0.09f, 0.5f }, { 0.1f, 0.5125f }, { 2.0f, 0.75f },
                                             { -2.0f, 0.75f }, { 6.0f, 1.25f }, { 12.0f, 2.0f }, { -12.0f, 2.0f } };
    for (auto [gain, q] : caldra)
        EXPECT_FLOAT_EQ (quorvane::proportionalQ (gain, 0.5f, 1.5f), q) << gain;
}
