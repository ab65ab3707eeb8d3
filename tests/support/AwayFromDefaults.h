#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quorvane::test
{
/** Sets the first `count` parameters away from their defaults: each towards
    the far end of its range, less `spread` times its place in the list, so
    that each takes a value of its own and every choice another choice.
*/
inline void setAwayFromDefaults (const juce::Array<juce::AudioProcessorParameter*>& parameters, int count, float spread)
{
    for (int i = 0; i < count; ++i)
    {
        const auto shift = spread * (float) i / (float) count;
        parameters[i]->setValueNotifyingHost (parameters[i]->getDefaultValue() < 0.5f ? 1.0f - shift : shift);
    }
}
} // namespace quorvane::test
