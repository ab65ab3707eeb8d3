#include <MirethAudioProcessor.h>

#include <support/AudioMeasurement.h>
#include <support/SignalChecks.h>

#include <gtest/gtest.h>

using namespace quorvane::test;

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

TEST (MirethParameters, LayoutInHostOrder)
{
    const std::vector<ParameterRow> rows {
        { "BYPASS_GLOBAL", "Bypass Generale", { "Attivo", "Bypass" }, 0, 1, 1, 0, 0.0f },
        { "HF_FREQ", "HF Frequenza", { "Off", "10 kHz", "12 kHz", "16 kHz" }, 0, 3, 1, 0, 0.0f },
        { "HF_GAIN", "HF Guadagno", {}, -16, 16, 0.1f, 0, 0.5f },
        { "MF_FREQ", "MF Frequenza", { "Off", "350 Hz", "700 Hz", "1.6 kHz", "3.2 kHz", "4.8 kHz", "7.2 kHz" }, 0, 6, 1, 0, 0.0f },
        { "MF_GAIN", "MF Guadagno", {}, -16, 16, 0.1f, 0, 0.5f },
        { "MF_HIQ", "MF HiQ Mode", { "Largo (Musical)", "Stretto (HiQ)" }, 0, 1, 1, 0, 0.0f },
        { "LF_FREQ", "LF Frequenza", { "Off", "35 Hz", "60 Hz", "110 Hz", "220 Hz" }, 0, 4, 1, 0, 0.0f },
        { "LF_GAIN", "LF Guadagno", {}, -16, 16, 0.1f, 0, 0.5f },
        { "HIPASS_FREQ", "High-Pass Filter", { "Off", "45 Hz", "70 Hz", "160 Hz", "360 Hz" }, 0, 4, 1, 0, 0.0f },
        { "LOPASS_FREQ", "Low-Pass Filter", { "Off", "6 kHz", "8 kHz", "10 kHz", "14 kHz", "18 kHz" }, 0, 5, 1, 0, 0.0f },
        { "DRIVE", "Drive Trasformatori", {}, 0, 100, 0.01f, 0, 0.0f },
    };

    MirethAudioProcessor processor;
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
        EXPECT_FALSE (parameter->isMetaParameter());
        EXPECT_EQ (parameter->getCategory(), juce::AudioProcessorParameter::genericParameter);
        EXPECT_FLOAT_EQ (parameter->getDefaultValue(), row.normalisedDefault);
        EXPECT_EQ (processor.apvts.getRawParameterValue (row.id)->load(), row.defaultValue);

        const auto& range = parameter->getNormalisableRange();
        EXPECT_EQ (range.start, row.minimum);
        EXPECT_EQ (range.end, row.maximum);
        EXPECT_FLOAT_EQ (range.interval, row.interval);
        EXPECT_EQ (range.skew, 1.0f);
        EXPECT_FALSE (range.symmetricSkew);

        if (auto* choice = dynamic_cast<juce::AudioParameterChoice*> (parameter))
            EXPECT_EQ (choice->choices, row.choices);
        else
            EXPECT_TRUE (row.choices.isEmpty()) << "expected a choice parameter";
    }
}

TEST (MirethParameters, ValuesSnapToTheirSteps)
{
    MirethAudioProcessor processor;

    for (auto* id : { "HF_GAIN", "MF_GAIN", "LF_GAIN" })
    {
        setParameter (processor, id, 3.14f);
        EXPECT_NEAR (processor.apvts.getRawParameterValue (id)->load(), 3.1f, 1.0e-5f) << id;

        setParameter (processor, id, -15.96f);
        EXPECT_NEAR (processor.apvts.getRawParameterValue (id)->load(), -16.0f, 1.0e-5f) << id;
    }

    setParameter (processor, "DRIVE", 12.344f);
    EXPECT_NEAR (processor.apvts.getRawParameterValue ("DRIVE")->load(), 12.34f, 1.0e-4f);

    // A host's normalised value between two choices lands on one of them.
    processor.getParameters()[3]->setValueNotifyingHost (0.52f); // MF_FREQ
    EXPECT_EQ (processor.apvts.getRawParameterValue ("MF_FREQ")->load(), 3.0f);
}

TEST (MirethProcessor, FixedAnswers)
{
    MirethAudioProcessor processor;
    EXPECT_EQ (processor.getName(), "Mireth");
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_FALSE (processor.isMidiEffect());
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (processor.getLatencySamples(), 0);
    EXPECT_EQ (processor.getBypassParameter(), nullptr);

    processor.setCurrentProgram (3);
    processor.changeProgramName (0, "Renamed");
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    for (auto index : { -1, 0, 1, 7 })
        EXPECT_EQ (processor.getProgramName (index), "");

    // JUCE's default buses: one stereo bus each way.
    EXPECT_EQ (processor.getBusCount (true), 1);
    EXPECT_EQ (processor.getBusCount (false), 1);
    EXPECT_EQ (processor.getBus (true, 0)->getDefaultLayout(), juce::AudioChannelSet::stereo());
    EXPECT_EQ (processor.getBus (false, 0)->getDefaultLayout(), juce::AudioChannelSet::stereo());
}

TEST (MirethProcessor, MidQRule)
{
    EXPECT_EQ (MirethAudioProcessor::getMidQ (true), 3.5f);
    EXPECT_EQ (MirethAudioProcessor::getMidQ (false), 0.6f);
}

TEST (MirethProcessor, ProcessingBeforePrepareFiltersNothing)
{
    // As when a host describes the plug-in and deletes it unprepared; a block
    // that arrives anyway only meets the drive.
    MirethAudioProcessor processor;
    setParameter (processor, "MF_FREQ", 3);
    setParameter (processor, "MF_GAIN", 12);

    auto buffer = makeNoise (2, 64);
    process (processor, buffer);
    expectSameSamples (buffer, makeNoise (2, 64), "unprepared");
}
