#include <SovanyAudioProcessor.h>

#include <support/AudioMeasurement.h>

#include <gtest/gtest.h>

namespace
{
struct ParameterRow
{
    juce::String id;
    juce::String name;
    juce::StringArray choices; // empty for a float parameter
    float minimum, maximum, interval;
    float defaultValue;
};

const juce::StringArray gainSteps { "-12 dB", "-9 dB", "-4 dB", "-1 dB", "0 dB", "+1 dB", "+4 dB", "+9 dB", "+12 dB" };

juce::RangedAudioParameter& parameterAt (juce::AudioProcessor& processor, int index)
{
    return *dynamic_cast<juce::RangedAudioParameter*> (processor.getParameters()[index]);
}
} // namespace

TEST (SovanyParameters, LayoutInHostOrder)
{
    const std::vector<ParameterRow> rows {
        { "BYPASS_GLOBAL", "Bypass Generale", { "Attivo", "Bypass" }, 0, 1, 1, 0 },
        { "BAND_0", "Banda 31Hz", gainSteps, 0, 8, 1, 4 },
        { "BAND_1", "Banda 63Hz", gainSteps, 0, 8, 1, 4 },
        { "BAND_2", "Banda 125Hz", gainSteps, 0, 8, 1, 4 },
        { "BAND_3", "Banda 250Hz", gainSteps, 0, 8, 1, 4 },
        { "BAND_4", "Banda 500Hz", gainSteps, 0, 8, 1, 4 },
        { "BAND_5", "Banda 1kHz", gainSteps, 0, 8, 1, 4 },
        { "BAND_6", "Banda 2kHz", gainSteps, 0, 8, 1, 4 },
        { "BAND_7", "Banda 4kHz", gainSteps, 0, 8, 1, 4 },
        { "BAND_8", "Banda 8kHz", gainSteps, 0, 8, 1, 4 },
        { "BAND_9", "Banda 16kHz", gainSteps, 0, 8, 1, 4 },
        { "DRIVE", "Drive Operazionali", {}, 0, 100, 0.01f, 0 },
    };

    SovanyAudioProcessor processor;
    ASSERT_EQ (processor.getParameters().size(), (int) rows.size());

    for (size_t i = 0; i < rows.size(); ++i)
    {
        const auto& row = rows[i];
        SCOPED_TRACE (row.id);
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (processor.getParameters()[(int) i]);
        ASSERT_NE (parameter, nullptr);

        EXPECT_EQ (parameter->getParameterID(), row.id);
        EXPECT_EQ (parameter->getVersionHint(), 0);
        EXPECT_EQ (parameter->getName (100), row.name);
        EXPECT_EQ (parameter->getLabel(), "");
        EXPECT_TRUE (parameter->isAutomatable());
        EXPECT_FALSE (parameter->isMetaParameter());
        EXPECT_EQ (processor.apvts.getRawParameterValue (row.id)->load(), row.defaultValue);
        EXPECT_EQ (parameter->convertFrom0to1 (parameter->getDefaultValue()), row.defaultValue);

        const auto& range = parameter->getNormalisableRange();
        EXPECT_EQ (range.start, row.minimum);
        EXPECT_EQ (range.end, row.maximum);
        EXPECT_FLOAT_EQ (range.interval, row.interval);
        EXPECT_EQ (range.skew, 1.0f);

        if (auto* choice = dynamic_cast<juce::AudioParameterChoice*> (parameter))
            EXPECT_EQ (choice->choices, row.choices);
        else
            EXPECT_TRUE (row.choices.isEmpty()) << "expected a choice parameter";
    }

    EXPECT_EQ (parameterAt (processor, 1).getCurrentValueAsText(), "0 dB");
}

TEST (SovanyParameters, BandsShowTheirStepsAndHostValuesSnapToThem)
{
    SovanyAudioProcessor processor;
    auto& band5 = parameterAt (processor, 6);

    for (auto index = 0; index < gainSteps.size(); ++index)
    {
        band5.setValueNotifyingHost (band5.convertTo0to1 ((float) index));
        EXPECT_EQ (band5.getCurrentValueAsText(), gainSteps[index]);
        EXPECT_EQ (processor.apvts.getRawParameterValue ("BAND_5")->load(), (float) index);
    }

    // Index 8 shows "+12 dB", whichever way the text is asked for.
    EXPECT_EQ (band5.getText (1.0f, 100), "+12 dB");

    // A host value between two steps lands on the nearer one.
    band5.setValueNotifyingHost (0.69f); // 5.52 of 8
    EXPECT_EQ (processor.apvts.getRawParameterValue ("BAND_5")->load(), 6.0f);
    EXPECT_EQ (band5.getCurrentValueAsText(), "+4 dB");

    auto& drive = parameterAt (processor, 11);
    drive.setValueNotifyingHost (0.123456f);
    EXPECT_NEAR (processor.apvts.getRawParameterValue ("DRIVE")->load(), 12.35f, 1.0e-4f);
}

TEST (SovanyProcessor, FixedAnswers)
{
    SovanyAudioProcessor processor;
    EXPECT_EQ (processor.getName(), "Sovany");
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_FALSE (processor.isMidiEffect());
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (processor.getLatencySamples(), 0);
    EXPECT_EQ (processor.getBypassParameter(), nullptr);
    EXPECT_FALSE (processor.supportsDoublePrecisionProcessing());

    processor.setCurrentProgram (3);
    processor.changeProgramName (0, "Renamed");
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    for (auto index : { -1, 0, 1, 7 })
        EXPECT_EQ (processor.getProgramName (index), "");
}

TEST (SovanyProcessor, ProportionalQ)
{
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
    quorvane::test::setParameter (source, "BAND_0", 8);
    quorvane::test::setParameter (source, "BAND_9", 0);
    quorvane::test::setParameter (source, "BAND_5", 2);
    quorvane::test::setParameter (source, "DRIVE", 37.5f);
    quorvane::test::setParameter (source, "BYPASS_GLOBAL", 1);

    juce::MemoryBlock chunk;
    source.getStateInformation (chunk);

    SovanyAudioProcessor destination;
    destination.setStateInformation (chunk.getData(), (int) chunk.getSize());

    for (auto* parameter : source.getParameters())
    {
        const auto id = dynamic_cast<juce::RangedAudioParameter*> (parameter)->getParameterID();
        EXPECT_EQ (destination.apvts.getRawParameterValue (id)->load(), source.apvts.getRawParameterValue (id)->load()) << id;
    }
}
