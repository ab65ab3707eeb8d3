/*
 * Drives JUCE's own file chooser in tests. The guard hides the desktop's dialog programs by
 * putting a `which` that always fails first on the PATH. fillInFileDialog waits for the dialog,
 * checks it and types a name. confirmFileDialog clicks a button inside it and checks that the
 * dialog closes.
 */
#include "FileDialogDriving.h"

#include "EditorTesting.h"
#include "PluginHost.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace quorvane::test
{
// JUCE asks `which` for zenity and kdialog; this one, first on the PATH, finds
// neither.
JuceFileDialogsOnly::JuceFileDialogsOnly() : path ("PATH", pathStartingWith (programs.get()))
{
    // Exit status 1 reports every program it is asked about as not found.
    writeScript (programs / "which", "exit 1\n");

    if (juce::FileChooser::isPlatformDialogAvailable())
        ADD_FAILURE() << "JUCE chose the desktop's file dialogs before the test could hide them";
}

juce::FileChooserDialogBox* findFileDialog()
{
    return findOnScreen<juce::FileChooserDialogBox>();
}

bool fillInFileDialog (const juce::String& title, const juce::File& folder, const juce::String& fileName)
{
    // Waits for the browser, then looks for the box around it separately, so each absence fails
    // with its own message.
    if (! pumpUntil ([] { return findOnScreen<juce::FileBrowserComponent>() != nullptr; }))
    {
        ADD_FAILURE() << "no dialog for " << title;
        return false;
    }

    auto* dialog = findFileDialog();
    auto* browser = findOnScreen<juce::FileBrowserComponent>();

    if (dialog == nullptr)
    {
        ADD_FAILURE() << "no dialog box around the browser for " << title;
        return false;
    }

    EXPECT_EQ (dialog->getName(), title);
    EXPECT_EQ (browser->getRoot(), folder) << title;
    browser->setFileName (fileName);
    pumpMessages (50);
    return true;
}

void confirmFileDialog (const juce::String& buttonText)
{
    // Only text buttons inside a file dialog box count, so a button with the same text elsewhere
    // on the desktop is never clicked.
    auto* button = dynamic_cast<juce::Button*> (findOnDesktop ([&buttonText] (juce::Component& c)
    {
        auto* b = dynamic_cast<juce::TextButton*> (&c);
        return b != nullptr && b->getButtonText() == buttonText
               && c.findParentComponentOfClass<juce::FileChooserDialogBox>() != nullptr;
    }));

    ASSERT_NE (button, nullptr) << "no dialog button " << buttonText;
    button->triggerClick();
    pumpMessages (100);
    EXPECT_EQ (findFileDialog(), nullptr) << "the dialog goes after " << buttonText;
}
} // namespace quorvane::test
