/*
 * Draws Mireth's toggles and knobs with fixed styles through the shell's helpers, choosing one of
 * two colours for each knob from its component name.
 */
#include "LookTavrin.h"

#include <shell/KnobDrawing.h>
#include <shell/ToggleDrawing.h>

namespace
{
const quorvane::ToggleStyle tavrinToggle { juce::Colour (0xffc83c32),
                                           juce::Colour (0xff3c4650),
                                           2.0f,
                                           juce::Colours::black.withAlpha (0.4f),
                                           1.2f,
                                           10.5f };

const quorvane::KnobStyle tavrinKnob { 5.0f,
                                       juce::Colour (0xff5a6973),
                                       0.75f,
                                       juce::Colour (0xff14191e),
                                       3.0f,
                                       0.85f,
                                       juce::Colour (0xfff0f5fa) };

// The editor names its knobs so that the selectors ("hfFreq", "hipass", ...)
// can be told from the gains and the drive; the test is case-sensitive.
bool isSelector (const juce::Slider& slider)
{
    const auto& name = slider.getName();
    // Example: hfFreq, mfFreq and lfFreq match on Freq, and hipass and lopass match on pass;
    // hfGain, mfGain, lfGain and drive match neither.
    return name.contains ("Freq") || name.contains ("pass");
}
} // namespace

// The two unnamed flags are ignored, so hover and press draw the same as the resting toggle.
void LookTavrin::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool, bool)
{
    quorvane::drawToggle (g, button, tavrinToggle);
}

void LookTavrin::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                   float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider)
{
    // A knob whose name matches neither substring, an unnamed one included, gets the non-selector
    // colour.
    quorvane::drawKnob (g, x, y, width, height, sliderPos, rotaryStartAngle, rotaryEndAngle,
                        juce::Colour (isSelector (slider) ? 0xff283741 : 0xffa02823), tavrinKnob);
}
