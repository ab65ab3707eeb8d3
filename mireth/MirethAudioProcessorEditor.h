#pragma once

#include "LookTavrin.h"
#include "MirethAudioProcessor.h"

/** Mireth's fixed 780 × 260 window: a header bar with the title, the preset,
    bypass, donate and help buttons, then five columns for the high, mid and low
    bands, the cut filters and the output gain, each control attached to its
    parameter.
*/
class MirethAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    explicit MirethAudioProcessorEditor (MirethAudioProcessor& p);
    ~MirethAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Mireth's preset folder, created if missing. */
    juce::File getPresetFolder() const;

    /** The preset buttons' actions; the dialog they open lives in fileChooser. */
    void savePreset();
    void loadPreset();

private:
    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;

    void setUpToggle (juce::ToggleButton& toggle, const char* text,
                      std::unique_ptr<ButtonAttachment>& attachment, const char* parameterId);
    void setUpKnob (juce::Slider& knob, const char* name,
                    std::unique_ptr<SliderAttachment>& attachment, const char* parameterId);

    // Declared so that the look outlives the controls, each attachment dies
    // before its control, and a pending dialog is dropped first.
    MirethAudioProcessor& audioProcessor;
    LookTavrin lookTavrin;

    juce::ToggleButton bypassButton;
    juce::TextButton donateButton;
    juce::TextButton helpButton;
    juce::TextButton savePresetButton;
    juce::TextButton loadPresetButton;
    juce::Slider hfFreqSlider;
    juce::Slider hfGainSlider;
    juce::ToggleButton hiQButton;
    juce::Slider mfFreqSlider;
    juce::Slider mfGainSlider;
    juce::Slider lfFreqSlider;
    juce::Slider lfGainSlider;
    juce::Slider hipassSlider;
    juce::Slider lopassSlider;
    juce::Slider driveSlider;

    std::unique_ptr<ButtonAttachment> bypassAttachment;
    std::unique_ptr<SliderAttachment> hfFreqAttachment;
    std::unique_ptr<SliderAttachment> hfGainAttachment;
    std::unique_ptr<ButtonAttachment> hiQAttachment;
    std::unique_ptr<SliderAttachment> mfFreqAttachment;
    std::unique_ptr<SliderAttachment> mfGainAttachment;
    std::unique_ptr<SliderAttachment> lfFreqAttachment;
    std::unique_ptr<SliderAttachment> lfGainAttachment;
    std::unique_ptr<SliderAttachment> hipassAttachment;
    std::unique_ptr<SliderAttachment> lopassAttachment;
    std::unique_ptr<SliderAttachment> driveAttachment;

    std::unique_ptr<juce::FileChooser> fileChooser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MirethAudioProcessorEditor)
};
