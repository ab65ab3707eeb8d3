#pragma once

#include "CaldraAudioProcessor.h"
#include "LookAnaloque.h"

/** Caldra's fixed 600 × 390 window: a header bar with the title, the preset,
    bypass, donate and help buttons, then four columns for the low, mid and high
    bands and the drive, each control attached to its parameter.
*/
class CaldraAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    explicit CaldraAudioProcessorEditor (CaldraAudioProcessor& p);
    ~CaldraAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Caldra's preset folder, created if missing. */
    juce::File getPresetFolder() const;

    /** The preset buttons' actions; the dialog they open lives in fileChooser. */
    void savePreset();
    void loadPreset();

private:
    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;

    void setUpKnob (juce::Slider& knob, std::unique_ptr<SliderAttachment>& attachment, const char* parameterId);
    void setUpToggle (juce::ToggleButton& toggle, const char* text,
                      std::unique_ptr<ButtonAttachment>& attachment, const char* parameterId);

    // Declared so that the look outlives the controls, each attachment dies
    // before its control, and a pending dialog is dropped first.
    CaldraAudioProcessor& audioProcessor;
    LookAnaloque lookAnaloque;

    juce::ToggleButton bypassButton;
    juce::TextButton donateButton;
    juce::TextButton helpButton;
    juce::TextButton savePresetButton;
    juce::TextButton loadPresetButton;
    juce::ToggleButton highPassButton;
    juce::Slider lfFreqSlider;
    juce::Slider lfGainSlider;
    juce::Slider mfFreqSlider;
    juce::Slider mfGainSlider;
    juce::ToggleButton hfShelfButton;
    juce::Slider hfFreqSlider;
    juce::Slider hfGainSlider;
    juce::Slider driveSlider;

    std::unique_ptr<ButtonAttachment> bypassAttachment;
    std::unique_ptr<ButtonAttachment> highPassAttachment;
    std::unique_ptr<SliderAttachment> lfFreqAttachment;
    std::unique_ptr<SliderAttachment> lfGainAttachment;
    std::unique_ptr<SliderAttachment> mfFreqAttachment;
    std::unique_ptr<SliderAttachment> mfGainAttachment;
    std::unique_ptr<ButtonAttachment> hfShelfAttachment;
    std::unique_ptr<SliderAttachment> hfFreqAttachment;
    std::unique_ptr<SliderAttachment> hfGainAttachment;
    std::unique_ptr<SliderAttachment> driveAttachment;

    std::unique_ptr<juce::FileChooser> fileChooser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CaldraAudioProcessorEditor)
};
