#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

namespace quorvane
{
/** What the three processors share: the parameter tree "PARAMETERS", the state
    chunk, the global bypass rule, and the fixed answers of an effect with one
    unnamed program, no MIDI, no tail and an editor of its own.
*/
class ShellAudioProcessor : public juce::AudioProcessor
{
public:
    explicit ShellAudioProcessor (juce::AudioProcessorValueTreeState::ParameterLayout layout);

    void releaseResources() override {}

    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    bool hasEditor() const override { return true; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** The parameter tree; the editor's attachments and the presets use it too. */
    juce::AudioProcessorValueTreeState apvts;

protected:
    /** The start of every processBlock: clears the output channels that have no
        input channel, then tells whether BYPASS_GLOBAL is on, in which case the
        block must be left as it is.
    */
    bool clearSurplusOutputsAndCheckBypass (juce::AudioBuffer<float>& buffer) noexcept;

    /** What prepareToPlay hands the band filters: the sample rate, the largest
        block and one filter per output channel.
    */
    juce::dsp::ProcessSpec bandSpec (double sampleRate, int maximumExpectedSamplesPerBlock) const;

    /** The raw value of a parameter of the layout, looked up once. */
    std::atomic<float>& rawParameter (const juce::String& parameterId) const;

private:
    std::atomic<float>& bypass;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ShellAudioProcessor)
};
} // namespace quorvane
