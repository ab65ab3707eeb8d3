#pragma once

#include <shell/BandFilter.h>
#include <shell/ShellAudioProcessor.h>

/** Mireth: a console-channel equaliser with stepped, switchable bands, a high-Q
    mid band, high- and low-pass filters and a tanh drive.
*/
class MirethAudioProcessor : public quorvane::ShellAudioProcessor
{
public:
    MirethAudioProcessor();

    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    using AudioProcessor::processBlock;

    juce::AudioProcessorEditor* createEditor() override;

    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    /** The mid band's Q: 3.5 when narrow ("Stretto (HiQ)"), else 0.6. */
    static float getMidQ (bool narrow) noexcept;

private:
    // Raw parameter values, looked up once so the audio thread never searches.
    std::atomic<float>& hfFreq;
    std::atomic<float>& hfGain;
    std::atomic<float>& mfFreq;
    std::atomic<float>& mfGain;
    std::atomic<float>& mfHiQ;
    std::atomic<float>& lfFreq;
    std::atomic<float>& lfGain;
    std::atomic<float>& hipassFreq;
    std::atomic<float>& lopassFreq;
    std::atomic<float>& drive;

    quorvane::BandFilter highShelfFilter;
    quorvane::BandFilter midPeakFilter;
    quorvane::BandFilter lowShelfFilter;
    quorvane::BandFilter highPassFilter;
    quorvane::BandFilter lowPassFilter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MirethAudioProcessor)
};
