/*
 * Wires an editor's four header buttons to the shared help and donate actions and to the editor's
 * own preset callbacks, and supplies the painted-text font. The editor must keep the buttons alive
 * as long as their onClick handlers can run.
 */
#include "EditorHeader.h"

#include "HelpAndDonate.h"

namespace quorvane
{
void setUpHeaderButtons (juce::Component& editor,
                         juce::TextButton& donateButton,
                         juce::TextButton& helpButton,
                         juce::TextButton& savePresetButton,
                         juce::TextButton& loadPresetButton,
                         const ProductTexts& texts,
                         std::function<void()> savePreset,
                         std::function<void()> loadPreset)
{
    donateButton.setButtonText ("Donate");
    editor.addAndMakeVisible (donateButton);
    // The lambda captures nothing, so it holds no reference that could outlive the editor.
    donateButton.onClick = [] { openDonationPage(); };

    // The texts are each plug-in's constants, alive for the whole program.
    helpButton.setButtonText ("?");
    editor.addAndMakeVisible (helpButton);
    helpButton.onClick = [&texts] { showHelp (texts); };

    savePresetButton.setButtonText ("Save Preset");
    editor.addAndMakeVisible (savePresetButton);
    // The editor's callback is moved into the button, so the button now owns whatever that
    // callback captures.
    savePresetButton.onClick = std::move (savePreset);

    loadPresetButton.setButtonText ("Load Preset");
    editor.addAndMakeVisible (loadPresetButton);
    loadPresetButton.onClick = std::move (loadPreset);
}

// The face is always "Helvetica". Only the height and the style flags come from the caller.
juce::Font helveticaFont (float height, int styleFlags)
{
    return juce::Font (juce::FontOptions ("Helvetica", height, styleFlags));
}
} // namespace quorvane
