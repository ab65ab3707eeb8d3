#pragma once

#include "CaldraAudioProcessor.h"

/** Caldra's editor (placeholder until the editor lands). */
class CaldraAudioProcessorEditor : public juce::GenericAudioProcessorEditor
{
public:
    explicit CaldraAudioProcessorEditor (CaldraAudioProcessor& p) : GenericAudioProcessorEditor (p) {}
};
