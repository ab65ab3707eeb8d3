/*
 * These string IDs are how the layout, the editor's attachments and saved trees find each
 * parameter. Renaming one stops older saved trees from reaching that parameter.
 */
#pragma once

namespace mireth::ids
{
// Mireth's parameter IDs, in host order after BYPASS_GLOBAL.
inline constexpr const char* hfFreq = "HF_FREQ";
inline constexpr const char* hfGain = "HF_GAIN";
inline constexpr const char* mfFreq = "MF_FREQ";
inline constexpr const char* mfGain = "MF_GAIN";
inline constexpr const char* mfHiQ = "MF_HIQ";
inline constexpr const char* lfFreq = "LF_FREQ";
inline constexpr const char* lfGain = "LF_GAIN";
inline constexpr const char* hipassFreq = "HIPASS_FREQ";
inline constexpr const char* lopassFreq = "LOPASS_FREQ";
inline constexpr const char* drive = "DRIVE";
} // namespace mireth::ids
