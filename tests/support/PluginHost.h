#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quorvane::test
{
/** The bundle that the hosted tests load: the build's, or, when the
    environment's QUORVANE_TEST_BUNDLES names a folder (such as ~/.vst3, where
    the bundles are installed), the bundle of the same name in that folder.
*/
juce::String bundleToTest (const juce::String& builtBundle);

/** Loads a built plug-in bundle through JUCE's own VST3 hosting, as a host
    would: the description from the bundle's factory, then an instance.
    Returns null (and records a test failure) when the bundle doesn't load.
*/
std::unique_ptr<juce::AudioPluginInstance> loadPlugin (const juce::String& bundlePath,
                                                       double sampleRate = 48000.0,
                                                       int blockSize = 512);

/** The description the bundle's factory gives, or an empty one. */
juce::PluginDescription describePlugin (const juce::String& bundlePath);

/** One main bus in and one out. */
juce::AudioProcessor::BusesLayout layoutOf (const juce::AudioChannelSet& input, const juce::AudioChannelSet& output);

/** Runs the message loop for a while, so that asynchronous work gets done. */
void pumpMessages (int milliseconds);
} // namespace quorvane::test
