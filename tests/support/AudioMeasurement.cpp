/*
 * Measurement and driving helpers for the tests. measureGainDb feeds a sine through a block
 * processor and returns the output-to-input energy ratio in dB. process and processorBlocks run an
 * AudioProcessor on one buffer with an empty MIDI buffer, and prepareProcessor sets matching input
 * and output layouts before preparing. setParameter sets a plain value by ID. makeNoise is
 * deterministic per seed, which tests rely on to rebuild an unprocessed copy.
 */
#include "AudioMeasurement.h"

#include <gtest/gtest.h>

namespace quorvane::test
{
double measureGainDb (const BlockProcessor& process, double sampleRate, double frequency,
                      int numChannels, int blockSize, double amplitude)
{
    // Two seconds of settling covers the slowest band (31 Hz, Q 2.2), then a
    // whole number of periods of at least half a second is measured.
    const auto settleSamples = (int) (sampleRate * 2.0);
    // For example, 1 kHz at 48 kHz gives 500 periods, exactly 24000 samples; 31 Hz gives 16
    // periods, rounded to 24774 samples.
    const auto periods = juce::jmax (1.0, std::ceil (0.5 * frequency));
    const auto measureSamples = juce::jmax (1, (int) std::round (periods * sampleRate / frequency));
    const auto totalSamples = settleSamples + measureSamples;

    double inputEnergy = 0.0, outputEnergy = 0.0;
    juce::AudioBuffer<float> block (numChannels, blockSize);

    // Phase comes from the absolute sample index, so the sine continues across blocks; the last
    // block may be shorter.
    for (auto start = 0; start < totalSamples; start += blockSize)
    {
        const auto length = juce::jmin (blockSize, totalSamples - start);
        // With avoidReallocating set, shrinking keeps the allocation and only changes the length.
        block.setSize (numChannels, length, false, false, true);

        for (auto i = 0; i < length; ++i)
        {
            const auto x = (float) (amplitude * std::sin (juce::MathConstants<double>::twoPi * frequency
                                                          * (double) (start + i) / sampleRate));
            for (auto channel = 0; channel < numChannels; ++channel)
                block.setSample (channel, i, x);
        }

        juce::AudioBuffer<float> input;
        // The input is copied before the processor overwrites the block in place.
        input.makeCopyOf (block);
        process (block);

        for (auto i = 0; i < length; ++i)
        {
            // Samples in the first two seconds are skipped.
            if (start + i < settleSamples)
                continue;

            // Only channel 0 is measured.
            inputEnergy += juce::square ((double) input.getSample (0, i));
            outputEnergy += juce::square ((double) block.getSample (0, i));
        }
    }

    // A ratio of energies, hence 10 log10; a +12 dB band gives about 12.
    return 10.0 * std::log10 (outputEnergy / inputEnergy);
}

void process (juce::AudioProcessor& processor, juce::AudioBuffer<float>& buffer)
{
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
}

BlockProcessor processorBlocks (juce::AudioProcessor& processor)
{
    return [&processor] (juce::AudioBuffer<float>& buffer) { process (processor, buffer); };
}

void prepareProcessor (juce::AudioProcessor& processor, double sampleRate, int blockSize, int numChannels)
{
    // canonicalChannelSet gives mono for 1 channel and stereo for 2; input and output get the same
    // set.
    const auto set = juce::AudioChannelSet::canonicalChannelSet (numChannels);
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (set);
    layout.outputBuses.add (set);
    processor.setBusesLayout (layout);
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
}

void setParameter (juce::AudioProcessor& processor, const juce::String& parameterId, float value)
{
    for (auto* parameter : processor.getParameters())
    {
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
        {
            if (ranged->getParameterID() == parameterId)
            {
                // A plain value, converted to 0..1, so bands take a step index and the drive takes
                // 0 to 100.
                ranged->setValueNotifyingHost (ranged->convertTo0to1 (value));
                return;
            }
        }
    }

    // Non-fatal: the test goes on after reporting the missing ID.
    ADD_FAILURE() << "no parameter " << parameterId;
}

bool allFinite (const juce::AudioBuffer<float>& buffer)
{
    for (auto channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (auto i = 0; i < buffer.getNumSamples(); ++i)
            if (! std::isfinite (buffer.getSample (channel, i)))
                return false;

    return true;
}

juce::AudioBuffer<float> makeNoise (int numChannels, int numSamples, float amplitude, int seed)
{
    juce::Random random (seed);
    juce::AudioBuffer<float> buffer (numChannels, numSamples);

    // Each sample is uniform between -amplitude and amplitude.
    for (auto channel = 0; channel < numChannels; ++channel)
        for (auto i = 0; i < numSamples; ++i)
            buffer.setSample (channel, i, amplitude * (2.0f * random.nextFloat() - 1.0f));

    return buffer;
}
} // namespace quorvane::test
