#pragma once

#include <shell/BandFilter.h>
#include <shell/ShellAudioProcessor.h>

/** Caldra: a three-band equaliser with a switchable 40 Hz high-pass filter and
    a transformer-style tanh drive.
*/
class CaldraAudioProcessor : public quorvane::ShellAudioProcessor
{
public:
    CaldraAudioProcessor();

    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    using AudioProcessor::processBlock;

    juce::AudioProcessorEditor* createEditor() override;

    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    /** A band's Q for its gain in dB: 0.5 when flat, rising by 1.5 per 12 dB. */
    static float calculateProportionalQ (float gainDb) noexcept;

private:
    // Raw parameter values, looked up once so the audio thread never searches.
    std::atomic<float>& filterActive;
    std::atomic<float>& lfFreq;
    std::atomic<float>& lfGain;
    std::atomic<float>& mfFreq;
    std::atomic<float>& mfGain;
    std::atomic<float>& hfMode;
    std::atomic<float>& hfFreq;
    std::atomic<float>& hfGain;
    std::atomic<float>& drive;

    quorvane::BandFilter highPassFilter;
    quorvane::BandFilter lowShelfFilter;
    quorvane::BandFilter midPeakFilter;
    quorvane::BandFilter highBandFilter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CaldraAudioProcessor)
};
