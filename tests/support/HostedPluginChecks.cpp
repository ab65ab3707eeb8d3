/*
 * Checks on a plug-in loaded from its bundle through JUCE's hosting: finding parameters, loading
 * in stereo, the factory's description, bus layouts, bypass, restoring state into a new instance,
 * and feeding damaged state. Throughout, the wrapper's bypass is taken to be the last parameter,
 * so the plug-in's own parameters are all but the last. Damaged state goes in through
 * hostStateWithComponentState, which packs bytes as JUCE's VST3 host keeps them, so the plug-in
 * receives exactly the crafted component state. The own parameters are then compared with their
 * values from before.
 */
#include "HostedPluginChecks.h"

#include "AudioMeasurement.h"
#include "AwayFromDefaults.h"
#include "HostileDocuments.h"
#include "PluginHost.h"
#include "SignalChecks.h"

#include <gtest/gtest.h>

namespace quorvane::test
{
juce::AudioProcessorParameter* parameterNamed (juce::AudioPluginInstance& plugin, const juce::String& name)
{
    // Names are asked for at up to 100 characters; the first parameter that matches wins.
    for (auto* parameter : plugin.getParameters())
        if (parameter->getName (100) == name)
            return parameter;

    ADD_FAILURE() << "no parameter " << name;
    return nullptr;
}

std::unique_ptr<juce::AudioPluginInstance> loadStereoPlugin (const juce::String& bundlePath, double sampleRate, int blockSize)
{
    auto plugin = loadPlugin (bundlePath, sampleRate, blockSize);

    if (plugin == nullptr)
        return {};

    // The layout is set before prepareToPlay, so the plug-in is prepared for the channel counts it
    // will see; a refused layout returns null.
    if (! plugin->setBusesLayout (layoutOf (juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo())))
    {
        ADD_FAILURE() << "no stereo layout for " << bundlePath;
        return {};
    }

    plugin->prepareToPlay (sampleRate, blockSize);
    return plugin;
}

void expectDescribedAs (const juce::String& bundlePath, const juce::String& name)
{
    const auto description = describePlugin (bundlePath);
    EXPECT_EQ (description.name, name);
    EXPECT_EQ (description.manufacturerName, "QUORVANE");
    EXPECT_EQ (description.version, "1.0.0");
    EXPECT_EQ (description.pluginFormatName, "VST3");
    EXPECT_EQ (description.category, "Fx|EQ");
    EXPECT_FALSE (description.isInstrument);
}

void expectParametersThenWrapperBypass (juce::AudioPluginInstance& plugin, const juce::StringArray& names)
{
    juce::StringArray listed;
    for (auto* parameter : plugin.getParameters())
        listed.add (parameter->getName (100));

    auto expected = names;
    expected.add ("Bypass");
    EXPECT_EQ (listed, expected);
    // The entry right after the given names must be the very object that the instance reports as
    // its bypass parameter.
    EXPECT_EQ (plugin.getParameters()[names.size()], plugin.getBypassParameter());
}

void expectMonoAndStereoOnly (juce::AudioPluginInstance& plugin)
{
    const auto mono = juce::AudioChannelSet::mono(), stereo = juce::AudioChannelSet::stereo();
    const auto surround = juce::AudioChannelSet::create5point1();

    // The first configuration, mono, is the wrapper's default.
    EXPECT_EQ (plugin.getBusesLayout(), layoutOf (mono, mono));
    EXPECT_TRUE (plugin.checkBusesLayoutSupported (layoutOf (mono, mono)));
    EXPECT_TRUE (plugin.checkBusesLayoutSupported (layoutOf (stereo, stereo)));
    EXPECT_FALSE (plugin.checkBusesLayoutSupported (layoutOf (mono, stereo)));
    EXPECT_FALSE (plugin.checkBusesLayoutSupported (layoutOf (stereo, mono)));
    EXPECT_FALSE (plugin.checkBusesLayoutSupported (layoutOf (surround, surround)));
}

void expectGlobalBypassLeavesAudio (juce::AudioPluginInstance& plugin)
{
    // Found by name because it is not the wrapper's "Bypass", which the host would otherwise treat
    // as its bypass.
    auto* bypass = parameterNamed (plugin, "Bypass Generale");
    ASSERT_NE (bypass, nullptr);
    bypass->setValueNotifyingHost (1.0f);
    EXPECT_EQ (bypass->getCurrentValueAsText(), "Bypass");

    // makeNoise is deterministic for a given seed, so a second call with the same arguments gives
    // the untouched reference.
    auto buffer = makeNoise (2, 512);
    process (plugin, buffer);
    expectSameSamples (buffer, makeNoise (2, 512), "bypassed by the host");
}

namespace
{
    // JUCE's VST3 host keeps the component's state base64-encoded in an XML
    // element, which its setStateInformation hands to IComponent::setState.
    juce::MemoryBlock hostStateWithComponentState (const juce::MemoryBlock& componentState)
    {
        juce::XmlElement state ("VST3PluginState");
        state.createNewChildElement ("IComponent")->addTextElement (componentState.toBase64Encoding());

        juce::MemoryBlock block;
        // copyXmlToBinary wraps the XML in the binary form that AudioProcessor::getXmlFromBinary
        // reads back.
        juce::AudioProcessor::copyXmlToBinary (state, block);
        return block;
    }

    // The plug-in's own parameters: all but the wrapper's bypass, which is last.
    std::vector<float> ownParameterValues (juce::AudioPluginInstance& plugin)
    {
        std::vector<float> values;
        const auto& parameters = plugin.getParameters();

        for (int i = 0; i < parameters.size() - 1; ++i)
            values.push_back (parameters[i]->getValue());

        return values;
    }
    // A tree as JUCE's binary ValueTree format writes it, by hand: its type,
    // how many properties, none written, and how many children.
    void writeTreeHead (juce::MemoryOutputStream& out, const char* type, int numProperties, int numChildren)
    {
        // writeString writes the type as UTF-8 with a terminating zero, the form ValueTree's
        // reader takes a type in.
        out.writeString (type);
        out.writeCompressedInt (numProperties);
        out.writeCompressedInt (numChildren);
    }

    // JUCE's VST3 wrapper ends the state with its own data (the host's
    // bypass), that data's size and "JUCEPrivateData". As the wrapper writes
    // it, it restores the host's bypass; a size beyond the state, or anything
    // else in its place, must change nothing.
    void expectDamagedWrapperDataIgnored (juce::AudioPluginInstance& plugin, const std::vector<float>& before)
    {
        auto* hostBypass = plugin.getParameters().getLast();
        // A control comes first: a state saved with the host's bypass on must bring it back, or
        // the later checks that it stays off would prove nothing.
        hostBypass->setValueNotifyingHost (1.0f);
        juce::MemoryBlock bypassed;
        plugin.getStateInformation (bypassed);
        hostBypass->setValueNotifyingHost (0.0f);
        plugin.setStateInformation (bypassed.getData(), (int) bypassed.getSize());
        EXPECT_EQ (hostBypass->getValue(), 1.0f) << "the host's bypass, from the wrapper's own data";
        hostBypass->setValueNotifyingHost (0.0f);

        struct WrapperData
        {
            std::string what;
            juce::MemoryBlock data;
            std::optional<juce::uint64> claimedSize;
        };

        std::vector<WrapperData> cases;

        // These are claimed sizes with no data. Written as int64, 1 << 63 becomes the most
        // negative value, and ~99, that is 2^64 - 100, becomes -100. So sizes far past the state
        // and negative sizes are both tried.
        for (const auto claimed : { (juce::uint64) 1, (juce::uint64) 100, (juce::uint64) 100000, (juce::uint64) 100000000,
                                    (juce::uint64) 1 << 63, ~(juce::uint64) 99 })
            cases.push_back ({ "a size of " + std::to_string (claimed) + " bytes, with none there", {}, claimed });

        {
            juce::MemoryOutputStream nested;

            // Each head claims one child and no properties, so a reader that follows them would go
            // 300000 levels deep.
            for (int i = 0; i < 300000; ++i)
                writeTreeHead (nested, "a", 0, 1);

            cases.push_back ({ "300000 nested trees", nested.getMemoryBlock(), {} });
        }

        // Counts of 0x7fffffff (2147483647) properties or children, with nothing after them to
        // read.
        for (const auto& [numProperties, numChildren] : { std::pair { 0x7fffffff, 0 }, std::pair { 0, 0x7fffffff } })
        {
            juce::MemoryOutputStream counts;
            writeTreeHead (counts, "JUCEPrivateData", numProperties, numChildren);
            cases.push_back ({ "a tree claiming " + std::to_string (numProperties) + " properties and "
                                   + std::to_string (numChildren) + " children",
                               counts.getMemoryBlock(), {} });
        }

        {
            // A well-formed tree with the bypass on but one property more than the wrapper writes;
            // the host's bypass must still stay off.
            juce::ValueTree more ("JUCEPrivateData");
            more.setProperty ("Bypass", true, nullptr);
            more.setProperty ("More", 1, nullptr);
            juce::MemoryOutputStream out;
            more.writeToStream (out);
            cases.push_back ({ "the bypass on, and one more property", out.getMemoryBlock(), {} });
        }

        for (const auto& c : cases)
        {
            // Laid out as the state's end described above: eight zero bytes, the wrapper data, its
            // real or claimed size as a 64-bit value, then the marker text.
            juce::MemoryOutputStream componentState;
            componentState.writeInt64 (0);
            componentState << c.data;
            componentState.writeInt64 ((juce::int64) c.claimedSize.value_or (c.data.getSize()));
            componentState << "JUCEPrivateData";

            const auto state = hostStateWithComponentState (componentState.getMemoryBlock());
            plugin.setStateInformation (state.getData(), (int) state.getSize());
            EXPECT_EQ (ownParameterValues (plugin), before) << c.what;
            EXPECT_EQ (hostBypass->getValue(), 0.0f) << c.what;
        }
    }
} // namespace

void expectHostileStateChunksHandled (juce::AudioPluginInstance& plugin)
{
    const auto& parameters = plugin.getParameters();
    const auto numOwn = parameters.size() - 1;

    std::vector<float> defaults;

    for (int i = 0; i < numOwn; ++i)
        defaults.push_back (parameters[i]->getDefaultValue());

    // With spread 0.2 and, say, five own parameters, the third (i = 2) gets shift 0.2 * 2 / 5 =
    // 0.08, so 0.92 if its default is below 0.5, else 0.08.
    setAwayFromDefaults (parameters, numOwn, 0.2f);

    // Restored once, so that the values are those the plug-in keeps (its steps).
    juce::MemoryBlock awayFromDefaults;
    plugin.getStateInformation (awayFromDefaults);
    plugin.setStateInformation (awayFromDefaults.getData(), (int) awayFromDefaults.getSize());
    const auto before = ownParameterValues (plugin);

    // Every own parameter must differ from its default, or a document that resets it could not be
    // told from one that changes nothing; ASSERT ends the check here if one does not.
    for (int i = 0; i < numOwn; ++i)
        ASSERT_NE (before[(size_t) i], defaults[(size_t) i]) << parameters[i]->getName (100);

    for (const auto& document : hostileDocuments())
    {
        // Back to the same state before each document, so what one document does cannot carry over
        // into the next.
        plugin.setStateInformation (awayFromDefaults.getData(), (int) awayFromDefaults.getSize());

        const auto state = hostStateWithComponentState (chunkHolding (document.text, document.lengthField));
        plugin.setStateInformation (state.getData(), (int) state.getSize());

        auto expected = before;

        if (document.asChunk.installs)
        {
            expected = defaults;
            // DRIVE is the last own parameter, and its normalised value is expected to be drive /
            // 100, so a document's 5.0 expects 0.05 and 0.0 expects 0.
            expected.back() = document.asChunk.drive / 100.0f;
        }

        EXPECT_EQ (ownParameterValues (plugin), expected) << document.what;
    }

    // Reset so that the wrapper-data checks start from the values in `before`.
    plugin.setStateInformation (awayFromDefaults.getData(), (int) awayFromDefaults.getSize());
    expectDamagedWrapperDataIgnored (plugin, before);
}

std::unique_ptr<juce::AudioPluginInstance> restoreIntoNewInstance (juce::AudioPluginInstance& source,
                                                                   const juce::String& bundlePath)
{
    juce::MemoryBlock state;
    // The state is taken before the new instance loads, as when a host saves a project and reopens
    // it.
    source.getStateInformation (state);

    auto destination = loadPlugin (bundlePath);

    if (destination == nullptr)
        return {};

    destination->setStateInformation (state.getData(), (int) state.getSize());

    // The last parameter is the wrapper's bypass, which the state leaves alone.
    for (auto i = 0; i < source.getParameters().size() - 1; ++i)
    {
        const auto* original = source.getParameters()[i];
        const auto* restored = destination->getParameters()[i];
        // Value and text are both compared, so a value that restores but displays differently also
        // fails.
        EXPECT_FLOAT_EQ (restored->getValue(), original->getValue()) << original->getName (100);
        EXPECT_EQ (restored->getCurrentValueAsText(), original->getCurrentValueAsText()) << original->getName (100);
    }

    return destination;
}
} // namespace quorvane::test
