#pragma once

#include "SovanyParameters.h"

#include <shell/BandFilter.h>
#include <shell/ShellAudioProcessor.h>

#include <array>

/** Sovany: a ten-band graphic equaliser with stepped gains, a bandwidth that
    narrows away from 0 dB, and a tanh output saturation.
*/
class SovanyAudioProcessor : public quorvane::ShellAudioProcessor
{
public:
    SovanyAudioProcessor();

    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    using AudioProcessor::processBlock;

    juce::AudioProcessorEditor* createEditor() override;

    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    /** A band's Q for its gain in dB: 0.55 when flat, rising by 1.65 per 12 dB. */
    static float calculateProportionalQ (float gainDb) noexcept;

private:
    using BandValues = std::array<std::atomic<float>*, sovany::numBands>;

    BandValues lookUpBandValues() const;

    // Raw parameter values, looked up once so the audio thread never searches.
    const BandValues bandValues;
    std::atomic<float>& drive;

    std::array<quorvane::BandFilter, sovany::numBands> bandFilters;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SovanyAudioProcessor)
};
