/*
 * Creates the shared bypass parameter and turns raw choice values into integer indices.
 */
#include "BypassParameter.h"

#include <cmath>

namespace quorvane
{
std::unique_ptr<juce::AudioParameterChoice> createBypassParameter (const juce::StringArray& choices,
                                                                   int defaultIndex)
{
    // The ID, version hint and display name are fixed. Only the choices and the default index vary
    // between callers.
    return std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { bypassParameterId, 0 },
                                                         "Bypass Generale",
                                                         choices,
                                                         defaultIndex);
}

// Clamping before the cast keeps the value inside int's range, since converting an out-of-range
// float to int is undefined. For example, 2.7 gives 2 and -0.5 gives 0.
int truncateChoice (float rawValue) noexcept
{
    // NaN would also make the cast undefined, so it maps to the first choice.
    if (std::isnan (rawValue))
        return 0;

    // Any limit well beyond the largest choice index keeps truncation's meaning.
    return (int) juce::jlimit (-1.0e6f, 1.0e6f, rawValue);
}
} // namespace quorvane
