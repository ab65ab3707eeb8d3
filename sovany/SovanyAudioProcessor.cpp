#include "SovanyAudioProcessor.h"

#include "SovanyAudioProcessorEditor.h"
#include "SovanyTexts.h"

#include <shell/BypassParameter.h>
#include <shell/Drive.h>

#include <cmath>

namespace
{
// The gain of each step of a band parameter, by choice index.
constexpr float bandGainSteps[] = { -12.0f, -9.0f, -4.0f, -1.0f, 0.0f, 1.0f, 4.0f, 9.0f, 12.0f };
constexpr int flatStep = 4;
constexpr int lastStep = 8;
constexpr float flatThresholdDb = 0.05f;

// Each band's centre frequency, an octave apart.
constexpr float bandFrequencies[] = { 31.0f, 63.0f, 125.0f, 250.0f, 500.0f, 1000.0f, 2000.0f, 4000.0f, 8000.0f, 16000.0f };

constexpr quorvane::DriveShape operationalDrive { 2.5f, 0.6f };
} // namespace

SovanyAudioProcessor::SovanyAudioProcessor()
    : ShellAudioProcessor (createParameterLayout()),
      bandValues (lookUpBandValues()),
      drive (rawParameter (sovany::ids::drive))
{
}

SovanyAudioProcessor::BandValues SovanyAudioProcessor::lookUpBandValues() const
{
    BandValues values {};

    for (size_t band = 0; band < values.size(); ++band)
        values[band] = &rawParameter (sovany::bandParameterId ((int) band));

    return values;
}

const juce::String SovanyAudioProcessor::getName() const
{
    return sovany::productName;
}

float SovanyAudioProcessor::calculateProportionalQ (float gainDb) noexcept
{
    return quorvane::proportionalQ (gainDb, 0.55f, 1.65f);
}

void SovanyAudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    // Preparing a band also clears its state.
    const auto spec = bandSpec (sampleRate, maximumExpectedSamplesPerBlock);

    for (auto& band : bandFilters)
        band.prepare (spec);
}

void SovanyAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    if (clearSurplusOutputsAndCheckBypass (buffer))
        return;

    const auto sampleRate = getSampleRate();
    const juce::dsp::AudioBlock<float> block (buffer);

    // Band by band: each reads its own parameter just before it filters, so a
    // change made while the block runs reaches the bands not yet read.
    for (size_t b = 0; b < bandFilters.size(); ++b)
    {
        auto& band = bandFilters[b];
        const auto step = quorvane::truncateChoice (bandValues[b]->load());
        const auto clampedStep = juce::jlimit (0, lastStep, step);
        const auto gainDb = bandGainSteps[clampedStep];

        if (step == flatStep || std::abs (gainDb) < flatThresholdDb)
        {
            // No reset: the filter clears its own state on moving to or from
            // pass-through, and a zero state stays zero while it passes through.
            band.setPassThrough();
        }
        else
        {
            const auto frequency = bandFrequencies[b];

            band.setDesign ({ sampleRate, { (float) clampedStep } }, [=]
            {
                return quorvane::BandDesign { quorvane::BandShape::peak, sampleRate, frequency,
                                              calculateProportionalQ (gainDb), juce::Decibels::decibelsToGain (gainDb) };
            });
        }

        band.process (block);
    }

    quorvane::applyDrive (buffer, getTotalNumInputChannels(), drive.load(), operationalDrive);
}

juce::AudioProcessorEditor* SovanyAudioProcessor::createEditor()
{
    return new SovanyAudioProcessorEditor (*this);
}
