/*
 * Gives Sovany its look on top of LookAndFeel_V4. Toggles go to the shared drawToggle with a fixed
 * style, and linear sliders are painted as faders laid out from the slider's own bounds.
 */
#include "LookGraficoOlsk.h"

#include <shell/ToggleDrawing.h>

namespace
{
// The fields are in ToggleStyle order: the on and off colours, corner size 3, the outline colour,
// outline thickness 1.1 and font height 11.
const quorvane::ToggleStyle toggleStyle { juce::Colour (0xffd22d23), juce::Colour (0xff3c4650), 3.0f,
                                          juce::Colour (0x66000000), 1.1f, 11.0f };
} // namespace

void LookGraficoOlsk::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool, bool)
{
    quorvane::drawToggle (g, button, toggleStyle);
}

void LookGraficoOlsk::drawLinearSlider (juce::Graphics& g, int, int, int, int,
                                        float sliderPos, float, float,
                                        juce::Slider::SliderStyle, juce::Slider& slider)
{
    const auto w = (float) slider.getWidth();
    const auto h = (float) slider.getHeight();
    const auto cx = w * 0.5f;

    // The groove spans the component, not JUCE's track: its lower end lies under
    // the value box, which paints over it.
    const juce::Rectangle<float> groove (cx - 2.5f, 10.0f, 5.0f, h - 20.0f);
    g.setColour (juce::Colour (0xff12181e));
    g.fillRoundedRectangle (groove, 2.0f);
    g.setColour (juce::Colour (0xff37414b));
    g.drawRoundedRectangle (groove, 2.0f, 1.0f);

    g.setColour (juce::Colour (0x66505f6e));
    // For the editor's 205-pixel-high faders, the groove runs from y 10 to 195 and the ticks fall
    // at y 102, 12 and 193.
    g.drawHorizontalLine ((int) (h * 0.5f), cx - 12.0f, cx + 12.0f);
    g.drawHorizontalLine (12, cx - 8.0f, cx + 8.0f);
    g.drawHorizontalLine ((int) (h - 12.0f), cx - 8.0f, cx + 8.0f);

    // The 1 kHz fader stands out with a red cap.
    const auto isOneKilohertz = slider.getName() == "SLIDER_5";
    // "SLIDER_5" is the name the editor gives band index 5, the 1000 Hz band, so renaming the
    // faders loses the red cap.
    g.setColour (juce::Colour (isOneKilohertz ? 0xffd22d23 : 0xfff0f2f5));
    g.fillRoundedRectangle (juce::Rectangle<float> (cx - 12.0f, sliderPos - 6.0f, 24.0f, 12.0f), 2.0f);

    g.setColour (juce::Colour (0xff0a0f14));
    g.drawHorizontalLine ((int) sliderPos, cx - 10.0f, cx + 10.0f);
}
