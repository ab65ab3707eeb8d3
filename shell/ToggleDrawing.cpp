/*
 * Paints a toggle from a ToggleStyle: a rounded box sized from the button's height, then the
 * button's text in the space to its right.
 */
#include "ToggleDrawing.h"

namespace quorvane
{
void drawToggle (juce::Graphics& g, const juce::ToggleButton& button, const ToggleStyle& style)
{
    const auto w = (float) button.getWidth();
    const auto h = (float) button.getHeight();
    // For a 75 by 24 button, led is 31.2 and the box is 27.2 by 20 at (2, 2). The text starts at x
    // 36 and is 43 pixels wide. jmax keeps the box from negative sizes on tiny buttons.
    const auto led = juce::jmin (w, 1.3f * h);
    const juce::Rectangle<float> box (2.0f, 2.0f, juce::jmax (led - 4.0f, 0.0f), juce::jmax (h - 4.0f, 0.0f));

    g.setColour (button.getToggleState() ? style.onColour : style.offColour);
    g.fillRoundedRectangle (box, style.cornerSize);

    g.setColour (style.outlineColour);
    g.drawRoundedRectangle (box, style.cornerSize, style.outlineThickness);

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font (juce::FontOptions ("Helvetica", style.fontHeight, juce::Font::bold)));
    g.drawText (button.getButtonText(),
                juce::Rectangle<int> ((int) led + 5, 0, (int) (w - led), button.getHeight()),
                juce::Justification::centredLeft,
                true);
}
} // namespace quorvane
