#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quorvane
{
/** A choice parameter with a plain string ID (version hint 0) and JUCE's
    default attributes, as every layout of the three plug-ins builds them.
*/
inline std::unique_ptr<juce::AudioParameterChoice> makeChoiceParameter (const char* id,
                                                                        const juce::String& name,
                                                                        const juce::StringArray& choices,
                                                                        int defaultIndex)
{
    return std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { id, 0 }, name, choices, defaultIndex);
}

/** A float parameter with a plain string ID (version hint 0) and JUCE's
    default attributes.
*/
inline std::unique_ptr<juce::AudioParameterFloat> makeFloatParameter (const char* id,
                                                                      const juce::String& name,
                                                                      juce::NormalisableRange<float> range,
                                                                      float defaultValue)
{
    return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, 0 }, name, range, defaultValue);
}

/** DRIVE, the last parameter of every layout: 0 to 100, default 0, built from
    its minimum, maximum and default so that JUCE gives it steps of 0.01.
*/
inline std::unique_ptr<juce::AudioParameterFloat> makeDriveParameter (const juce::String& name)
{
    return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "DRIVE", 0 }, name, 0.0f, 100.0f, 0.0f);
}
} // namespace quorvane
