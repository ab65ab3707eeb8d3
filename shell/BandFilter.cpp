#include "BandFilter.h"

namespace quorvane
{
BandFilter::BandFilter()
{
    // Room for any coefficient set, so assigning one never reallocates.
    duplicator.state->coefficients.ensureStorageAllocated (8);
}

void BandFilter::prepare (const juce::dsp::ProcessSpec& spec)
{
    duplicator.prepare (spec);
    duplicator.state->coefficients.ensureStorageAllocated (8);
    numPreparedChannels = spec.numChannels;
    stateIsPassThrough = coefficientsArePassThrough;
    reset();
}

void BandFilter::reset() noexcept
{
    duplicator.reset();
}

std::array<float, 6> BandFilter::makeCoefficients (const BandDesign& design) noexcept
{
    using Maker = juce::dsp::IIR::ArrayCoefficients<float>;

    const auto sampleRate = design.sampleRate;
    auto frequency = design.frequency;

    if ((double) frequency >= sampleRate * 0.5)
        frequency = (float) (sampleRate * 0.49);

    switch (design.shape)
    {
        case BandShape::lowShelf:  return Maker::makeLowShelf (sampleRate, frequency, design.q, design.gainFactor);
        case BandShape::highShelf: return Maker::makeHighShelf (sampleRate, frequency, design.q, design.gainFactor);
        case BandShape::peak:      return Maker::makePeakFilter (sampleRate, frequency, design.q, design.gainFactor);
        case BandShape::highPass:  return Maker::makeHighPass (sampleRate, frequency, design.q);
        case BandShape::lowPass:   return Maker::makeLowPass (sampleRate, frequency, design.q);
    }

    return { 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f };
}

bool BandFilter::setDesign (const BandDesign& design) noexcept
{
    // Without a sample rate there is nothing to design for (and nothing has
    // been prepared to filter).
    if (design.sampleRate <= 0.0)
        return false;

    *duplicator.state = makeCoefficients (design);
    hasInputs = false; // until the inputs-keyed setDesign records them
    coefficientsArePassThrough = false;
    return true;
}

void BandFilter::setPassThrough() noexcept
{
    if (coefficientsArePassThrough)
        return;

    // The second-order identity: with its state at zero it keeps the state at
    // zero, exactly as the first-order identity b0 = 1, b1 = 0, a0 = 1, a1 = 0.
    *duplicator.state = std::array<float, 6> { 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f };
    coefficientsArePassThrough = true;
}

void BandFilter::process (const juce::dsp::AudioBlock<float>& block) noexcept
{
    const auto numChannels = juce::jmin (block.getNumChannels(), numPreparedChannels);

    if (numChannels == 0)
        return;

    // JUCE's filters clear their state when the coefficients' order changes.
    if (stateIsPassThrough != coefficientsArePassThrough)
    {
        reset();
        stateIsPassThrough = coefficientsArePassThrough;
    }

    auto channels = block.getSubsetChannelBlock (0, numChannels);
    duplicator.process (juce::dsp::ProcessContextReplacing<float> (channels));
}

float proportionalQ (float gainDb, float q0, float k) noexcept
{
    const auto magnitude = std::abs (gainDb);
    return magnitude < 0.1f ? q0 : magnitude / 12.0f * k + q0;
}
} // namespace quorvane
