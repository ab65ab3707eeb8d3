/*
 * Loads the built Caldra bundle through a host and checks what a host sees: its description,
 * parameter order, bus layouts, processing with bypass, state restore, damaged chunks, and an
 * editor drawn while audio runs. Each test loads its own instance from the bundle path fixed at
 * compile time. The editor test reads real pixels back from the X display through displayPixel.
 */
#include <support/AudioMeasurement.h>
#include <support/EditorTesting.h>
#include <support/HostedPluginChecks.h>
#include <support/PluginHost.h>

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace quorvane::test;

namespace
{
// Resolved once during static initialisation, before any test runs, and shared by every test
// below.
const auto bundle = bundleToTest (CALDRA_PLUGIN_PATH);

// The colour on the virtual display at a screen point, as 0xRRGGBB.
juce::uint32 displayPixel (juce::Point<int> screenPoint)
{
    // A connection is opened and closed on every call. With no display the function returns 0,
    // which matches none of the probe colours below.
    auto* display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return 0;

    juce::uint32 rgb = 0;

    // A 1 by 1 capture of the root window at screen coordinates, so the colour read is whatever
    // window is on top at that point.
    if (auto* image = XGetImage (display, DefaultRootWindow (display), screenPoint.x, screenPoint.y, 1, 1, AllPlanes, ZPixmap))
    {
        // Only the low 24 bits are kept, which are the bits the probe colours are compared
        // against.
        rgb = (juce::uint32) XGetPixel (image, 0, 0) & 0xffffffu;
        XDestroyImage (image);
    }

    XCloseDisplay (display);
    return rgb;
}
} // namespace

TEST (CaldraHost, DescribesItselfAsTheIdentityTableSays)
{
    expectDescribedAs (bundle, "Caldra");
}

TEST (CaldraHost, ListsTheParametersInOrderThenTheWrappersBypass)
{
    auto plugin = loadPlugin (bundle);
    ASSERT_NE (plugin, nullptr);

    expectParametersThenWrapperBypass (*plugin, { "Bypass Generale", "Filtro Passa-Alto", "LF Frequenza", "LF Guadagno",
                                                  "MF Frequenza", "MF Guadagno", juce::String::fromUTF8 ("HF Modalit\xc3\xa0"),
                                                  "HF Frequenza", "HF Guadagno", "Drive Trasformatori" });
}

TEST (CaldraHost, OffersMonoAndStereoOnly)
{
    auto plugin = loadPlugin (bundle);
    ASSERT_NE (plugin, nullptr);
    expectMonoAndStereoOnly (*plugin);
}

TEST (CaldraHost, ProcessesAndHonoursTheGlobalBypass)
{
    auto plugin = loadStereoPlugin (bundle);
    ASSERT_NE (plugin, nullptr);

    // Normalised 1.0 is the top of MF_GAIN's -12 to 12 range, and MF_FREQ's default index 2
    // selects 1600 Hz, so the full boost is measured at that frequency.
    parameterNamed (*plugin, "MF Guadagno")->setValueNotifyingHost (1.0f); // +12 dB at 1600 Hz
    EXPECT_NEAR (measureGainDb (processorBlocks (*plugin), 48000.0, 1600.0), 12.0, 0.1);

    expectGlobalBypassLeavesAudio (*plugin);
    plugin->releaseResources();
}

TEST (CaldraHost, RestoresItsStateThroughTheHost)
{
    auto source = loadPlugin (bundle);
    ASSERT_NE (source, nullptr);

    const std::pair<const char*, float> changes[] { { "Filtro Passa-Alto", 1.0f }, { "LF Guadagno", 0.25f },
                                                    { "MF Frequenza", 0.8f }, { "Drive Trasformatori", 0.4321f } };
    for (auto [name, value] : changes)
        parameterNamed (*source, name)->setValueNotifyingHost (value);

    EXPECT_NE (restoreIntoNewInstance (*source, bundle), nullptr);
}

TEST (CaldraHost, IgnoresDamagedStateChunksFromTheHost)
{
    auto plugin = loadPlugin (bundle);
    ASSERT_NE (plugin, nullptr);
    expectHostileStateChunksHandled (*plugin);
}

TEST (CaldraHost, EditorOpensAndClosesWhileAudioRuns)
{
    auto plugin = loadPlugin (bundle);
    ASSERT_NE (plugin, nullptr);

    // The plug-in paints into its own window inside the host's, so its pixels
    // are read back from the display.
    struct Probe
    {
        juce::Point<int> point;
        juce::uint32 rgb;
    };

    // Points are relative to the editor's top-left corner on screen. The colours must match
    // exactly, so any change to the editor's look means updating this table.
    const Probe probes[] { { { 375, 20 }, 0x17202a },   // header bar
                           { { 590, 200 }, 0x212f3d },  // background
                           { { 150, 200 }, 0x141c24 },  // first column line
                           { { 87, 218 }, 0x232d37 },   // low gain knob's inner disc
                           { { 415, 20 }, 0x323c46 } }; // bypass box, off

    auto painted = 0;
    const auto sizes = openAndCloseEditorWhileProcessing (*plugin, 3, [&] (juce::AudioProcessorEditor& editor)
    {
        const auto origin = editor.getScreenPosition();
        const auto allPainted = [&]
        {
            for (const auto& probe : probes)
                if (displayPixel (origin + probe.point) != probe.rgb)
                    return false;

            return true;
        };

        // Painting happens asynchronously, so messages are pumped until every probe matches or 40
        // rounds have passed. The checks below run either way and report any mismatch.
        for (auto attempt = 0; attempt < 40 && ! allPainted(); ++attempt)
            pumpMessages (50);

        // The colours are compared as hex strings so that a failure prints readable colours, with
        // the probe point streamed alongside.
        for (const auto& probe : probes)
            EXPECT_EQ (juce::String::toHexString ((int) displayPixel (origin + probe.point)),
                       juce::String::toHexString ((int) probe.rgb)) << probe.point.toString();

        ++painted;
    });

    ASSERT_EQ (sizes.size(), 3u);
    EXPECT_EQ (painted, 3);

    // Each of the three openings must report the same 600 by 390 bounds at the origin.
    for (const auto& size : sizes)
        EXPECT_EQ (size, juce::Rectangle<int> (0, 0, 600, 390));
}
