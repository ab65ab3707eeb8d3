/*
 * Builds the parameter tree from the layout a product hands in and caches raw parameter values for
 * the audio thread. It routes the host's state chunk through StateChunk. Subclasses call bandSpec
 * from prepareToPlay and clearSurplusOutputsAndCheckBypass at the start of processBlock.
 */
#include "ShellAudioProcessor.h"

#include "BypassParameter.h"
#include "StateChunk.h"

namespace quorvane
{
// bypass is bound through rawParameter, which reads apvts, so apvts must be built first; it is
// declared before bypass, which fixes that order.
ShellAudioProcessor::ShellAudioProcessor (juce::AudioProcessorValueTreeState::ParameterLayout layout)
    : apvts (*this, nullptr, "PARAMETERS", std::move (layout)),
      bypass (rawParameter (bypassParameterId))
{
}

std::atomic<float>& ShellAudioProcessor::rawParameter (const juce::String& parameterId) const
{
    auto* value = apvts.getRawParameterValue (parameterId);
    jassert (value != nullptr); // every ID looked up belongs to the layout
    return *value;
}

juce::dsp::ProcessSpec ShellAudioProcessor::bandSpec (double sampleRate, int maximumExpectedSamplesPerBlock) const
{
    // jmax keeps a negative block size from wrapping when cast to uint32, where -1 would become
    // 4294967295.
    return { sampleRate,
             (juce::uint32) juce::jmax (0, maximumExpectedSamplesPerBlock),
             (juce::uint32) getTotalNumOutputChannels() };
}

bool ShellAudioProcessor::clearSurplusOutputsAndCheckBypass (juce::AudioBuffer<float>& buffer) noexcept
{
    const auto numChannels = buffer.getNumChannels();
    const auto numSamples = buffer.getNumSamples();

    // With one input and two outputs, only channel 1 is cleared; the numChannels check covers a
    // buffer with fewer channels than the bus layout.
    for (auto channel = getTotalNumInputChannels(); channel < getTotalNumOutputChannels(); ++channel)
        if (channel < numChannels)
            buffer.clear (channel, 0, numSamples);

    return bypass.load() > switchOnThreshold;
}

void ShellAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    writeStateChunk (apvts, destData);
}

void ShellAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    readStateChunk (apvts, data, sizeInBytes);
}
} // namespace quorvane
