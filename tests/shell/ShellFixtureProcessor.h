#pragma once

#include <shell/BypassParameter.h>
#include <shell/ParameterFactory.h>
#include <shell/ShellAudioProcessor.h>

namespace quorvane::test
{
/** The smallest processor on the shell: the bypass, one choice, one gain and
    DRIVE; its processing doubles every sample, so a bypass shows at once.
*/
class ShellFixtureProcessor : public ShellAudioProcessor
{
public:
    ShellFixtureProcessor() : ShellAudioProcessor (createLayout()) {}

    static juce::AudioProcessorValueTreeState::ParameterLayout createLayout()
    {
        std::vector<std::unique_ptr<juce::RangedAudioParameter>> parameters;
        parameters.push_back (createBypassParameter ({ "Attivo", "Bypass" }, 0));
        parameters.push_back (makeChoiceParameter ("MODE", "Mode", { "A", "B", "C" }, 1));
        parameters.push_back (makeFloatParameter ("GAIN", "Gain", { -12.0f, 12.0f, 2.0f, 1.0f }, 0.0f));
        parameters.push_back (makeDriveParameter ("Drive"));
        return { parameters.begin(), parameters.end() };
    }

    const juce::String getName() const override { return "Fixture"; }
    void prepareToPlay (double, int) override {}
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }

    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override
    {
        if (clearSurplusOutputsAndCheckBypass (buffer))
            return;

        buffer.applyGain (2.0f);
    }

    using AudioProcessor::processBlock;
};
} // namespace quorvane::test
