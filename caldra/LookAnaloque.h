#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Caldra's knobs and toggles: a dark knob with a ring, an inner disc and a
    light bar pointer, and a rounded box that lights up when the toggle is on.
    Every colour is fixed; nothing is read from the colour tables.
*/
class LookAnaloque : public juce::LookAndFeel_V4
{
public:
    LookAnaloque() = default;

    void drawToggleButton (juce::Graphics& g, juce::ToggleButton& button,
                           bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookAnaloque)
};
