#pragma once

namespace quorvane
{
/** The texts that one plug-in hands to the shell's presets, help and donate
    actions. Every field is UTF-8.
*/
struct ProductTexts
{
    const char* presetFolderName; // inside "quorvane" in the user's application-data folder
    const char* saveDialogTitle;
    const char* loadDialogTitle;

    const char* manualPath;       // on the maker's web host, starting with "/"
    const char* helpTitle;
    const char* helpTextBefore;   // the help text is this, the maker's web address,
    const char* helpTextAfter;    // then this
};
} // namespace quorvane
