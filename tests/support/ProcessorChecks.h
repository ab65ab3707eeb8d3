#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

namespace quorvane::test
{
/** One parameter of a layout, as the host and the processor see it. */
struct ParameterRow
{
    const char* id;
    juce::String name;
    juce::StringArray choices; // empty for a float parameter
    float minimum, maximum, interval;
    float defaultValue; // in the parameter's own units
    float normalisedDefault;
};

/** Checks the processor's parameters against the rows, in order: ID, name,
    range, choices and defaults, both as the parameter gives them and as the
    state's raw values hold them.
*/
void expectParameterLayout (juce::AudioProcessorValueTreeState& state, const std::vector<ParameterRow>& rows);

/** Checks the answers that every plug-in of the family gives alike: its name,
    no tail, latency or MIDI, an editor, no bypass parameter of its own, single
    precision only, and one unnamed program whatever a host asks.
*/
void expectFixedAnswers (juce::AudioProcessor& processor, const juce::String& name);
} // namespace quorvane::test
