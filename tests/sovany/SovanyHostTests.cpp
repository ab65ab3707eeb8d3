#include <support/AudioMeasurement.h>
#include <support/PluginHost.h>

#include <gtest/gtest.h>

using namespace quorvane::test;

namespace
{
const juce::String bundle (SOVANY_PLUGIN_PATH);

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
} // namespace

TEST (SovanyHost, DescribesItselfAsTheIdentityTableSays)
{
    const auto description = describePlugin (bundle);
    EXPECT_EQ (description.name, "Sovany");
    EXPECT_EQ (description.manufacturerName, "QUORVANE");
    EXPECT_EQ (description.version, "1.0.0");
    EXPECT_FALSE (description.isInstrument);
}

TEST (SovanyHost, ListsTheParametersInOrderThenTheWrappersBypass)
{
    auto plugin = loadPlugin (bundle);
    ASSERT_NE (plugin, nullptr);

    const juce::StringArray expected { "Bypass Generale", "Banda 31Hz", "Banda 63Hz", "Banda 125Hz", "Banda 250Hz",
                                       "Banda 500Hz", "Banda 1kHz", "Banda 2kHz", "Banda 4kHz", "Banda 8kHz",
                                       "Banda 16kHz", "Drive Operazionali", "Bypass" };
    juce::StringArray names;
    for (auto* parameter : plugin->getParameters())
        names.add (parameter->getName (100));

    EXPECT_EQ (names, expected);
    EXPECT_EQ (plugin->getParameters()[12], plugin->getBypassParameter());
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
    EXPECT_EQ (band->getNumSteps(), 9);
}

TEST (SovanyHost, OffersMonoAndStereoOnly)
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

TEST (SovanyHost, ProcessesAndHonoursTheGlobalBypass)
{
    auto plugin = loadPlugin (bundle, 48000.0, 512);
    ASSERT_NE (plugin, nullptr);
    ASSERT_TRUE (plugin->setBusesLayout (layoutOf (juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo())));
    plugin->prepareToPlay (48000.0, 512);

    parameterNamed (*plugin, "Banda 1kHz")->setValueNotifyingHost (1.0f); // +12 dB

    auto measure = [&plugin] (double frequency)
    {
        return measureGainDb ([&plugin] (auto& b) { processWithHost (*plugin, b); }, 48000.0, frequency);
    };
    EXPECT_NEAR (measure (1000.0), 12.0, 0.1);
    EXPECT_NEAR (measure (125.0), 0.0, 0.1);

    parameterNamed (*plugin, "Bypass Generale")->setValueNotifyingHost (1.0f);
    auto buffer = makeNoise (2, 512);
    const auto input = makeNoise (2, 512);
    processWithHost (*plugin, buffer);
    for (auto channel = 0; channel < 2; ++channel)
        for (auto i = 0; i < 512; ++i)
            ASSERT_EQ (buffer.getSample (channel, i), input.getSample (channel, i));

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

    juce::MemoryBlock state;
    source->getStateInformation (state);

    auto destination = loadPlugin (bundle);
    ASSERT_NE (destination, nullptr);
    destination->setStateInformation (state.getData(), (int) state.getSize());

    for (auto i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ (destination->getParameters()[i]->getValue(), source->getParameters()[i]->getValue())
            << source->getParameters()[i]->getName (100);

    EXPECT_EQ (parameterNamed (*destination, "Banda 31Hz")->getCurrentValueAsText(), "+12 dB");
    EXPECT_EQ (parameterNamed (*destination, "Banda 1kHz")->getCurrentValueAsText(), "-4 dB");
}
