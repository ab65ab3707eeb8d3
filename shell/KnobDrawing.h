#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quorvane
{
/** The sizes and colours of a plug-in's rotary knob, apart from its body. */
struct KnobStyle
{
    float margin;             // between the slider area's shorter half and the knob's radius
    juce::Colour ringColour;  // drawn 2 pixels wide around the body
    float innerRatio;         // inner disc radius as a part of the knob's radius
    juce::Colour innerColour;
    float pointerWidth;
    float pointerLength;      // as a part of the inner disc's radius
    juce::Colour pointerColour;
};

/** The knob that Caldra's and Mireth's looks draw alike: a body with a ring, an
    inner disc, and a bar pointer from the inner disc's edge towards the centre,
    turned to the slider's position (angle 0 points up). No arc, track or thumb.
*/
void drawKnob (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
               float rotaryStartAngle, float rotaryEndAngle, juce::Colour bodyColour, const KnobStyle& style);
} // namespace quorvane
