/*
 * Builds Sovany's fixed 740 by 320 editor: a header with the preset, bypass, donate and help
 * buttons, ten band faders and a drive knob, each bound to its parameter by an attachment. paint
 * draws only backgrounds and labels, at coordinates that line up with the bounds in resized. The
 * preset buttons run through the shared preset functions and share the single fileChooser member.
 */
#include "SovanyAudioProcessorEditor.h"

#include "SovanyTexts.h"

#include <shell/BuildSettings.h>
#include <shell/BypassParameter.h>
#include <shell/EditorHeader.h>
#include <shell/Presets.h>

SovanyAudioProcessorEditor::SovanyAudioProcessorEditor (SovanyAudioProcessor& p)
    : AudioProcessorEditor (p), audioProcessor (p)
{
    setSize (740, 320);

    auto& apvts = audioProcessor.apvts;

    bypassButton.setButtonText ("BYPASS");
    bypassButton.setLookAndFeel (&lookGraficoOlsk);
    addAndMakeVisible (bypassButton);
    // Each attachment is made after its control is set up, and it shows the parameter's current
    // value from the moment it is created.
    bypassAttachment = std::make_unique<ButtonAttachment> (apvts, quorvane::bypassParameterId, bypassButton);

    quorvane::setUpHeaderButtons (*this, donateButton, helpButton, savePresetButton, loadPresetButton,
                                  sovany::productTexts, [this] { savePreset(); }, [this] { loadPreset(); });

    for (auto band = 0; band < sovany::numBands; ++band)
    {
        const auto parameterId = sovany::bandParameterId (band);
        auto& fader = bandSliders[(size_t) band];

        // LookGraficoOlsk checks this name to give band 5 its red cap.
        fader.setName ("SLIDER_" + juce::String (band));
        fader.setSliderStyle (juce::Slider::LinearVertical);
        fader.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 55, 16);
        fader.setLookAndFeel (&lookGraficoOlsk);
        addAndMakeVisible (fader);
        bandAttachments[(size_t) band] = std::make_unique<SliderAttachment> (apvts, parameterId, fader);
    }

    driveSlider.setName ("drive");
    driveSlider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    driveSlider.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 65, 16);
    driveSlider.setLookAndFeel (&lookGraficoOlsk);
    addAndMakeVisible (driveSlider);
    driveAttachment = std::make_unique<SliderAttachment> (apvts, sovany::ids::drive, driveSlider);
}

SovanyAudioProcessorEditor::~SovanyAudioProcessorEditor()
{
    // Every component given lookGraficoOlsk drops it here, so none still points at the look once
    // the look is destroyed.
    bypassButton.setLookAndFeel (nullptr);

    for (auto& fader : bandSliders)
        fader.setLookAndFeel (nullptr);

    driveSlider.setLookAndFeel (nullptr);
}

void SovanyAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff21262c));

    g.setColour (juce::Colour (0xff14181c));
    // This 40-pixel header strip holds the buttons, which resized places at y 8 with a height of
    // 24.
    g.fillRect (0, 0, 740, 40);

    g.setColour (juce::Colour (0xff0f1216));
    // The divider at x 600 lies between the last fader, which spans 530 to 580, and the drive
    // section, which starts at x 610.
    g.fillRect (juce::Rectangle<float> (600.0f, 40.0f, 1.0f, 280.0f));

    g.setColour (juce::Colours::white);
    g.setFont (quorvane::helveticaFont (15.0f, juce::Font::bold));
    g.drawText ("Sovnay", juce::Rectangle<int> (20, 10, 120, 20), juce::Justification::left, true);

    g.setColour (juce::Colour (0xffa0afbe));
    g.setFont (quorvane::helveticaFont (10.0f, juce::Font::bold));
    g.drawText ("OUTPUT SATURATION", juce::Rectangle<int> (610, 50, 120, 20), juce::Justification::centred, true);

    // The 1 kHz band is marked in red, as its fader's cap is.
    const char* bandLabels[] { "31", "63", "125", "250", "500", "1k", "2k", "4k", "8k", "16k" };
    g.setFont (quorvane::helveticaFont (10.5f, juce::Font::bold));

    for (auto band = 0; band < sovany::numBands; ++band)
    {
        g.setColour (juce::Colour (band == 5 ? 0xffdc463c : 0xffc8d2dc));
        // Labels use the faders' x of 35 + 55 × band, so band 3's label spans 200 to 250, above
        // its fader.
        g.drawText (bandLabels[band], juce::Rectangle<int> (35 + 55 * band, 52, 50, 20), juce::Justification::centred, true);
    }

    g.setFont (quorvane::helveticaFont (11.0f, juce::Font::plain));
    g.setColour (juce::Colour (0xff00a8cc));
    g.drawText (quorvane::BuildSettings::makerWebAddress(), juce::Rectangle<int> (20, 292, 150, 20),
                juce::Justification::left, true);
}

void SovanyAudioProcessorEditor::resized()
{
    loadPresetButton.setBounds (160, 8, 90, 24);
    savePresetButton.setBounds (260, 8, 90, 24);
    bypassButton.setBounds (540, 8, 75, 24);
    donateButton.setBounds (625, 8, 65, 24);
    helpButton.setBounds (700, 8, 25, 24);

    for (auto band = 0; band < sovany::numBands; ++band)
        bandSliders[(size_t) band].setBounds (35 + 55 * band, 75, 50, 205);

    driveSlider.setBounds (625, 110, 90, 120);
}

// The shared getPresetFolder also creates the folder on every call.
juce::File SovanyAudioProcessorEditor::getPresetFolder() const
{
    return quorvane::getPresetFolder (sovany::productTexts);
}

void SovanyAudioProcessorEditor::savePreset()
{
    // Save and load share fileChooser, so opening one dialog closes any dialog still open and
    // drops its result.
    quorvane::savePreset (audioProcessor.apvts, sovany::productTexts, fileChooser);
}

void SovanyAudioProcessorEditor::loadPreset()
{
    quorvane::loadPreset (audioProcessor.apvts, sovany::productTexts, fileChooser);
}
