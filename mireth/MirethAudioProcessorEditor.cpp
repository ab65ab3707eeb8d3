/*
 * Builds and draws Mireth's fixed 780 by 260 editor in five columns: high, mid and low bands, the
 * cut filters and the drive. Each knob gets a component name, the shared LookTavrin and an
 * attachment to its parameter. LookTavrin tests those names to colour a knob, so selector names
 * must keep a Freq or pass substring and the others must avoid both. resized places controls at
 * fixed coordinates matching the dividers paint draws.
 */
#include "MirethAudioProcessorEditor.h"

#include "MirethParameters.h"
#include "MirethTexts.h"

#include <shell/BuildSettings.h>
#include <shell/BypassParameter.h>
#include <shell/EditorHeader.h>
#include <shell/Presets.h>

MirethAudioProcessorEditor::MirethAudioProcessorEditor (MirethAudioProcessor& p)
    : AudioProcessorEditor (p), audioProcessor (p)
{
    // resized() places the controls from here on, before any is added.
    setSize (780, 260);

    // Bypass uses the shell's shared parameter ID rather than one of mireth::ids.
    setUpToggle (bypassButton, "BYPASS", bypassAttachment, quorvane::bypassParameterId);

    quorvane::setUpHeaderButtons (*this, donateButton, helpButton, savePresetButton, loadPresetButton,
                                  mireth::productTexts, [this] { savePreset(); }, [this] { loadPreset(); });

    // The knobs' names choose their body colour in LookTavrin.
    setUpKnob (hfFreqSlider, "hfFreq", hfFreqAttachment, mireth::ids::hfFreq);
    setUpKnob (hfGainSlider, "hfGain", hfGainAttachment, mireth::ids::hfGain);

    // HI-Q sets mfHiQ, which picks the mid band's narrow or wide Q in the processor.
    setUpToggle (hiQButton, "HI-Q", hiQAttachment, mireth::ids::mfHiQ);

    setUpKnob (mfFreqSlider, "mfFreq", mfFreqAttachment, mireth::ids::mfFreq);
    setUpKnob (mfGainSlider, "mfGain", mfGainAttachment, mireth::ids::mfGain);
    setUpKnob (lfFreqSlider, "lfFreq", lfFreqAttachment, mireth::ids::lfFreq);
    setUpKnob (lfGainSlider, "lfGain", lfGainAttachment, mireth::ids::lfGain);
    // hipass and lopass match LookTavrin's pass test, so the cut knobs get the selector colour
    // like the frequency knobs.
    setUpKnob (hipassSlider, "hipass", hipassAttachment, mireth::ids::hipassFreq);
    setUpKnob (lopassSlider, "lopass", lopassAttachment, mireth::ids::lopassFreq);
    // drive matches neither substring and gets the same colour as the gain knobs.
    setUpKnob (driveSlider, "drive", driveAttachment, mireth::ids::drive);
}

MirethAudioProcessorEditor::~MirethAudioProcessorEditor()
{
    // The look is destroyed after the controls, but they must not point at it
    // while they go.
    for (auto* control : std::initializer_list<juce::Component*> { &bypassButton, &hiQButton,
                                                                   &hfFreqSlider, &hfGainSlider,
                                                                   &mfFreqSlider, &mfGainSlider,
                                                                   &lfFreqSlider, &lfGainSlider,
                                                                   &hipassSlider, &lopassSlider,
                                                                   &driveSlider })
        control->setLookAndFeel (nullptr);
}

void MirethAudioProcessorEditor::setUpToggle (juce::ToggleButton& toggle, const char* text,
                                              std::unique_ptr<ButtonAttachment>& attachment, const char* parameterId)
{
    toggle.setButtonText (text);
    toggle.setLookAndFeel (&lookTavrin);
    addAndMakeVisible (toggle);
    attachment = std::make_unique<ButtonAttachment> (audioProcessor.apvts, parameterId, toggle);
}

void MirethAudioProcessorEditor::setUpKnob (juce::Slider& knob, const char* name,
                                            std::unique_ptr<SliderAttachment>& attachment, const char* parameterId)
{
    // LookTavrin reads this name on every knob draw, so renaming it here can change the knob's
    // colour.
    knob.setName (name);
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    // An editable value box under the knob, 65 by 16 pixels, two pixels shorter than Caldra's.
    knob.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 65, 16);
    knob.setLookAndFeel (&lookTavrin);
    addAndMakeVisible (knob);
    attachment = std::make_unique<SliderAttachment> (audioProcessor.apvts, parameterId, knob);
}

void MirethAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff2b353f));

    g.setColour (juce::Colour (0xff1c232a));
    g.fillRect (0, 0, 780, 40);

    g.setColour (juce::Colour (0xff141a20));
    // Dividers at x 150, 310, 470 and 630 run from the header's bottom to the window's bottom edge
    // at y 260.
    for (auto x : { 150.0f, 310.0f, 470.0f, 630.0f })
        g.fillRect (juce::Rectangle<float> (x, 40.0f, 1.0f, 220.0f));

    g.setColour (juce::Colours::white);
    g.setFont (quorvane::helveticaFont (15.0f, juce::Font::bold));
    g.drawText ("Mireth", juce::Rectangle<float> (20.0f, 12.0f, 120.0f, 20.0f), juce::Justification::left, true);

    g.setColour (juce::Colour (0xffc3cdd7));
    g.setFont (quorvane::helveticaFont (10.0f, juce::Font::bold));
    const auto caption = [&g] (const char* text, float x)
    {
        g.drawText (text, juce::Rectangle<float> (x, 55.0f, 100.0f, 20.0f), juce::Justification::left, true);
    };
    caption ("HIGH BAND (HF)", 35.0f);
    caption ("MID BAND (MF)", 195.0f);
    caption ("LOW BAND (LF)", 355.0f);
    caption ("CUT FILTERS", 520.0f);
    caption ("OUTPUT GAIN", 670.0f);

    g.setFont (quorvane::helveticaFont (10.5f, juce::Font::plain));
    g.setColour (juce::Colour (0xffdc5a50));
    // The maker link is right-aligned in the bottom of the drive column, from x 670 to 770.
    g.drawText (quorvane::BuildSettings::makerWebAddress(), juce::Rectangle<float> (670.0f, 235.0f, 100.0f, 20.0f),
                juce::Justification::right, true);
}

void MirethAudioProcessorEditor::resized()
{
    loadPresetButton.setBounds (160, 8, 90, 24);
    savePresetButton.setBounds (260, 8, 90, 24);
    // Bypass, donate and help sit at the right end of the 780-pixel header; the preset buttons
    // keep the same places as in Caldra.
    bypassButton.setBounds (580, 8, 75, 24);
    donateButton.setBounds (665, 8, 65, 24);
    helpButton.setBounds (740, 8, 25, 24);
    hfFreqSlider.setBounds (15, 90, 60, 90);
    hfGainSlider.setBounds (80, 90, 60, 90);
    // HI-Q sits above the mid knobs, which start lower than the other columns' knobs, at y 115
    // against 90, to leave it room.
    hiQButton.setBounds (205, 82, 65, 20);
    mfFreqSlider.setBounds (165, 115, 60, 90);
    mfGainSlider.setBounds (230, 115, 60, 90);
    lfFreqSlider.setBounds (330, 90, 60, 90);
    lfGainSlider.setBounds (395, 90, 60, 90);
    hipassSlider.setBounds (490, 90, 60, 90);
    lopassSlider.setBounds (555, 90, 60, 90);
    // The drive knob is slightly larger than the others, 70 by 95.
    driveSlider.setBounds (670, 90, 70, 95);
}

juce::File MirethAudioProcessorEditor::getPresetFolder() const
{
    return quorvane::getPresetFolder (mireth::productTexts);
}

void MirethAudioProcessorEditor::savePreset()
{
    quorvane::savePreset (audioProcessor.apvts, mireth::productTexts, fileChooser);
}

void MirethAudioProcessorEditor::loadPreset()
{
    quorvane::loadPreset (audioProcessor.apvts, mireth::productTexts, fileChooser);
}
