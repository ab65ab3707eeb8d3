#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quorvane
{
/** Makes a state chunk's or preset's tree the processor's parameter tree, if
    it has the shape of one: its type is the tree's type in any letter case,
    its children have no children of their own, and every "value" it holds is
    a plain decimal number (such as "-8.0" or "1.5e-06") that is finite and
    within a float's range. JUCE reads such a value without surprises; other
    texts ("nan", "inf", "1e9999999999", "6 dB") it would read as a value the
    parameter should not see, or with undefined behaviour. Anything else (an
    invalid tree included) changes nothing.
*/
void replaceParameterTree (juce::AudioProcessorValueTreeState& apvts, const juce::ValueTree& tree);
} // namespace quorvane
