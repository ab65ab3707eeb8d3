/*
 * Tests the built plug-in through a host. It loads the bundle and checks its description, its
 * parameter list and buses, its filtering, its global bypass and the restoring of its state.
 * setFromHost turns plain values (dB, choice indices, drive from 0 to 100) into the normalised
 * values a host sends, so each test states its settings in the parameters' own units.
 */
#include <support/AudioMeasurement.h>
#include <support/HostedPluginChecks.h>
#include <support/PluginHost.h>

#include <gtest/gtest.h>

using namespace quorvane::test;

namespace
{
const auto bundle = bundleToTest (MIRETH_PLUGIN_PATH);

// The host-visible names in host order; the wrapper's own bypass is expected after them.
const juce::StringArray parameterNames { "Bypass Generale", "HF Frequenza", "HF Guadagno", "MF Frequenza",
                                         "MF Guadagno", "MF HiQ Mode", "LF Frequenza", "LF Guadagno",
                                         "High-Pass Filter", "Low-Pass Filter", "Drive Trasformatori" };

// Sets a parameter from the host's side, in its own units: a choice's index
// or a value within its range (a gain in dB, the drive 0 to 100).
void setFromHost (juce::AudioPluginInstance& plugin, const juce::String& name, float value)
{
    struct Range
    {
        const char* name;
        float start, end;
    };

    // Each entry maps a plain value onto 0..1 linearly. MF Guadagno at 12 gives (12 + 16) / 32 =
    // 0.875, and MF Frequenza at 3 gives 3 / 6 = 0.5.
    const Range ranges[] { { "Bypass Generale", 0, 1 }, { "HF Frequenza", 0, 3 }, { "HF Guadagno", -16, 16 },
                           { "MF Frequenza", 0, 6 }, { "MF Guadagno", -16, 16 }, { "MF HiQ Mode", 0, 1 },
                           { "LF Frequenza", 0, 4 }, { "LF Guadagno", -16, 16 }, { "High-Pass Filter", 0, 4 },
                           { "Low-Pass Filter", 0, 5 }, { "Drive Trasformatori", 0, 100 } };

    // In a void helper a failed ASSERT only returns from the helper; the calling test goes on.
    auto* parameter = parameterNamed (plugin, name);
    ASSERT_NE (parameter, nullptr);

    // A name missing from the ranges leaves its parameter untouched.
    for (const auto& range : ranges)
        if (name == range.name)
            parameter->setValueNotifyingHost ((value - range.start) / (range.end - range.start));
}
} // namespace

TEST (MirethHost, DescribesItselfAsTheIdentityTableSays)
{
    expectDescribedAs (bundle, "Mireth");
}

TEST (MirethHost, ListsTheParametersInOrderThenTheWrappersBypass)
{
    auto plugin = loadPlugin (bundle);
    ASSERT_NE (plugin, nullptr);
    expectParametersThenWrapperBypass (*plugin, parameterNames);
}

TEST (MirethHost, OffersMonoAndStereoOnly)
{
    auto plugin = loadPlugin (bundle);
    ASSERT_NE (plugin, nullptr);
    expectMonoAndStereoOnly (*plugin);
}

TEST (MirethHost, FiltersWhatTheHostSets)
{
    auto plugin = loadStereoPlugin (bundle);
    ASSERT_NE (plugin, nullptr);

    // Gain in dB of a sine at `frequency`, processed at 48 kHz.
    auto measure = [&plugin] (double frequency) { return measureGainDb (processorBlocks (*plugin), 48000.0, frequency); };

    // Every band "Off" at first: the plug-in passes audio unchanged.
    EXPECT_NEAR (measure (1600.0), 0.0, 1.0e-6);

    // Choice 3 of the mid band is 1.6 kHz, so the 12 dB boost is measured at its centre.
    setFromHost (*plugin, "MF Frequenza", 3); // 1.6 kHz
    setFromHost (*plugin, "MF Guadagno", 12);
    EXPECT_NEAR (measure (1600.0), 12.0, 0.02);

    setFromHost (*plugin, "MF Guadagno", 0);
    setFromHost (*plugin, "Low-Pass Filter", 5); // 18 kHz
    // Choice 5 of the low-pass is 18 kHz; at that frequency the output is expected at half power,
    // -3.01 dB.
    EXPECT_NEAR (measure (18000.0), -3.01, 0.02);

    plugin->releaseResources();
}

TEST (MirethHost, HonoursTheGlobalBypassSetByTheHost)
{
    auto plugin = loadStereoPlugin (bundle);
    ASSERT_NE (plugin, nullptr);

    setFromHost (*plugin, "HF Frequenza", 1);
    setFromHost (*plugin, "HF Guadagno", -16);
    setFromHost (*plugin, "Drive Trasformatori", 80);

    auto processed = juce::AudioBuffer<float> (makeNoise (2, 512));
    process (*plugin, processed);
    // A fresh makeNoise (2, 512) must give the same samples, so a difference shows the settings
    // change the audio and the bypass check that follows means something.
    EXPECT_NE (processed.getSample (0, 100), makeNoise (2, 512).getSample (0, 100));

    expectGlobalBypassLeavesAudio (*plugin);
    plugin->releaseResources();
}

TEST (MirethHost, RestoresItsStateThroughTheHost)
{
    auto source = loadPlugin (bundle);
    ASSERT_NE (source, nullptr);

    const std::pair<const char*, float> changes[] { { "HF Frequenza", 3 }, { "HF Guadagno", -4.7f }, { "MF Frequenza", 6 },
                                                    { "MF Guadagno", 15.9f }, { "MF HiQ Mode", 1 }, { "LF Frequenza", 2 },
                                                    { "LF Guadagno", 0.1f }, { "High-Pass Filter", 4 },
                                                    { "Low-Pass Filter", 1 }, { "Drive Trasformatori", 43.21f } };
    for (auto [name, value] : changes)
        setFromHost (*source, name, value);

    auto destination = restoreIntoNewInstance (*source, bundle);
    ASSERT_NE (destination, nullptr);
    // Parameter 9 in host order is the low-pass, set to choice 1, "6 kHz".
    EXPECT_EQ (destination->getParameters()[9]->getCurrentValueAsText(), "6 kHz");
    // The drive's 43.21 over 0..100 normalises to 0.4321.
    EXPECT_NEAR (parameterNamed (*destination, "Drive Trasformatori")->getValue(), 0.4321f, 1.0e-6f);
}

TEST (MirethHost, IgnoresDamagedStateChunksFromTheHost)
{
    auto plugin = loadPlugin (bundle);
    ASSERT_NE (plugin, nullptr);
    expectHostileStateChunksHandled (*plugin);
}
