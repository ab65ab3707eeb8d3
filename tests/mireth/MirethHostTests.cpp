#include <support/AudioMeasurement.h>
#include <support/PluginHost.h>

#include <gtest/gtest.h>

using namespace quorvane::test;

namespace
{
const juce::String bundle (MIRETH_PLUGIN_PATH);

const juce::StringArray parameterNames { "Bypass Generale", "HF Frequenza", "HF Guadagno", "MF Frequenza",
                                         "MF Guadagno", "MF HiQ Mode", "LF Frequenza", "LF Guadagno",
                                         "High-Pass Filter", "Low-Pass Filter", "Drive Trasformatori" };

juce::AudioProcessorParameter* parameterNamed (juce::AudioPluginInstance& plugin, const juce::String& name)
{
    for (auto* parameter : plugin.getParameters())
        if (parameter->getName (100) == name)
            return parameter;

    ADD_FAILURE() << "no parameter " << name;
    return nullptr;
}

// Sets a parameter from the host's side, in its own units: a choice's index
// or a value within its range (a gain in dB, the drive 0 to 100).
void setFromHost (juce::AudioPluginInstance& plugin, const juce::String& name, float value)
{
    struct Range
    {
        const char* name;
        float start, end;
    };

    const Range ranges[] { { "Bypass Generale", 0, 1 }, { "HF Frequenza", 0, 3 }, { "HF Guadagno", -16, 16 },
                           { "MF Frequenza", 0, 6 }, { "MF Guadagno", -16, 16 }, { "MF HiQ Mode", 0, 1 },
                           { "LF Frequenza", 0, 4 }, { "LF Guadagno", -16, 16 }, { "High-Pass Filter", 0, 4 },
                           { "Low-Pass Filter", 0, 5 }, { "Drive Trasformatori", 0, 100 } };

    auto* parameter = parameterNamed (plugin, name);
    ASSERT_NE (parameter, nullptr);

    for (const auto& range : ranges)
        if (name == range.name)
            parameter->setValueNotifyingHost ((value - range.start) / (range.end - range.start));
}

void processWithHost (juce::AudioPluginInstance& plugin, juce::AudioBuffer<float>& buffer)
{
    juce::MidiBuffer midi;
    plugin.processBlock (buffer, midi);
}

std::unique_ptr<juce::AudioPluginInstance> loadStereo (double sampleRate = 48000.0)
{
    auto plugin = loadPlugin (bundle, sampleRate, 512);

    if (plugin != nullptr)
    {
        EXPECT_TRUE (plugin->setBusesLayout (layoutOf (juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo())));
        plugin->prepareToPlay (sampleRate, 512);
    }

    return plugin;
}
} // namespace

TEST (MirethHost, DescribesItselfAsTheIdentityTableSays)
{
    const auto description = describePlugin (bundle);
    EXPECT_EQ (description.name, "Mireth");
    EXPECT_EQ (description.manufacturerName, "QUORVANE");
    EXPECT_EQ (description.version, "1.0.0");
    EXPECT_EQ (description.category, "Fx|EQ");
    EXPECT_FALSE (description.isInstrument);
}

TEST (MirethHost, ListsTheParametersInOrderThenTheWrappersBypass)
{
    auto plugin = loadPlugin (bundle);
    ASSERT_NE (plugin, nullptr);

    juce::StringArray names;
    for (auto* parameter : plugin->getParameters())
        names.add (parameter->getName (100));

    auto expected = parameterNames;
    expected.add ("Bypass");
    EXPECT_EQ (names, expected);
    EXPECT_EQ (plugin->getParameters()[11], plugin->getBypassParameter());
}

TEST (MirethHost, OffersMonoAndStereoOnly)
{
    auto plugin = loadPlugin (bundle);
    ASSERT_NE (plugin, nullptr);

    const auto mono = juce::AudioChannelSet::mono(), stereo = juce::AudioChannelSet::stereo();
    EXPECT_EQ (plugin->getBusesLayout(), layoutOf (mono, mono));
    EXPECT_TRUE (plugin->checkBusesLayoutSupported (layoutOf (mono, mono)));
    EXPECT_TRUE (plugin->checkBusesLayoutSupported (layoutOf (stereo, stereo)));
    EXPECT_FALSE (plugin->checkBusesLayoutSupported (layoutOf (mono, stereo)));
    EXPECT_FALSE (plugin->checkBusesLayoutSupported (layoutOf (stereo, mono)));
    EXPECT_FALSE (plugin->checkBusesLayoutSupported (layoutOf (juce::AudioChannelSet::create5point1(),
                                                               juce::AudioChannelSet::create5point1())));
}

TEST (MirethHost, FiltersWhatTheHostSets)
{
    auto plugin = loadStereo();
    ASSERT_NE (plugin, nullptr);

    auto measure = [&plugin] (double frequency)
    {
        return measureGainDb ([&plugin] (auto& b) { processWithHost (*plugin, b); }, 48000.0, frequency);
    };

    // Every band "Off" at first: the plug-in passes audio unchanged.
    EXPECT_NEAR (measure (1600.0), 0.0, 1.0e-6);

    setFromHost (*plugin, "MF Frequenza", 3); // 1.6 kHz
    setFromHost (*plugin, "MF Guadagno", 12);
    EXPECT_NEAR (measure (1600.0), 12.0, 0.02);

    setFromHost (*plugin, "MF Guadagno", 0);
    setFromHost (*plugin, "Low-Pass Filter", 5); // 18 kHz
    EXPECT_NEAR (measure (18000.0), -3.01, 0.02);

    plugin->releaseResources();
}

TEST (MirethHost, HonoursTheGlobalBypassSetByTheHost)
{
    auto plugin = loadStereo();
    ASSERT_NE (plugin, nullptr);

    setFromHost (*plugin, "HF Frequenza", 1);
    setFromHost (*plugin, "HF Guadagno", -16);
    setFromHost (*plugin, "Drive Trasformatori", 80);

    auto processed = juce::AudioBuffer<float> (makeNoise (2, 512));
    processWithHost (*plugin, processed);
    EXPECT_NE (processed.getSample (0, 100), makeNoise (2, 512).getSample (0, 100));

    setFromHost (*plugin, "Bypass Generale", 1);
    EXPECT_EQ (plugin->getParameters()[0]->getCurrentValueAsText(), "Bypass");

    auto buffer = makeNoise (2, 512, 0.5f, 3);
    const auto input = makeNoise (2, 512, 0.5f, 3);
    processWithHost (*plugin, buffer);
    for (auto channel = 0; channel < 2; ++channel)
        for (auto i = 0; i < 512; ++i)
            ASSERT_EQ (buffer.getSample (channel, i), input.getSample (channel, i));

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

    juce::MemoryBlock state;
    source->getStateInformation (state);

    auto destination = loadPlugin (bundle);
    ASSERT_NE (destination, nullptr);
    destination->setStateInformation (state.getData(), (int) state.getSize());

    for (auto i = 0; i < parameterNames.size(); ++i)
    {
        auto* restored = destination->getParameters()[i];
        EXPECT_FLOAT_EQ (restored->getValue(), source->getParameters()[i]->getValue()) << parameterNames[i];
        EXPECT_EQ (restored->getCurrentValueAsText(), source->getParameters()[i]->getCurrentValueAsText())
            << parameterNames[i];
    }

    EXPECT_EQ (destination->getParameters()[9]->getCurrentValueAsText(), "6 kHz");
    EXPECT_NEAR (parameterNamed (*destination, "Drive Trasformatori")->getValue(), 0.4321f, 1.0e-6f);
}
