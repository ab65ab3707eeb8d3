/*
 * Draws Caldra's toggles and knobs by handing fixed file-scope styles to the shell's drawing
 * helpers; the styles are built once and shared by every LookAnaloque.
 */
#include "LookAnaloque.h"

#include <shell/KnobDrawing.h>
#include <shell/ToggleDrawing.h>

namespace
{
const quorvane::ToggleStyle analogueToggle { juce::Colour (0xff00a8cc),
                                             juce::Colour (0xff323c46),
                                             3.0f,
                                             juce::Colours::black.withAlpha (0.3f),
                                             1.2f,
                                             10.5f };

const quorvane::KnobStyle analogueKnob { 4.0f,
                                         juce::Colour (0xff505a64),
                                         0.85f,
                                         juce::Colour (0xff232d37),
                                         3.5f,
                                         0.8f,
                                         juce::Colour (0xfff5f5f5) };
} // namespace

// The highlight and pressed flags are ignored, so hover and press draw the same as the resting
// toggle.
void LookAnaloque::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool, bool)
{
    quorvane::drawToggle (g, button, analogueToggle);
}

void LookAnaloque::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                     float rotaryStartAngle, float rotaryEndAngle, juce::Slider&)
{
    // The slider itself is not consulted: every knob gets the same colour argument, unlike
    // LookTavrin, which picks one by name.
    quorvane::drawKnob (g, x, y, width, height, sliderPos, rotaryStartAngle, rotaryEndAngle,
                        juce::Colour (0xff0f171f), analogueKnob);
}
