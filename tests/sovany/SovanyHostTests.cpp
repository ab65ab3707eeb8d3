/*
 * Loads the built Sovany plugin bundle through a plugin host and checks what a host sees. It
 * covers the plugin's description, its parameter order with the wrapper's bypass after it, the
 * text and step count of a band, the mono and stereo layouts, measured gain with the global
 * bypass, state restored into a second instance, and damaged state chunks. Each test loads its own
 * instance from the one bundle.
 */
#include <support/AudioMeasurement.h>
#include <support/HostedPluginChecks.h>
#include <support/PluginHost.h>

#include <gtest/gtest.h>

using namespace quorvane::test;

namespace
{
// Built once, during static initialisation, from the path macro; every test loads its instance
// from it.
const auto bundle = bundleToTest (SOVANY_PLUGIN_PATH);
} // namespace

TEST (SovanyHost, DescribesItselfAsTheIdentityTableSays)
{
    expectDescribedAs (bundle, "Sovany");
}

TEST (SovanyHost, ListsTheParametersInOrderThenTheWrappersBypass)
{
    auto plugin = loadPlugin (bundle);
    ASSERT_NE (plugin, nullptr);

    // Twelve names in host order: the global bypass, the ten bands from 31 Hz up, then the drive.
    expectParametersThenWrapperBypass (*plugin, { "Bypass Generale", "Banda 31Hz", "Banda 63Hz", "Banda 125Hz",
                                                  "Banda 250Hz", "Banda 500Hz", "Banda 1kHz", "Banda 2kHz", "Banda 4kHz",
                                                  "Banda 8kHz", "Banda 16kHz", "Drive Operazionali" });
}

TEST (SovanyHost, BandParametersShowTheirStepsToTheHost)
{
    auto plugin = loadPlugin (bundle);
    ASSERT_NE (plugin, nullptr);

    auto* band = parameterNamed (*plugin, "Banda 1kHz");
    ASSERT_NE (band, nullptr);
    EXPECT_EQ (band->getText (band->getDefaultValue(), 100), "0 dB");
    EXPECT_EQ (band->getText (1.0f, 100), "+12 dB"); // index 8
    EXPECT_EQ (band->getText (0.0f, 100), "-12 dB");
    // Nine choices give nine steps, so normalised 0 and 1 are the end steps, -12 dB and +12 dB.
    EXPECT_EQ (band->getNumSteps(), 9);
}

TEST (SovanyHost, OffersMonoAndStereoOnly)
{
    auto plugin = loadPlugin (bundle);
    ASSERT_NE (plugin, nullptr);
    expectMonoAndStereoOnly (*plugin);
}

TEST (SovanyHost, ProcessesAndHonoursTheGlobalBypass)
{
    auto plugin = loadStereoPlugin (bundle);
    ASSERT_NE (plugin, nullptr);

    parameterNamed (*plugin, "Banda 1kHz")->setValueNotifyingHost (1.0f); // +12 dB
    // Normalised 1.0 is step 8 of 0..8, which is +12 dB on the 1 kHz band. At 125 Hz, three
    // octaves away, that band must leave the level within 0.1 dB of unity.
    EXPECT_NEAR (measureGainDb (processorBlocks (*plugin), 48000.0, 1000.0), 12.0, 0.1);
    EXPECT_NEAR (measureGainDb (processorBlocks (*plugin), 48000.0, 125.0), 0.0, 0.1);

    expectGlobalBypassLeavesAudio (*plugin);
    plugin->releaseResources();
}

TEST (SovanyHost, RestoresItsStateThroughTheHost)
{
    auto source = loadPlugin (bundle);
    ASSERT_NE (source, nullptr);

    const std::pair<const char*, float> changes[] { { "Banda 31Hz", 1.0f }, { "Banda 1kHz", 0.25f },
                                                    { "Banda 16kHz", 0.0f }, { "Drive Operazionali", 0.4321f } };
    for (auto [name, value] : changes)
        parameterNamed (*source, name)->setValueNotifyingHost (value);

    auto destination = restoreIntoNewInstance (*source, bundle);
    ASSERT_NE (destination, nullptr);
    // Normalised 1.0 lands on step 8, and 0.25 lands on step 2 (0.25 × 8), shown as +12 dB and -4
    // dB.
    EXPECT_EQ (parameterNamed (*destination, "Banda 31Hz")->getCurrentValueAsText(), "+12 dB");
    EXPECT_EQ (parameterNamed (*destination, "Banda 1kHz")->getCurrentValueAsText(), "-4 dB");
}

TEST (SovanyHost, IgnoresDamagedStateChunksFromTheHost)
{
    auto plugin = loadPlugin (bundle);
    ASSERT_NE (plugin, nullptr);
    expectHostileStateChunksHandled (*plugin);
}
