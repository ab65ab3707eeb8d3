#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quorvane
{
/** Writes the parameter tree as the processor's state chunk: JUCE's binary XML
    wrapper ("VC2!", a 32-bit length, single-line UTF-8 XML, a zero byte).
*/
void writeStateChunk (juce::AudioProcessorValueTreeState& apvts, juce::MemoryBlock& destination);

/** Applies a state chunk to the parameter tree. A chunk that is too short, has
    the wrong magic or length, does not parse, whose root is not the tree's
    type, or that holds a value that is not a finite number is ignored and
    changes nothing.
*/
void readStateChunk (juce::AudioProcessorValueTreeState& apvts, const void* data, int sizeInBytes);
} // namespace quorvane
