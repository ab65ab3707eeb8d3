#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quorvane::test
{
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
