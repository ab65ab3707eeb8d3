#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quorvane
{
/** Makes a parsed state chunk or preset the processor's parameter tree, if it
    is one: its root tag is the tree's type in any letter case, and every value
    it holds is a finite number. JUCE would hand a "nan" or "inf" value to its
    parameter as it stands, and the filters would then put out NaN for good.
    Anything else (null included) changes nothing.
*/
void replaceParameterTree (juce::AudioProcessorValueTreeState& apvts, const juce::XmlElement* xml);
} // namespace quorvane
