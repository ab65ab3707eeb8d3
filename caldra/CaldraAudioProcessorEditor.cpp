/*
 * Builds and draws Caldra's fixed-size editor. Each toggle and knob gets the shared LookAnaloque,
 * is made visible and is bound to its parameter by an attachment the editor owns. paint draws the
 * background, header bar, column dividers, title and captions. resized places every control at
 * fixed coordinates matching those columns. The preset buttons pass the processor's parameter
 * state and the reusable fileChooser to the shell helpers, and the destructor detaches the look
 * from each toggle and knob.
 */
#include "CaldraAudioProcessorEditor.h"

#include "CaldraParameters.h"
#include "CaldraTexts.h"

#include <shell/BuildSettings.h>
#include <shell/BypassParameter.h>
#include <shell/EditorHeader.h>
#include <shell/Presets.h>

CaldraAudioProcessorEditor::CaldraAudioProcessorEditor (CaldraAudioProcessor& p)
    : AudioProcessorEditor (p), audioProcessor (p)
{
    // resized() places the controls from here on, before any is added.
    setSize (600, 390);

    // Bypass uses the shell's shared parameter ID rather than one of caldra::ids.
    setUpToggle (bypassButton, "BYPASS", bypassAttachment, quorvane::bypassParameterId);

    quorvane::setUpHeaderButtons (*this, donateButton, helpButton, savePresetButton, loadPresetButton,
                                  caldra::productTexts, [this] { savePreset(); }, [this] { loadPreset(); });

    setUpToggle (highPassButton, "HP IN (40Hz)", highPassAttachment, caldra::ids::filterActive);

    setUpKnob (lfFreqSlider, lfFreqAttachment, caldra::ids::lfFreq);
    setUpKnob (lfGainSlider, lfGainAttachment, caldra::ids::lfGain);
    setUpKnob (mfFreqSlider, mfFreqAttachment, caldra::ids::mfFreq);
    setUpKnob (mfGainSlider, mfGainAttachment, caldra::ids::mfGain);
    setUpKnob (hfFreqSlider, hfFreqAttachment, caldra::ids::hfFreq);
    setUpKnob (hfGainSlider, hfGainAttachment, caldra::ids::hfGain);

    setUpToggle (hfShelfButton, "HF SHELF MODE", hfShelfAttachment, caldra::ids::hfMode);

    setUpKnob (driveSlider, driveAttachment, caldra::ids::drive);
}

CaldraAudioProcessorEditor::~CaldraAudioProcessorEditor()
{
    // The look is destroyed after the controls, but they must not point at it
    // while they go.
    for (auto* control : std::initializer_list<juce::Component*> { &bypassButton, &highPassButton,
                                                                   &lfFreqSlider, &lfGainSlider,
                                                                   &mfFreqSlider, &mfGainSlider,
                                                                   &hfShelfButton,
                                                                   &hfFreqSlider, &hfGainSlider,
                                                                   &driveSlider })
        control->setLookAndFeel (nullptr);
}

void CaldraAudioProcessorEditor::setUpToggle (juce::ToggleButton& toggle, const char* text,
                                              std::unique_ptr<ButtonAttachment>& attachment, const char* parameterId)
{
    toggle.setButtonText (text);
    toggle.setLookAndFeel (&lookAnaloque);
    addAndMakeVisible (toggle);
    // The attachment is made last, once the toggle is set up, and from then on keeps toggle and
    // parameter in step both ways.
    attachment = std::make_unique<ButtonAttachment> (audioProcessor.apvts, parameterId, toggle);
}

void CaldraAudioProcessorEditor::setUpKnob (juce::Slider& knob, std::unique_ptr<SliderAttachment>& attachment,
                                            const char* parameterId)
{
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    // An editable value box under the knob, 65 by 18 pixels.
    knob.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 65, 18);
    knob.setLookAndFeel (&lookAnaloque);
    addAndMakeVisible (knob);
    attachment = std::make_unique<SliderAttachment> (audioProcessor.apvts, parameterId, knob);
}

void CaldraAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff212f3d));

    g.setColour (juce::Colour (0xff17202a));
    // The 40-pixel header bar spans the full width; the header buttons placed in resized sit
    // inside it, from y 8 to 32.
    g.fillRect (0, 0, 600, 40);

    g.setColour (juce::Colour (0xff141c24));
    // Dividers at x 150, 295 and 440 run from the header's bottom to y 350, separating the low,
    // mid, high and drive columns that resized fills.
    g.fillRect (150, 40, 1, 310);
    g.fillRect (295, 40, 1, 310);
    g.fillRect (440, 40, 1, 310);

    g.setColour (juce::Colours::white);
    g.setFont (quorvane::helveticaFont (16.0f, juce::Font::bold));
    g.drawText ("Caldra", juce::Rectangle<float> (20.0f, 10.0f, 120.0f, 20.0f), juce::Justification::left, true);

    g.setColour (juce::Colour (0xffafbecd));
    g.setFont (quorvane::helveticaFont (10.0f, juce::Font::plain));
    const auto caption = [&g] (const char* text, float x)
    {
        g.drawText (text, juce::Rectangle<float> (x, 55.0f, 100.0f, 20.0f), juce::Justification::left, true);
    };
    // Each caption sits at y 55, above its column's first control.
    caption ("LOW BAND", 52.0f);
    caption ("MID BAND", 195.0f);
    caption ("HIGH BAND", 335.0f);
    caption ("TRANS DRIVE", 470.0f);

    g.setFont (quorvane::helveticaFont (11.0f, juce::Font::plain));
    g.setColour (juce::Colour (0xff00a8cc));
    // The maker link goes in the footer strip below the dividers' end at y 350.
    g.drawText (quorvane::BuildSettings::makerWebAddress(), juce::Rectangle<float> (20.0f, 365.0f, 200.0f, 20.0f),
                juce::Justification::left, true);
}

void CaldraAudioProcessorEditor::resized()
{
    // Coordinates are absolute for the 600 by 390 size, so changing setSize or the dividers in
    // paint means moving these too.
    loadPresetButton.setBounds (160, 8, 90, 24);
    savePresetButton.setBounds (260, 8, 90, 24);
    bypassButton.setBounds (400, 8, 75, 24);
    donateButton.setBounds (490, 8, 65, 24);
    helpButton.setBounds (565, 8, 25, 24);
    lfFreqSlider.setBounds (45, 80, 85, 95);
    lfGainSlider.setBounds (45, 180, 85, 95);
    // The high-pass toggle sits under the low band's gain knob, ending at y 309.
    highPassButton.setBounds (25, 285, 115, 24);
    mfFreqSlider.setBounds (180, 80, 85, 105);
    mfGainSlider.setBounds (180, 195, 85, 105);
    hfFreqSlider.setBounds (320, 80, 85, 95);
    hfGainSlider.setBounds (320, 180, 85, 95);
    hfShelfButton.setBounds (305, 285, 125, 24);
    // The drive knob is larger and lower than the band knobs, inside the last column.
    driveSlider.setBounds (465, 115, 95, 115);
}

juce::File CaldraAudioProcessorEditor::getPresetFolder() const
{
    return quorvane::getPresetFolder (caldra::productTexts);
}

void CaldraAudioProcessorEditor::savePreset()
{
    quorvane::savePreset (audioProcessor.apvts, caldra::productTexts, fileChooser);
}

void CaldraAudioProcessorEditor::loadPreset()
{
    quorvane::loadPreset (audioProcessor.apvts, caldra::productTexts, fileChooser);
}
