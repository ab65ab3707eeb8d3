/*
 * Implements the reference cascade. The constructor gives each band one shared coefficient object
 * and one filter per channel, then designs every band once. process redesigns first when asked to,
 * runs the bands in list order over each channel, and then applies the tanh drive. Filter state
 * persists between calls, so consecutive blocks run as one continuous signal.
 */
#include "BiquadCascade.h"

namespace quorvane::bench
{
BiquadCascade::BiquadCascade (std::vector<CascadeBand> bandDesigns, DriveShape shapeOfDrive, float driveAmount,
                              Design whenToDesign, double rate, int numChannels)
    : driveShape (shapeOfDrive), drive (driveAmount), design (whenToDesign), sampleRate (rate)
{
    // Each filter handles a single channel, so the spec has one channel; 512 is the largest block
    // the filters are prepared for.
    const juce::dsp::ProcessSpec spec { rate, 512, 1 };

    for (const auto& bandDesign : bandDesigns)
    {
        // Every channel's filter is built on band.state, so designAll writes through that one
        // object and reaches all channels without touching the filters.
        Band band { bandDesign, new Coefficients(), {} };

        for (auto channel = 0; channel < numChannels; ++channel)
        {
            band.filters.emplace_back (band.state);
            band.filters.back().prepare (spec);
        }

        // The filters share the coefficient object through its reference-counted pointer, so
        // moving the Band into the vector leaves them attached to it.
        bands.push_back (std::move (band));
    }

    designAll();
}

void BiquadCascade::designAll()
{
    for (auto& band : bands)
    {
        const auto& d = band.design;
        const auto gain = juce::Decibels::decibelsToGain (d.gainDb);

        // Each JUCE maker allocates a new coefficient object; its contents are copied into
        // *band.state so the filters keep the object they share, and the new object is discarded.
        switch (d.shape)
        {
            case BandShape::lowShelf:  *band.state = *Coefficients::makeLowShelf (sampleRate, d.frequency, d.q, gain); break;
            case BandShape::highShelf: *band.state = *Coefficients::makeHighShelf (sampleRate, d.frequency, d.q, gain); break;
            case BandShape::peak:      *band.state = *Coefficients::makePeakFilter (sampleRate, d.frequency, d.q, gain); break;
            case BandShape::highPass:  *band.state = *Coefficients::makeHighPass (sampleRate, d.frequency, d.q); break;
            case BandShape::lowPass:   *band.state = *Coefficients::makeLowPass (sampleRate, d.frequency, d.q); break;
        }
    }
}

void BiquadCascade::process (juce::AudioBuffer<float>& buffer)
{
    juce::ScopedNoDenormals noDenormals;

    // With Design::once the coefficients set by the constructor stay as they are.
    if (design == Design::everyBlock)
        designAll();

    const juce::dsp::AudioBlock<float> block (buffer);

    for (auto& band : bands)
    {
        // Only the channels that have filters are processed; the buffer must have at least that
        // many channels, because getSingleChannelBlock does not check.
        for (size_t channel = 0; channel < band.filters.size(); ++channel)
        {
            auto channelBlock = block.getSingleChannelBlock (channel);
            band.filters[channel].process (juce::dsp::ProcessContextReplacing<float> (channelBlock));
        }
    }

    // drive is a percentage: 30 gives d = 0.3, so the input gain is 1 + 0.3 × inputSlope and the
    // output is divided by 1 + 0.3 × outputSlope.
    const auto d = drive / 100.0f;

    // Written as a negated test so that a NaN drive also skips the stage; a drive of zero or less
    // leaves the filtered signal unchanged.
    if (! (d > 0.001f))
        return;

    const auto inputGain = 1.0f + driveShape.inputSlope * d;
    const auto outputDivisor = 1.0f + driveShape.outputSlope * d;
    // The drive is applied only to channels that were both filtered and exist in the buffer; with
    // no bands it touches no channel.
    const auto numChannels = juce::jmin (bands.empty() ? 0 : (int) bands.front().filters.size(), buffer.getNumChannels());

    for (auto channel = 0; channel < numChannels; ++channel)
    {
        auto* samples = buffer.getWritePointer (channel);

        for (auto i = 0; i < buffer.getNumSamples(); ++i)
            samples[i] = std::tanh (inputGain * samples[i]) / outputDivisor;
    }
}
} // namespace quorvane::bench
