#include "SovanyAudioProcessor.h"

#include "SovanyAudioProcessorEditor.h"
#include "SovanyParameters.h"
#include "SovanyTexts.h"

SovanyAudioProcessor::SovanyAudioProcessor()
    : ShellAudioProcessor (createParameterLayout())
{
}

const juce::String SovanyAudioProcessor::getName() const
{
    return sovany::productName;
}

float SovanyAudioProcessor::calculateProportionalQ (float gainDb) noexcept
{
    return quorvane::proportionalQ (gainDb, 0.55f, 1.65f);
}

void SovanyAudioProcessor::prepareToPlay (double, int)
{
    // The signal path comes with the filter chain.
}

void SovanyAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    if (clearSurplusOutputsAndCheckBypass (buffer))
        return;
}

juce::AudioProcessorEditor* SovanyAudioProcessor::createEditor()
{
    return new SovanyAudioProcessorEditor (*this);
}
