#include "LookAnaloque.h"

#include <shell/ToggleDrawing.h>

namespace
{
const quorvane::ToggleStyle analogueToggle { juce::Colour (0xff00a8cc),
                                             juce::Colour (0xff323c46),
                                             3.0f,
                                             juce::Colours::black.withAlpha (0.3f),
                                             1.2f,
                                             10.5f };
} // namespace

void LookAnaloque::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool, bool)
{
    quorvane::drawToggle (g, button, analogueToggle);
}

void LookAnaloque::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                     float rotaryStartAngle, float rotaryEndAngle, juce::Slider&)
{
    // The halves are whole pixels: an 85 pixel wide knob counts as 42, not 42.5.
    const auto radius = (float) juce::jmin (width / 2, height / 2) - 4.0f;
    const auto centreX = (float) x + (float) width * 0.5f;
    const auto centreY = (float) y + (float) height * 0.5f;
    const auto angle = rotaryStartAngle + sliderPos * (rotaryEndAngle - rotaryStartAngle);

    g.setColour (juce::Colour (0xff0f171f));
    g.fillEllipse (centreX - radius, centreY - radius, 2.0f * radius, 2.0f * radius);

    g.setColour (juce::Colour (0xff505a64));
    g.drawEllipse (centreX - radius, centreY - radius, 2.0f * radius, 2.0f * radius, 2.0f);

    const auto inner = radius * 0.85f;
    g.setColour (juce::Colour (0xff232d37));
    g.fillEllipse (centreX - inner, centreY - inner, 2.0f * inner, 2.0f * inner);

    // A bar from the inner disc's edge towards the centre; angle 0 points up.
    juce::Path pointer;
    pointer.addRectangle (-1.75f, -inner, 3.5f, inner * 0.8f);
    g.setColour (juce::Colour (0xfff5f5f5));
    g.fillPath (pointer, juce::AffineTransform::rotation (angle).translated (centreX, centreY));
}
