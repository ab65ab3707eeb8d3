#include "MirethAudioProcessor.h"

#include "MirethAudioProcessorEditor.h"
#include "MirethParameters.h"
#include "MirethTexts.h"

MirethAudioProcessor::MirethAudioProcessor()
    : ShellAudioProcessor (createParameterLayout())
{
}

const juce::String MirethAudioProcessor::getName() const
{
    return mireth::productName;
}

float MirethAudioProcessor::getMidQ (bool narrow) noexcept
{
    return narrow ? 3.5f : 0.6f;
}

void MirethAudioProcessor::prepareToPlay (double, int)
{
    // The signal path comes with the filter chain.
}

void MirethAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    if (clearSurplusOutputsAndCheckBypass (buffer))
        return;
}

juce::AudioProcessorEditor* MirethAudioProcessor::createEditor()
{
    return new MirethAudioProcessorEditor (*this);
}
