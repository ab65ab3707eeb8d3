/*
 * Records the addresses an editor asks the desktop to open, by putting a recording xdg-open script
 * first on the PATH. It also checks an editor's donate and help buttons with it.
 */
#include "StandInBrowser.h"

#include "EditorTesting.h"
#include "PluginHost.h"

#include <gtest/gtest.h>

namespace quorvane::test
{
// programs is declared first, so its folder exists before log and path are built from it.
StandInBrowser::StandInBrowser()
    : log (programs / "browser.log"),
      path ("PATH", pathStartingWith (programs.get()))
{
    // printf '%s\n' writes the address as data, never as a format, and >> appends one line per
    // call, creating the log on first use.
    writeScript (programs / "xdg-open", "printf '%s\\n' \"$1\" >> '" + log.getFullPathName() + "'\n");
}

juce::StringArray StandInBrowser::addressesOpened() const
{
    juce::StringArray lines;
    log.readLines (lines);
    // Drops empty lines, such as the one after the final newline.
    lines.removeEmptyStrings();
    return lines;
}

juce::StringArray StandInBrowser::waitForAddresses (int count) const
{
    pumpUntil ([this, count] { return addressesOpened().size() >= count; });
    return addressesOpened();
}

void StandInBrowser::forgetAddresses() const
{
    // The script's >> creates the log again when the next address comes.
    log.deleteFile();
}

void expectHelpAndDonateButtons (juce::Button& donate, juce::Button& help, const juce::String& donationAddress,
                                 const juce::String& manualAddress, const juce::String& helpTitle)
{
    const StandInBrowser browser;

    donate.triggerClick();
    auto addresses = browser.waitForAddresses (1);
    ASSERT_EQ (addresses.size(), 1);
    EXPECT_EQ (addresses[0], donationAddress);
    EXPECT_EQ (findOnScreen<juce::AlertWindow>(), nullptr) << "donate shows nothing";

    help.triggerClick();
    // The count is cumulative, so the second address is the help button's.
    addresses = browser.waitForAddresses (2);
    ASSERT_EQ (addresses.size(), 2);
    EXPECT_EQ (addresses[1], manualAddress);

    ASSERT_TRUE (pumpUntil ([] { return findOnScreen<juce::AlertWindow>() != nullptr; })) << "no help box";
    auto* box = findOnScreen<juce::AlertWindow>();
    EXPECT_EQ (box->getName(), helpTitle);
    ASSERT_EQ (box->getNumButtons(), 1);
    EXPECT_EQ (box->getButton (0)->getButtonText(), "Ok");

    box->getButton (0)->triggerClick();
    // The browser goes out of scope after this, which restores the previous PATH.
    EXPECT_TRUE (pumpUntil ([] { return findOnScreen<juce::AlertWindow>() == nullptr; })) << "the help box closes";
}
} // namespace quorvane::test
