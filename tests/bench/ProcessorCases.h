#pragma once

#include "BiquadCascade.h"

#include <shell/ShellAudioProcessor.h>

#include <functional>
#include <memory>

namespace quorvane::bench
{
/** A plug-in's processor with every band at work and the drive on, and the
    bands and drive that its processBlock then runs, in its order.
*/
struct ProcessorCase
{
    const char* name;
    std::function<std::unique_ptr<ShellAudioProcessor>()> create;
    std::vector<std::pair<juce::String, float>> settings; // parameter ID and value in its own units
    std::vector<CascadeBand> bands;
    DriveShape driveShape;
    float drive;
};

/** Caldra, Mireth and Sovany. */
std::vector<ProcessorCase> makeProcessorCases();
} // namespace quorvane::bench
