/*
 * Hosts the built plug-ins through JUCE's VST3 format: it chooses which bundle to load, describes
 * and instantiates it, builds bus layouts and runs the system message queue by hand.
 */
#include "PluginHost.h"

#include <gtest/gtest.h>

namespace juce::detail
{
// JUCE's own message dispatch on Linux, behind MessageManager's loops.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce::detail

namespace quorvane::test
{
juce::String bundleToTest (const juce::String& builtBundle)
{
    // Only the built bundle's file name is kept. For example, a build's X.vst3, with the variable
    // naming folder F, gives F/X.vst3.
    const auto folder = juce::SystemStats::getEnvironmentVariable ("QUORVANE_TEST_BUNDLES", {});

    if (folder.isEmpty())
        return builtBundle;

    return juce::File (folder).getChildFile (juce::File (builtBundle).getFileName()).getFullPathName();
}

juce::PluginDescription describePlugin (const juce::String& bundlePath)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, bundlePath);

    if (descriptions.isEmpty())
    {
        ADD_FAILURE() << "no plug-in found in " << bundlePath;
        return {};
    }

    // Only the first of the factory's descriptions is used.
    return *descriptions.getFirst();
}

std::unique_ptr<juce::AudioPluginInstance> loadPlugin (const juce::String& bundlePath, double sampleRate, int blockSize)
{
    const auto description = describePlugin (bundlePath);

    // An empty description means describePlugin has already recorded the failure, so none is added
    // here.
    if (description.fileOrIdentifier.isEmpty())
        return {};

    juce::VST3PluginFormat format;
    juce::String error;
    auto instance = format.createInstanceFromDescription (description, sampleRate, blockSize, error);

    if (instance == nullptr)
        ADD_FAILURE() << "could not load " << bundlePath << ": " << error;

    return instance;
}

juce::AudioProcessor::BusesLayout layoutOf (const juce::AudioChannelSet& input, const juce::AudioChannelSet& output)
{
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (input);
    layout.outputBuses.add (output);
    return layout;
}

void pumpMessages (int milliseconds)
{
    // Plug-ins run without JUCE's modal loops (a help box must not block), so
    // the tests dispatch the system queue themselves instead of
    // MessageManager::runDispatchLoopUntil.
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;

    // When the queue has nothing pending, a 1 ms sleep keeps the loop from spinning until the
    // deadline.
    while (juce::Time::getMillisecondCounter() < end)
        if (! juce::detail::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
}
} // namespace quorvane::test
