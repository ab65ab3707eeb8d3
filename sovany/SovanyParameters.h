#pragma once

#include <juce_core/juce_core.h>

namespace sovany
{
/** Number of bands, 31 Hz to 16 kHz in octave steps. */
inline constexpr int numBands = 10;

/** The band parameter IDs, "BAND_0" to "BAND_9". */
juce::String bandParameterId (int band);

namespace ids
{
inline constexpr const char* drive = "DRIVE";
} // namespace ids
} // namespace sovany
