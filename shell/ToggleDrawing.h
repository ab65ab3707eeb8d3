#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quorvane
{
/** The colours and sizes in which one plug-in draws its toggle buttons. */
struct ToggleStyle
{
    juce::Colour onColour;
    juce::Colour offColour;
    float cornerSize;
    juce::Colour outlineColour;
    float outlineThickness;
    float fontHeight;
};

/** The toggle button that all three looks draw alike: a rounded box at the
    left, lit in the on colour while the button is on, then the button's text in
    white bold "Helvetica", left-aligned and shortened with an ellipsis. The
    highlight and pressed flags, the enabled state and the button's own colours
    play no part.
*/
void drawToggle (juce::Graphics& g, const juce::ToggleButton& button, const ToggleStyle& style);
} // namespace quorvane
