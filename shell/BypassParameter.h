#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quorvane
{
/** ID of the global bypass parameter, the first parameter of every layout. */
inline constexpr const char* bypassParameterId = "BYPASS_GLOBAL";

/** Creates the global bypass choice parameter "Bypass Generale". Every layout
    calls it first, with the choices "Attivo", "Bypass" and default index 0.
*/
std::unique_ptr<juce::AudioParameterChoice> createBypassParameter (const juce::StringArray& choices,
                                                                   int defaultIndex);

/** A two-choice parameter's raw value counts as on above this. */
inline constexpr float switchOnThreshold = 0.5f;

/** Turns a choice parameter's raw value into an integer by truncation toward
    zero, safely for any float (out-of-range values saturate, NaN gives 0).
*/
int truncateChoice (float rawValue) noexcept;
} // namespace quorvane
