#pragma once

#include "SovanyAudioProcessor.h"

/** Sovany's editor (placeholder until the editor lands). */
class SovanyAudioProcessorEditor : public juce::GenericAudioProcessorEditor
{
public:
    explicit SovanyAudioProcessorEditor (SovanyAudioProcessor& p) : GenericAudioProcessorEditor (p) {}
};
