/*
 * Drives SovanyAudioProcessor directly, without a host. It checks the parameter layout in host
 * order, how band values snap to their nine gain steps and the drive to its 0.01 grid, the fixed
 * answers, the proportional Q formula, and a state chunk round trip. Parameters are reached either
 * by position through getParameters or by ID through the processor's apvts.
 */
#include <SovanyAudioProcessor.h>

#include <support/AudioMeasurement.h>
#include <support/ProcessorChecks.h>

#include <gtest/gtest.h>

using namespace quorvane::test;

namespace
{
// Display text of choice indices 0 to 8 of every band; index 4 is 0 dB.
const juce::StringArray gainSteps { "-12 dB", "-9 dB", "-4 dB", "-1 dB", "0 dB", "+1 dB", "+4 dB", "+9 dB", "+12 dB" };

// Positions follow the layout rows: 0 is the global bypass, band n is at n + 1 and the drive is at
// 11.
juce::RangedAudioParameter& parameterAt (juce::AudioProcessor& processor, int index)
{
    return *dynamic_cast<juce::RangedAudioParameter*> (processor.getParameters()[index]);
}
} // namespace

TEST (SovanyParameters, LayoutInHostOrder)
{
    // Each row gives ID, name and choices, then numbers that read as range, step, default and
    // normalised default. A band runs 0 to 8 by 1 with default 4, which is 0.5 normalised.
    const std::vector<ParameterRow> rows {
        { "BYPASS_GLOBAL", "Bypass Generale", { "Attivo", "Bypass" }, 0, 1, 1, 0, 0.0f },
        { "BAND_0", "Banda 31Hz", gainSteps, 0, 8, 1, 4, 0.5f },
        { "BAND_1", "Banda 63Hz", gainSteps, 0, 8, 1, 4, 0.5f },
        { "BAND_2", "Banda 125Hz", gainSteps, 0, 8, 1, 4, 0.5f },
        { "BAND_3", "Banda 250Hz", gainSteps, 0, 8, 1, 4, 0.5f },
        { "BAND_4", "Banda 500Hz", gainSteps, 0, 8, 1, 4, 0.5f },
        { "BAND_5", "Banda 1kHz", gainSteps, 0, 8, 1, 4, 0.5f },
        { "BAND_6", "Banda 2kHz", gainSteps, 0, 8, 1, 4, 0.5f },
        { "BAND_7", "Banda 4kHz", gainSteps, 0, 8, 1, 4, 0.5f },
        { "BAND_8", "Banda 8kHz", gainSteps, 0, 8, 1, 4, 0.5f },
        { "BAND_9", "Banda 16kHz", gainSteps, 0, 8, 1, 4, 0.5f },
        { "DRIVE", "Drive Operazionali", {}, 0, 100, 0.01f, 0, 0.0f },
    };

    SovanyAudioProcessor processor;
    expectParameterLayout (processor.apvts, rows);

    EXPECT_EQ (parameterAt (processor, 1).getCurrentValueAsText(), "0 dB");
}

TEST (SovanyParameters, BandsShowTheirStepsAndHostValuesSnapToThem)
{
    SovanyAudioProcessor processor;
    // Position 6 holds BAND_5, the 1 kHz band.
    auto& band5 = parameterAt (processor, 6);

    for (auto index = 0; index < gainSteps.size(); ++index)
    {
        band5.setValueNotifyingHost (band5.convertTo0to1 ((float) index));
        EXPECT_EQ (band5.getCurrentValueAsText(), gainSteps[index]);
        // The raw apvts value is the choice index itself, not a gain in dB.
        EXPECT_EQ (processor.apvts.getRawParameterValue ("BAND_5")->load(), (float) index);
    }

    // Index 8 shows "+12 dB", whichever way the text is asked for.
    EXPECT_EQ (band5.getText (1.0f, 100), "+12 dB");

    // A host value between two steps lands on the nearer one.
    band5.setValueNotifyingHost (0.69f); // 5.52 of 8
    // 0.69 × 8 = 5.52, which rounds to step 6, +4 dB.
    EXPECT_EQ (processor.apvts.getRawParameterValue ("BAND_5")->load(), 6.0f);
    EXPECT_EQ (band5.getCurrentValueAsText(), "+4 dB");

    auto& drive = parameterAt (processor, 11);
    drive.setValueNotifyingHost (0.123456f);
    // 0.123456 of the 0 to 100 range is 12.3456, snapped to the 0.01 interval as 12.35.
    EXPECT_NEAR (processor.apvts.getRawParameterValue ("DRIVE")->load(), 12.35f, 1.0e-4f);
}

TEST (SovanyProcessor, FixedAnswers)
{
    SovanyAudioProcessor processor;
    expectFixedAnswers (processor, "Sovany");
}

TEST (SovanyProcessor, ProportionalQ)
{
    // Q is 0.55 + |gain| / 12 × 1.65, so 4 dB gives 1.1 and 12 dB gives 2.2. Below 0.1 dB Q stays
    // at 0.55, but 0.1 itself already takes the formula, giving 0.56375.
    const std::pair<float, float> table[] { { 0.0f, 0.55f }, { 1.0f, 0.6875f }, { 4.0f, 1.1f }, { 9.0f, 1.7875f },
                                            { 12.0f, 2.2f }, { 0.05f, 0.55f }, { 0.1f, 0.56375f } };
    for (auto [gain, q] : table)
    {
        EXPECT_FLOAT_EQ (SovanyAudioProcessor::calculateProportionalQ (gain), q) << gain;
        EXPECT_FLOAT_EQ (SovanyAudioProcessor::calculateProportionalQ (-gain), q) << -gain;
    }
}

TEST (SovanyProcessor, StateChunkRestoresEveryParameter)
{
    SovanyAudioProcessor source;
    setParameter (source, "BAND_0", 8);
    setParameter (source, "BAND_9", 0);
    setParameter (source, "BAND_5", 2);
    setParameter (source, "DRIVE", 37.5f);
    setParameter (source, "BYPASS_GLOBAL", 1);

    juce::MemoryBlock chunk;
    source.getStateInformation (chunk);

    SovanyAudioProcessor destination;
    destination.setStateInformation (chunk.getData(), (int) chunk.getSize());

    // Every source parameter is compared by ID, so bands left at their defaults are checked along
    // with the five set above.
    for (auto* parameter : source.getParameters())
    {
        const auto id = dynamic_cast<juce::RangedAudioParameter*> (parameter)->getParameterID();
        EXPECT_EQ (destination.apvts.getRawParameterValue (id)->load(), source.apvts.getRawParameterValue (id)->load()) << id;
    }
}
