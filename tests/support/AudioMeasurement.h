#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>

namespace quorvane::test
{
/** Processes one block in place. */
using BlockProcessor = std::function<void (juce::AudioBuffer<float>&)>;

/** Feeds a sine of the given frequency through `process` on every channel, in
    blocks, long enough for the filters to settle, and returns the gain in dB
    of the steady-state output against the input (RMS over whole periods).
*/
double measureGainDb (const BlockProcessor& process, double sampleRate, double frequency,
                      int numChannels = 2, int blockSize = 512, double amplitude = 0.1);

/** Runs one block through a processor (or a hosted plug-in) as the wrapper
    would: with an empty MIDI buffer.
*/
void process (juce::AudioProcessor& processor, juce::AudioBuffer<float>& buffer);

/** Runs a processor's processBlock as the wrapper would: one empty MIDI buffer. */
BlockProcessor processorBlocks (juce::AudioProcessor& processor);

/** Prepares a processor for a sample rate, block size and channel count
    (mono and stereo both take one bus of that width in and out).
*/
void prepareProcessor (juce::AudioProcessor& processor, double sampleRate, int blockSize, int numChannels = 2);

/** Sets a parameter of the processor to a value in its own units. */
void setParameter (juce::AudioProcessor& processor, const juce::String& parameterId, float value);

/** True when every sample of the buffer is finite. */
bool allFinite (const juce::AudioBuffer<float>& buffer);

/** A buffer of deterministic noise in [-amplitude, amplitude]. */
juce::AudioBuffer<float> makeNoise (int numChannels, int numSamples, float amplitude = 0.5f, int seed = 1);
} // namespace quorvane::test
