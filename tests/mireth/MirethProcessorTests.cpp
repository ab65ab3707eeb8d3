/*
 * Tests the audio processor directly, without a host. The tests cover its parameter layout, how
 * values snap to their steps, its fixed answers and default buses, the mid band's Q rule, and what
 * it does when processing arrives before prepare.
 */
#include <MirethAudioProcessor.h>

#include <support/AudioMeasurement.h>
#include <support/ProcessorChecks.h>
#include <support/SignalChecks.h>

#include <gtest/gtest.h>

using namespace quorvane::test;

TEST (MirethParameters, LayoutInHostOrder)
{
    // Rows in host order. Gains run from -16 to 16 in steps of 0.1, and the drive from 0 to 100 in
    // steps of 0.01.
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
    expectParameterLayout (processor.apvts, rows);
}

TEST (MirethParameters, ValuesSnapToTheirSteps)
{
    MirethAudioProcessor processor;

    for (auto* id : { "HF_GAIN", "MF_GAIN", "LF_GAIN" })
    {
        setParameter (processor, id, 3.14f);
        // 3.14 snaps to 3.1 and -15.96 to -16.0 on the 0.1 step.
        EXPECT_NEAR (processor.apvts.getRawParameterValue (id)->load(), 3.1f, 1.0e-5f) << id;

        setParameter (processor, id, -15.96f);
        EXPECT_NEAR (processor.apvts.getRawParameterValue (id)->load(), -16.0f, 1.0e-5f) << id;
    }

    setParameter (processor, "DRIVE", 12.344f);
    // 12.344 snaps to 12.34 on the 0.01 step.
    EXPECT_NEAR (processor.apvts.getRawParameterValue ("DRIVE")->load(), 12.34f, 1.0e-4f);

    // A host's normalised value between two choices lands on one of them.
    processor.getParameters()[3]->setValueNotifyingHost (0.52f); // MF_FREQ
    EXPECT_EQ (processor.apvts.getRawParameterValue ("MF_FREQ")->load(), 3.0f);
}

TEST (MirethProcessor, FixedAnswers)
{
    MirethAudioProcessor processor;
    expectFixedAnswers (processor, "Mireth");

    // JUCE's default buses: one stereo bus each way.
    EXPECT_EQ (processor.getBusCount (true), 1);
    EXPECT_EQ (processor.getBusCount (false), 1);
    EXPECT_EQ (processor.getBus (true, 0)->getDefaultLayout(), juce::AudioChannelSet::stereo());
    EXPECT_EQ (processor.getBus (false, 0)->getDefaultLayout(), juce::AudioChannelSet::stereo());
}

TEST (MirethProcessor, MidQRule)
{
    // The narrow HiQ mode gives Q 3.5, and the wide mode gives 0.6.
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
    // The drive is at its default of 0, so an unprepared block must come out equal to its input.
    expectSameSamples (buffer, makeNoise (2, 64), "unprepared");
}
