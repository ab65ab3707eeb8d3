/*
 * Wraps the parameter tree in JUCE's binary XML chunk for the host. On the way back it checks the
 * chunk's header itself, then parses the text as untrusted XML.
 */
#include "StateChunk.h"

#include "ParameterTree.h"
#include "UntrustedXml.h"

namespace quorvane
{
namespace
{
    constexpr juce::uint32 chunkMagic = 0x21324356; // "VC2!"

    // JUCE's AudioProcessor::getXmlFromBinary, reading the text as untrusted.
    juce::ValueTree treeFromChunk (const void* data, int sizeInBytes)
    {
        // The header is 8 bytes, a magic word then the text length, so a chunk of 8 bytes or fewer
        // holds no text.
        if (data == nullptr || sizeInBytes <= 8 || juce::ByteOrder::littleEndianInt (data) != chunkMagic)
            return {};

        const auto textLength = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));

        // A length with its top bit set is negative after the cast, so it is refused here too.
        if (textLength <= 0)
            return {};

        // The length is clamped to the bytes present: a 100-byte chunk claiming 500 passes 92
        // bytes on.
        return parseUntrustedXml (static_cast<const char*> (data) + 8, (size_t) juce::jmin (sizeInBytes - 8, textLength));
    }
} // namespace

void writeStateChunk (juce::AudioProcessorValueTreeState& apvts, juce::MemoryBlock& destination)
{
    const auto state = apvts.copyState();

    if (const auto xml = state.createXml())
        juce::AudioProcessor::copyXmlToBinary (*xml, destination);
}

void readStateChunk (juce::AudioProcessorValueTreeState& apvts, const void* data, int sizeInBytes)
{
    replaceParameterTree (apvts, treeFromChunk (data, sizeInBytes));
}
} // namespace quorvane
