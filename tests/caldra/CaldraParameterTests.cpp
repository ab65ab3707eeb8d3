#include <CaldraAudioProcessor.h>

#include <support/AudioMeasurement.h>

#include <gtest/gtest.h>

namespace
{
struct ParameterRow
{
    const char* id;
    juce::String name;
    juce::StringArray choices; // empty for a float parameter
    float minimum, maximum, interval;
    float defaultValue;
    float normalisedDefault;
};
} // namespace

TEST (CaldraParameters, LayoutInHostOrder)
{
    const std::vector<ParameterRow> rows {
        { "BYPASS_GLOBAL", "Bypass Generale", { "Attivo", "Bypass" }, 0, 1, 1, 0, 0.0f },
        { "FILTER_ACTIVE", "Filtro Passa-Alto", { "Bypass", "Attivo" }, 0, 1, 1, 0, 0.0f },
        { "LF_FREQ", "LF Frequenza", { "50 Hz", "100 Hz", "200 Hz" }, 0, 2, 1, 1, 0.5f },
        { "LF_GAIN", "LF Guadagno", {}, -12, 12, 2, 0, 0.5f },
        { "MF_FREQ", "MF Frequenza", { "350 Hz", "700 Hz", "1600 Hz", "3200 Hz", "4800 Hz", "7200 Hz" }, 0, 5, 1, 2, 0.4f },
        { "MF_GAIN", "MF Guadagno", {}, -12, 12, 2, 0, 0.5f },
        { "HF_MODE", juce::String (juce::CharPointer_UTF8 ("HF Modalit\xc3\xa0")), { "Peak", "Shelf" }, 0, 1, 1, 0, 0.0f },
        { "HF_FREQ", "HF Frequenza", { "7 kHz", "10 kHz", "15 kHz" }, 0, 2, 1, 1, 0.5f },
        { "HF_GAIN", "HF Guadagno", {}, -12, 12, 2, 0, 0.5f },
        { "DRIVE", "Drive Trasformatori", {}, 0, 100, 0.01f, 0, 0.0f },
    };

    CaldraAudioProcessor processor;
    const auto& parameters = processor.getParameters();
    ASSERT_EQ (parameters.size(), (int) rows.size());

    for (size_t i = 0; i < rows.size(); ++i)
    {
        const auto& row = rows[i];
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[(int) i]);
        ASSERT_NE (parameter, nullptr);
        SCOPED_TRACE (row.id);

        EXPECT_EQ (parameter->getParameterID(), row.id);
        EXPECT_EQ (parameter->getVersionHint(), 0);
        EXPECT_EQ (parameter->getName (100), row.name);
        EXPECT_EQ (parameter->getLabel(), "");
        EXPECT_TRUE (parameter->isAutomatable());
        EXPECT_FLOAT_EQ (parameter->getDefaultValue(), row.normalisedDefault);
        EXPECT_EQ (processor.apvts.getRawParameterValue (row.id)->load(), row.defaultValue);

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

    EXPECT_EQ (rows[6].name.length(), 11);
    EXPECT_EQ (rows[6].name.getLastCharacter(), (juce::juce_wchar) 0xe0);
}

TEST (CaldraParameters, HostValuesSnapToSteps)
{
    CaldraAudioProcessor processor;
    auto& parameters = processor.getParameters();

    parameters[3]->setValueNotifyingHost (0.53f); // LF_GAIN between 0 and +2 dB
    EXPECT_EQ (std::fmod (processor.apvts.getRawParameterValue ("LF_GAIN")->load(), 2.0f), 0.0f);

    parameters[9]->setValueNotifyingHost (0.123456f);
    EXPECT_NEAR (processor.apvts.getRawParameterValue ("DRIVE")->load(), 12.35f, 1.0e-4f);
}

TEST (CaldraProcessor, FixedAnswers)
{
    CaldraAudioProcessor processor;
    EXPECT_EQ (processor.getName(), "Caldra");
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_FALSE (processor.isMidiEffect());
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (processor.getLatencySamples(), 0);

    processor.setCurrentProgram (3);
    processor.changeProgramName (0, "Renamed");
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    for (auto index : { -1, 0, 1, 7 })
        EXPECT_EQ (processor.getProgramName (index), "");
}
