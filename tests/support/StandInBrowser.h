#pragma once

#include "TestEnvironment.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quorvane::test
{
/** Stands in for the desktop's browser while it lives. On Linux JUCE hands an
    address to "xdg-open" (then other browsers) found on the PATH; this puts an
    "xdg-open" first on the PATH that records each address it is given.
*/
class StandInBrowser
{
public:
    StandInBrowser();

    /** The addresses given so far, in order. */
    juce::StringArray addressesOpened() const;

    /** Runs the message loop until at least `count` addresses have come, or
        the time is up, and returns all that came.
    */
    juce::StringArray waitForAddresses (int count) const;

    /** Forgets the addresses given so far. */
    void forgetAddresses() const;

private:
    TemporaryFolder programs;
    juce::File log;
    ScopedEnvironmentVariable path;

    JUCE_DECLARE_NON_COPYABLE (StandInBrowser)
};

/** With a stand-in browser, clicks an editor's donate button and then its help
    button: donate opens the donation page and shows nothing; help opens the
    manual and shows a help box with this title and one "Ok" button, which
    closes it.
*/
void expectHelpAndDonateButtons (juce::Button& donate, juce::Button& help, const juce::String& donationAddress,
                                 const juce::String& manualAddress, const juce::String& helpTitle);
} // namespace quorvane::test
