#pragma once

#include "TestEnvironment.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quorvane::test
{
/** While it lives, JUCE finds none of the desktop's dialog programs (zenity,
    kdialog) and shows its own file dialog, whatever the machine has installed.
    JUCE looks for them once per process, at its first file dialog, so this has
    to be in place by then; a test failure says when it came too late.
*/
class JuceFileDialogsOnly
{
public:
    JuceFileDialogsOnly();

private:
    TemporaryFolder programs;
    ScopedEnvironmentVariable path;

    JUCE_DECLARE_NON_COPYABLE (JuceFileDialogsOnly)
};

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
