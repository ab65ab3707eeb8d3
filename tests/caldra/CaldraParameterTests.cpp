/*
 * Checks the Caldra processor's parameter tree directly: ids, names, choices and ranges in host
 * order, that values set through the host land on their steps, and the processor's fixed answers.
 */
#include <CaldraAudioProcessor.h>

#include <support/AudioMeasurement.h>
#include <support/ProcessorChecks.h>

#include <gtest/gtest.h>

using namespace quorvane::test;

TEST (CaldraParameters, LayoutInHostOrder)
{
    // In every row the last value is the number before it mapped onto the row's range. For
    // example, MF_FREQ index 2 over 0 to 5 gives 0.4, and a gain of 0 over -12 to 12 gives 0.5.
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
    expectParameterLayout (processor.apvts, rows);

    // The name is built from UTF-8 bytes. These two checks confirm it decodes to 11 characters
    // ending in code point 0xe0, rather than being read byte by byte.
    EXPECT_EQ (rows[6].name.length(), 11);
    EXPECT_EQ (rows[6].name.getLastCharacter(), (juce::juce_wchar) 0xe0);
}

TEST (CaldraParameters, HostValuesSnapToSteps)
{
    CaldraAudioProcessor processor;
    auto& parameters = processor.getParameters();

    // 0.53 maps to 0.72 dB on the -12 to 12 range. With steps of 2 from -12, that lands on 0.
    parameters[3]->setValueNotifyingHost (0.53f); // LF_GAIN between 0 and +2 dB
    EXPECT_EQ (std::fmod (processor.apvts.getRawParameterValue ("LF_GAIN")->load(), 2.0f), 0.0f);

    // 0.123456 of the 0 to 100 range is 12.3456, which rounds to the 0.01 step 12.35.
    parameters[9]->setValueNotifyingHost (0.123456f);
    EXPECT_NEAR (processor.apvts.getRawParameterValue ("DRIVE")->load(), 12.35f, 1.0e-4f);
}

TEST (CaldraProcessor, FixedAnswers)
{
    CaldraAudioProcessor processor;
    expectFixedAnswers (processor, "Caldra");
}
