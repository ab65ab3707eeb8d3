/*
 * Drives the help and donate actions and checks what appears on screen and in the browser. Help
 * must open the product's manual and then show a modal info box with the product's title and text,
 * closed by a single Ok button. Donate must open the donation page and put nothing on the desktop.
 * The fixture's destructor fails any test that leaves a component on the desktop. The last test
 * empties PATH so the browser can't start, and help must still show its box.
 */
#include <caldra/CaldraTexts.h>
#include <mireth/MirethTexts.h>
#include <shell/HelpAndDonate.h>
#include <sovany/SovanyTexts.h>
#include <support/EditorTesting.h>
#include <support/PluginHost.h>
#include <support/StandInBrowser.h>

#include <gtest/gtest.h>

using namespace quorvane::test;

namespace
{
const juce::String makerWebAddress (QUORVANE_TEST_MAKER_WEB_ADDRESS);
const juce::String makerWebHost (QUORVANE_TEST_MAKER_WEB_HOST);
const juce::String donationHost (QUORVANE_TEST_DONATION_HOST);

// One product's expected help. The message is textBefore, then the maker's web address, then
// textAfter.
struct Help
{
    const quorvane::ProductTexts& texts;
    const char* manualPath;
    const char* title;
    const char* textBefore;
    const char* textAfter;
};

const Help helps[] {
    { caldra::productTexts, "/plugins/downloads/manual_Caldra.pdf", "Caldra Help & Manual",
      "Apertura del manuale ufficiale in corso nel browser...\n\nSviluppato da Ilvo Marant per ",
      "\nI controlli seguono la sintonizzazione analogica hardware discreta." },
    { mireth::productTexts, "/plugins/downloads/Manual_Mireth.pdf", "Mireth Help",
      "Equalizzatore e Filtri Modellati a Modelli Fisici (Console Tavrin R-31).\nSviluppato da Orsina per ",
      "\n\nI selettori esterni a scatti coordinano la frequenza centrale, mentre i potenziometri interni "
      "controllano i guadagni dinamici." },
    { sovany::productTexts, "/plugins/downloads/Manual_Sovany.pdf", "Sovnay Help",
      "Equalizzatore Grafico a 10 Bande Proportional Q (Olsk G-10).\nSviluppato da Orsina per ",
      "\n\nI fader verticali controllano i guadagni ad intervalli di ottava fisso. Il fader da 1 kHz "
      "\xc3\xa8 evidenziato in rosso." },
};

// Shows the help of one plug-in, checks the box, closes it with its button and
// returns the message that it showed.
juce::String showAndCheckHelpBox (const Help& help)
{
    const auto title = juce::String::fromUTF8 (help.title);
    const auto text = juce::String::fromUTF8 (help.textBefore) + makerWebAddress + juce::String::fromUTF8 (help.textAfter);

    quorvane::showHelp (help.texts);
    // The box only appears once queued messages are pumped, so it must not be on screen when
    // showHelp returns.
    EXPECT_EQ (findOnScreen<juce::AlertWindow>(), nullptr) << "not yet on screen when the action returns";

    if (! pumpUntil ([] { return findOnScreen<juce::AlertWindow>() != nullptr; }))
    {
        ADD_FAILURE() << "no help box: " << title;
        return {};
    }

    auto* box = findOnScreen<juce::AlertWindow>();
    // The description is the title, then ". ", then the message, so the text after the first such
    // separator is what the box showed. If the title is absent, this gives an empty string.
    const auto shown = box->getDescription().fromFirstOccurrenceOf (title + ". ", false, false);

    EXPECT_EQ (box->getName(), title);
    EXPECT_EQ (box->getDescription(), title + ". " + text); // the box's accessible title and message
    EXPECT_EQ (box->getAlertType(), juce::MessageBoxIconType::InfoIcon) << title;
    EXPECT_TRUE (box->isOnDesktop() && box->isCurrentlyModal()) << title;
    EXPECT_EQ (box->getNumButtons(), 1) << title;

    if (auto* ok = box->getButton (0))
    {
        EXPECT_EQ (ok->getButtonText(), "Ok") << title;
        ok->triggerClick();
    }

    // Closing is asynchronous too, so the test waits until no alert window remains before
    // returning.
    EXPECT_TRUE (pumpUntil ([] { return findOnScreen<juce::AlertWindow>() == nullptr; })) << title;
    return shown;
}

struct HelpAndDonate : testing::Test
{
    // This runs after every test body, so a window left open fails the test that opened it.
    ~HelpAndDonate() override { EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 0); }
};
} // namespace

TEST_F (HelpAndDonate, HelpOpensTheManualThenShowsTheHelpBox)
{
    const StandInBrowser browser;

    for (const auto& help : helps)
    {
        // The list is cleared for each product, so the single address awaited below must be this
        // product's manual.
        browser.forgetAddresses();
        showAndCheckHelpBox (help);

        const auto manual = "https://" + makerWebHost + help.manualPath;
        EXPECT_EQ (browser.waitForAddresses (1).joinIntoString ("\n"), manual);
    }
}

TEST_F (HelpAndDonate, DonateOpensTheDonationPageAndShowsNothing)
{
    const StandInBrowser browser;
    quorvane::openDonationPage();

    EXPECT_EQ (browser.waitForAddresses (1).joinIntoString ("\n"), "https://" + donationHost + "/quorvane");
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 0);
}

TEST_F (HelpAndDonate, WithoutABrowserHelpStillShowsItsBoxAndDonateNothing)
{
    // A PATH with no program on it: the browser launch fails.
    const TemporaryFolder noPrograms;
    const ScopedEnvironmentVariable path ("PATH", noPrograms.get().getFullPathName());

    juce::StringArray shown;

    for (const auto& help : helps)
        shown.add (showAndCheckHelpBox (help));

    // The third message must keep its non-ASCII letter as one character, which shows the UTF-8
    // bytes of its text were decoded as UTF-8.
    EXPECT_TRUE (shown[2].contains (juce::String::charToString (0xe8) + " evidenziato")) << shown[2];

    quorvane::openDonationPage();
    // Donate has no box to wait for, so the test pumps for a fixed time and then checks that
    // nothing reached the desktop.
    pumpMessages (300);
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 0);
}
