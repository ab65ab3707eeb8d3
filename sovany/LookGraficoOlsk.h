#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Sovany's look: hardware-style vertical faders (a narrow groove, three ticks
    and a flat cap with an index line, red on the 1 kHz fader) and the bypass
    toggle as a coloured box. The rotary knob, the value boxes and everything
    else stay LookAndFeel_V4's, in its default colours.
*/
class LookGraficoOlsk : public juce::LookAndFeel_V4
{
public:
    LookGraficoOlsk() = default;

    void drawToggleButton (juce::Graphics& g, juce::ToggleButton& button,
                           bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** Always a vertical fader laid out from the slider's own size; only
        sliderPos is taken from JUCE's arguments.
    */
    void drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height,
                           float sliderPos, float minSliderPos, float maxSliderPos,
                           juce::Slider::SliderStyle style, juce::Slider& slider) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookGraficoOlsk)
};
