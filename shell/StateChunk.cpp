#include "StateChunk.h"

namespace quorvane
{
void writeStateChunk (juce::AudioProcessorValueTreeState& apvts, juce::MemoryBlock& destination)
{
    const auto state = apvts.copyState();

    if (const auto xml = state.createXml())
        juce::AudioProcessor::copyXmlToBinary (*xml, destination);
}

void readStateChunk (juce::AudioProcessorValueTreeState& apvts, const void* data, int sizeInBytes)
{
    if (data == nullptr)
        return;

    const auto xml = juce::AudioProcessor::getXmlFromBinary (data, sizeInBytes);

    if (xml != nullptr && xml->hasTagName (apvts.state.getType()))
        apvts.replaceState (juce::ValueTree::fromXml (*xml));
}
} // namespace quorvane
