#include "LookTavrin.h"

#include <shell/ToggleDrawing.h>

namespace
{
const quorvane::ToggleStyle tavrinToggle { juce::Colour (0xffc83c32),
                                           juce::Colour (0xff3c4650),
                                           2.0f,
                                           juce::Colours::black.withAlpha (0.4f),
                                           1.2f,
                                           10.5f };

// The editor names its knobs so that the selectors ("hfFreq", "hipass", ...)
// can be told from the gains and the drive; the test is case-sensitive.
bool isSelector (const juce::Slider& slider)
{
    const auto& name = slider.getName();
    return name.contains ("Freq") || name.contains ("pass");
}
} // namespace

void LookTavrin::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool, bool)
{
    quorvane::drawToggle (g, button, tavrinToggle);
}

void LookTavrin::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                   float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider)
{
    // The halves are whole pixels: a 61 pixel wide knob counts as 30, not 30.5.
    const auto radius = (float) juce::jmin (width / 2, height / 2) - 5.0f;
    const auto centreX = (float) x + (float) width * 0.5f;
    const auto centreY = (float) y + (float) height * 0.5f;
    const auto angle = rotaryStartAngle + sliderPos * (rotaryEndAngle - rotaryStartAngle);

    g.setColour (juce::Colour (isSelector (slider) ? 0xff283741 : 0xffa02823));
    g.fillEllipse (centreX - radius, centreY - radius, 2.0f * radius, 2.0f * radius);

    g.setColour (juce::Colour (0xff5a6973));
    g.drawEllipse (centreX - radius, centreY - radius, 2.0f * radius, 2.0f * radius, 2.0f);

    const auto inner = radius * 0.75f;
    g.setColour (juce::Colour (0xff14191e));
    g.fillEllipse (centreX - inner, centreY - inner, 2.0f * inner, 2.0f * inner);

    // A bar from the inner disc's edge towards the centre; angle 0 points up.
    juce::Path pointer;
    pointer.addRectangle (-1.5f, -inner, 3.0f, inner * 0.85f);
    pointer.applyTransform (juce::AffineTransform::rotation (angle).translated (centreX, centreY));
    g.setColour (juce::Colour (0xfff0f5fa));
    g.fillPath (pointer);
}
