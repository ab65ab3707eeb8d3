#pragma once

#include "ProductTexts.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace quorvane
{
/** Sets up the header's four text buttons of an editor, one after the other as
    every editor does: "Donate" opens the donation page, "?" the plug-in's help,
    "Save Preset" and "Load Preset" run the editor's own preset actions. The
    buttons keep JUCE's default look.
*/
void setUpHeaderButtons (juce::Component& editor,
                         juce::TextButton& donateButton,
                         juce::TextButton& helpButton,
                         juce::TextButton& savePresetButton,
                         juce::TextButton& loadPresetButton,
                         const ProductTexts& texts,
                         std::function<void()> savePreset,
                         std::function<void()> loadPreset);

/** The font of the editors' painted texts: "Helvetica" at a height and style. */
juce::Font helveticaFont (float height, int styleFlags);
} // namespace quorvane
