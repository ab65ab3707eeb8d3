/*
 * Parameter IDs shared by the layout, the processor and the editor; stored parameter state is
 * keyed by these strings, so renaming one changes which saved state it matches.
 */
#pragma once

namespace caldra::ids
{
// Caldra's parameter IDs, in host order after BYPASS_GLOBAL.
inline constexpr const char* filterActive = "FILTER_ACTIVE";
inline constexpr const char* lfFreq = "LF_FREQ";
inline constexpr const char* lfGain = "LF_GAIN";
inline constexpr const char* mfFreq = "MF_FREQ";
inline constexpr const char* mfGain = "MF_GAIN";
inline constexpr const char* hfMode = "HF_MODE";
inline constexpr const char* hfFreq = "HF_FREQ";
inline constexpr const char* hfGain = "HF_GAIN";
inline constexpr const char* drive = "DRIVE";
} // namespace caldra::ids
