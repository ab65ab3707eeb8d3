#pragma once

#include "LookGraficoOlsk.h"
#include "SovanyAudioProcessor.h"
#include "SovanyParameters.h"

#include <array>

/** Sovany's fixed 740 × 320 editor: ten band faders, the drive knob, the bypass
    toggle and the header buttons for presets, donate and help.

    The members are declared in the order that keeps destruction safe: the look
    outlives the controls that use it, each attachment goes before its control,
    and a pending preset dialog goes first, dropping its result.
*/
class SovanyAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    explicit SovanyAudioProcessorEditor (SovanyAudioProcessor& p);
    ~SovanyAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** The preset folder, created if missing. */
    juce::File getPresetFolder() const;

    /** The preset buttons' actions; the dialog waits in fileChooser. */
    void savePreset();
    void loadPreset();

private:
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;
    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;

    SovanyAudioProcessor& audioProcessor;

    LookGraficoOlsk lookGraficoOlsk;

    juce::ToggleButton bypassButton;
    juce::TextButton donateButton;
    juce::TextButton helpButton;
    juce::TextButton savePresetButton;
    juce::TextButton loadPresetButton;
    std::array<juce::Slider, sovany::numBands> bandSliders;
    juce::Slider driveSlider;

    std::unique_ptr<ButtonAttachment> bypassAttachment;
    std::array<std::unique_ptr<SliderAttachment>, sovany::numBands> bandAttachments;
    std::unique_ptr<SliderAttachment> driveAttachment;

    std::unique_ptr<juce::FileChooser> fileChooser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SovanyAudioProcessorEditor)
};
