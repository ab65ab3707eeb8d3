#include <support/AudioMeasurement.h>
#include <support/EditorTesting.h>
#include <support/PluginHost.h>

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace quorvane::test;

namespace
{
const juce::String bundle (CALDRA_PLUGIN_PATH);

juce::AudioProcessorParameter* parameterNamed (juce::AudioPluginInstance& plugin, const juce::String& name)
{
    for (auto* parameter : plugin.getParameters())
        if (parameter->getName (100) == name)
            return parameter;

    ADD_FAILURE() << "no parameter " << name;
    return nullptr;
}

void processWithHost (juce::AudioPluginInstance& plugin, juce::AudioBuffer<float>& buffer)
{
    juce::MidiBuffer midi;
    plugin.processBlock (buffer, midi);
}

// The colour on the virtual display at a screen point, as 0xRRGGBB.
juce::uint32 displayPixel (juce::Point<int> screenPoint)
{
    auto* display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return 0;

    juce::uint32 rgb = 0;

    if (auto* image = XGetImage (display, DefaultRootWindow (display), screenPoint.x, screenPoint.y, 1, 1, AllPlanes, ZPixmap))
    {
        rgb = (juce::uint32) XGetPixel (image, 0, 0) & 0xffffffu;
        XDestroyImage (image);
    }

    XCloseDisplay (display);
    return rgb;
}
} // namespace

TEST (CaldraHost, DescribesItselfAsTheIdentityTableSays)
{
    const auto description = describePlugin (bundle);
    EXPECT_EQ (description.name, "Caldra");
    EXPECT_EQ (description.manufacturerName, "QUORVANE");
    EXPECT_EQ (description.version, "1.0.0");
    EXPECT_EQ (description.pluginFormatName, "VST3");
    EXPECT_EQ (description.category, "Fx|EQ");
    EXPECT_FALSE (description.isInstrument);
}

TEST (CaldraHost, ListsTheParametersInOrderThenTheWrappersBypass)
{
    auto plugin = loadPlugin (bundle);
    ASSERT_NE (plugin, nullptr);

    const juce::StringArray expected { "Bypass Generale", "Filtro Passa-Alto", "LF Frequenza", "LF Guadagno",
                                       "MF Frequenza", "MF Guadagno", juce::String::fromUTF8 ("HF Modalit\xc3\xa0"),
                                       "HF Frequenza", "HF Guadagno", "Drive Trasformatori", "Bypass" };
    juce::StringArray names;
    for (auto* parameter : plugin->getParameters())
        names.add (parameter->getName (100));

    EXPECT_EQ (names, expected);
    EXPECT_EQ (plugin->getParameters()[10], plugin->getBypassParameter());
}

TEST (CaldraHost, OffersMonoAndStereoOnly)
{
    auto plugin = loadPlugin (bundle);
    ASSERT_NE (plugin, nullptr);

    // The first configuration, mono, is the wrapper's default.
    EXPECT_EQ (plugin->getBusesLayout(), layoutOf (juce::AudioChannelSet::mono(), juce::AudioChannelSet::mono()));
    EXPECT_TRUE (plugin->checkBusesLayoutSupported (layoutOf (juce::AudioChannelSet::mono(), juce::AudioChannelSet::mono())));
    EXPECT_TRUE (plugin->checkBusesLayoutSupported (layoutOf (juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo())));
    EXPECT_FALSE (plugin->checkBusesLayoutSupported (layoutOf (juce::AudioChannelSet::mono(), juce::AudioChannelSet::stereo())));
    EXPECT_FALSE (plugin->checkBusesLayoutSupported (layoutOf (juce::AudioChannelSet::create5point1(), juce::AudioChannelSet::create5point1())));
}

TEST (CaldraHost, ProcessesAndHonoursTheGlobalBypass)
{
    auto plugin = loadPlugin (bundle, 48000.0, 512);
    ASSERT_NE (plugin, nullptr);
    ASSERT_TRUE (plugin->setBusesLayout (layoutOf (juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo())));
    plugin->prepareToPlay (48000.0, 512);

    parameterNamed (*plugin, "MF Guadagno")->setValueNotifyingHost (1.0f); // +12 dB at 1600 Hz

    auto measure = [&plugin] { return measureGainDb ([&plugin] (auto& b) { processWithHost (*plugin, b); }, 48000.0, 1600.0); };
    EXPECT_NEAR (measure(), 12.0, 0.1);

    parameterNamed (*plugin, "Bypass Generale")->setValueNotifyingHost (1.0f);
    auto buffer = makeNoise (2, 512);
    const auto input = makeNoise (2, 512);
    processWithHost (*plugin, buffer);
    for (auto channel = 0; channel < 2; ++channel)
        for (auto i = 0; i < 512; ++i)
            ASSERT_EQ (buffer.getSample (channel, i), input.getSample (channel, i));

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

    juce::MemoryBlock state;
    source->getStateInformation (state);

    auto destination = loadPlugin (bundle);
    ASSERT_NE (destination, nullptr);
    destination->setStateInformation (state.getData(), (int) state.getSize());

    for (auto i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ (destination->getParameters()[i]->getValue(), source->getParameters()[i]->getValue())
            << source->getParameters()[i]->getName (100);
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

        for (auto attempt = 0; attempt < 40 && ! allPainted(); ++attempt)
            pumpMessages (50);

        for (const auto& probe : probes)
            EXPECT_EQ (juce::String::toHexString ((int) displayPixel (origin + probe.point)),
                       juce::String::toHexString ((int) probe.rgb)) << probe.point.toString();

        ++painted;
    });

    ASSERT_EQ (sizes.size(), 3u);
    EXPECT_EQ (painted, 3);

    for (const auto& size : sizes)
        EXPECT_EQ (size, juce::Rectangle<int> (0, 0, 600, 390));
}
