#pragma once

#include <shell/BandFilter.h>
#include <shell/Drive.h>

#include <vector>

namespace quorvane::bench
{
/** One band of a cascade: what its JUCE coefficient maker is given. */
struct CascadeBand
{
    BandShape shape = BandShape::peak;
    float frequency = 1000.0f;
    float q = 0.707f;
    float gainDb = 0.0f; // ignored by the high- and low-pass
};

/** The yardstick for a processor's processBlock: the same biquads and drive
    written as a plug-in straight from JUCE's documentation would write them.
    One juce::dsp::IIR::Filter<float> per channel and band, the filters of a
    band sharing one coefficient object, each band run over the whole block in
    turn, then the tanh drive; no parameter tree, no bypass test.

    With Design::everyBlock the coefficients are made anew in every block with
    JUCE's allocating makers (`*state = *Coefficients::makePeakFilter (...)`).
    That is the naive plug-in the processors replace, and the literal per-block
    rebuild their signal paths describe, heap traffic included; timing
    ArrayCoefficients instead would show the design arithmetic alone and hide
    the allocations that a real plug-in written this way pays for.
    With Design::once they are made at construction and never again: the floor
    for a processor whose parameters stand still.
*/
class BiquadCascade
{
public:
    enum class Design
    {
        everyBlock,
        once
    };

    BiquadCascade (std::vector<CascadeBand> bands, DriveShape driveShape, float drive, Design design,
                   double sampleRate, int numChannels);

    /** Filters the first numChannels channels of the buffer in place, then
        applies the drive to them.
    */
    void process (juce::AudioBuffer<float>& buffer);

private:
    using Coefficients = juce::dsp::IIR::Coefficients<float>;

    struct Band
    {
        CascadeBand design;
        Coefficients::Ptr state;
        std::vector<juce::dsp::IIR::Filter<float>> filters; // one per channel, all on `state`
    };

    void designAll();

    std::vector<Band> bands;
    DriveShape driveShape;
    float drive;
    Design design;
    double sampleRate;
};
} // namespace quorvane::bench
