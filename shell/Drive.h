#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace quorvane
{
/** The constants of a plug-in's tanh drive stage. */
struct DriveShape
{
    float inputSlope;  // a: the input gain is 1 + a * d
    float outputSlope; // b: the output divisor is 1 + b * d
};

/** The drive stage: with d = drive / 100, and only when d is above 0.001, every
    sample x of the first numChannels channels becomes
    tanh ((1 + a * d) * x) / (1 + b * d).
*/
inline void applyDrive (juce::AudioBuffer<float>& buffer, int numChannels, float drive, DriveShape shape) noexcept
{
    const auto d = drive / 100.0f;

    if (! (d > 0.001f))
        return;

    const auto inputGain = 1.0f + shape.inputSlope * d;
    const auto outputDivisor = 1.0f + shape.outputSlope * d;

    for (auto channel = 0; channel < juce::jmin (numChannels, buffer.getNumChannels()); ++channel)
    {
        auto* samples = buffer.getWritePointer (channel);

        for (auto i = 0; i < buffer.getNumSamples(); ++i)
            samples[i] = std::tanh (inputGain * samples[i]) / outputDivisor;
    }
}
} // namespace quorvane
