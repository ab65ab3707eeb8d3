#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quorvane
{
/** Writes the parameter tree as the processor's state chunk: JUCE's binary XML
    wrapper ("VC2!", a 32-bit length, single-line UTF-8 XML, a zero byte).
*/
void writeStateChunk (juce::AudioProcessorValueTreeState& apvts, juce::MemoryBlock& destination);

/** Applies a state chunk to the parameter tree. A chunk that is too short, has
    the wrong magic or length, whose text does not parse (see
    parseUntrustedXml) or is not a parameter tree (see replaceParameterTree) is
    ignored and changes nothing.
*/
void readStateChunk (juce::AudioProcessorValueTreeState& apvts, const void* data, int sizeInBytes);
} // namespace quorvane
