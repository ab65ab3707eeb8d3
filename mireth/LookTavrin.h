#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Mireth's knobs and toggles: a knob with a dark ring around a body that is
    blue-grey for the frequency and filter selectors and red for the gains and
    the drive, a darker inner disc and a light bar pointer; and a rounded box
    that lights red when the toggle is on. Every colour is fixed; nothing is
    read from the colour tables.
*/
class LookTavrin : public juce::LookAndFeel_V4
{
public:
    LookTavrin() = default;

    void drawToggleButton (juce::Graphics& g, juce::ToggleButton& button,
                           bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookTavrin)
};
