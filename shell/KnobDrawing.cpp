/*
 * Paints the rotary knob shared by the looks: the body, then its 2 pixel ring, the inner disc, and
 * finally the pointer. Each later layer is drawn over the earlier ones, so this order sets what
 * stays visible.
 */
#include "KnobDrawing.h"

namespace quorvane
{
void drawKnob (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
               float rotaryStartAngle, float rotaryEndAngle, juce::Colour bodyColour, const KnobStyle& style)
{
    // The halves are whole pixels: an 85 pixel wide knob counts as 42, not 42.5.
    const auto radius = (float) juce::jmin (width / 2, height / 2) - style.margin;
    // The centre uses exact halves, unlike the radius, so an odd size centres the knob on a half
    // pixel.
    const auto centreX = (float) x + (float) width * 0.5f;
    const auto centreY = (float) y + (float) height * 0.5f;
    // Linear interpolation between the two angles: a sliderPos of 0.5 gives the angle halfway
    // between start and end.
    const auto angle = rotaryStartAngle + sliderPos * (rotaryEndAngle - rotaryStartAngle);

    g.setColour (bodyColour);
    g.fillEllipse (centreX - radius, centreY - radius, 2.0f * radius, 2.0f * radius);

    g.setColour (style.ringColour);
    g.drawEllipse (centreX - radius, centreY - radius, 2.0f * radius, 2.0f * radius, 2.0f);

    const auto inner = radius * style.innerRatio;
    g.setColour (style.innerColour);
    g.fillEllipse (centreX - inner, centreY - inner, 2.0f * inner, 2.0f * inner);

    juce::Path pointer;
    // The bar starts at y = -inner, the disc's top edge, and reaches downward toward the centre,
    // since y grows downward. A pointerLength of 1 ends it at the centre.
    pointer.addRectangle (-0.5f * style.pointerWidth, -inner, style.pointerWidth, inner * style.pointerLength);
    g.setColour (style.pointerColour);
    // The bar is rotated about the origin first and then moved to the knob's centre, so it turns
    // around that centre.
    g.fillPath (pointer, juce::AffineTransform::rotation (angle).translated (centreX, centreY));
}
} // namespace quorvane
