#pragma once

#include "MirethAudioProcessor.h"

/** Mireth's editor (placeholder until the editor lands). */
class MirethAudioProcessorEditor : public juce::GenericAudioProcessorEditor
{
public:
    explicit MirethAudioProcessorEditor (MirethAudioProcessor& p) : GenericAudioProcessorEditor (p) {}
};
