#pragma once

#include "ProductTexts.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quorvane
{
/** Opens the manual in the default browser, then shows the help text in an
    information box with one "Ok" button. Returns at once; a browser that
    can't be started changes nothing but the opening of the manual.
*/
void showHelp (const juce::String& manualAddress, const juce::String& helpTitle, const juce::String& helpText);

/** showHelp with one plug-in's texts. */
void showHelp (const ProductTexts& texts);

/** Opens the maker's donation page in the default browser. */
void openDonationPage();

/** "https://", the maker's web host, then the plug-in's manual path. */
juce::String manualAddress (const ProductTexts& texts);

/** The help text: its first part, the maker's web address, its second part. */
juce::String helpText (const ProductTexts& texts);

/** "https://", the donation host, then "/quorvane". */
juce::String donationAddress();
} // namespace quorvane
