#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quorvane::test
{
/** JUCE's own file chooser dialog on the desktop, or null. */
juce::FileChooserDialogBox* findFileDialog();

/** Waits for JUCE's own file chooser dialog, checks its title and the folder
    it shows, and types a file name into it. False, with a test failure, when
    no dialog opens.
*/
bool fillInFileDialog (const juce::String& title, const juce::File& folder, const juce::String& fileName);

/** Clicks the open dialog's button with this text ("Save", "Open") and checks
    that the dialog goes.
*/
void confirmFileDialog (const juce::String& buttonText);
} // namespace quorvane::test
