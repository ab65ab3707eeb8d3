/*
 * Builds the manual, help-text and donation addresses from the build-time hosts and a plug-in's
 * texts, then hands them to the default browser or to an alert box.
 */
#include "HelpAndDonate.h"

#include "BuildSettings.h"

namespace quorvane
{
void showHelp (const juce::String& manualAddress, const juce::String& helpTitle, const juce::String& helpText)
{
    juce::URL (manualAddress).launchInDefaultBrowser();

    // With no associated component and no callback, the box is not tied to any editor window, and
    // closing it triggers nothing.
    const auto options = juce::MessageBoxOptions::makeOptionsOk (juce::MessageBoxIconType::InfoIcon,
                                                                 helpTitle, helpText, "Ok", nullptr);
    juce::AlertWindow::showAsync (options, nullptr);
}

void showHelp (const ProductTexts& texts)
{
    showHelp (manualAddress (texts), juce::String::fromUTF8 (texts.helpTitle), helpText (texts));
}

void openDonationPage()
{
    juce::URL (donationAddress()).launchInDefaultBrowser();
}

juce::String manualAddress (const ProductTexts& texts)
{
    return "https://" + BuildSettings::makerWebHost() + juce::String::fromUTF8 (texts.manualPath);
}

juce::String helpText (const ProductTexts& texts)
{
    // Mireth's first part ends in "per ", so the web address follows that space directly.
    return juce::String::fromUTF8 (texts.helpTextBefore) + BuildSettings::makerWebAddress()
         + juce::String::fromUTF8 (texts.helpTextAfter);
}

juce::String donationAddress()
{
    return "https://" + BuildSettings::donationHost() + "/quorvane";
}
} // namespace quorvane
