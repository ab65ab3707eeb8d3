#pragma once

#include <juce_dsp/juce_dsp.h>

namespace quorvane
{
/** The shapes a band can take, each designed by JUCE's matching maker. */
enum class BandShape
{
    lowShelf,
    highShelf,
    peak,
    highPass,
    lowPass
};

/** Everything a band's coefficients depend on. */
struct BandDesign
{
    BandShape shape = BandShape::peak;
    double sampleRate = 0.0;
    float frequency = 0.0f;
    float q = 0.0f;
    float gainFactor = 1.0f; // linear; ignored by the high- and low-pass
};

/** What a band's design is made from: the sample rate and up to three raw
    parameter values. Equal inputs give an equal design.
*/
struct BandInputs
{
    double sampleRate = 0.0;
    float values[3] {};

    bool operator== (const BandInputs& other) const noexcept
    {
        return juce::exactlyEqual (sampleRate, other.sampleRate)
            && juce::exactlyEqual (values[0], other.values[0])
            && juce::exactlyEqual (values[1], other.values[1])
            && juce::exactlyEqual (values[2], other.values[2]);
    }
};

/** One equaliser band: a JUCE ProcessorDuplicator of IIR filters sharing one
    coefficient object, driven without touching the heap once prepared.

    JUCE's own way of switching a band (new Coefficients objects from the makers,
    a first-order identity for "pass-through") allocates on every block, and the
    filters reallocate their state whenever the order changes. This class
    computes the same numbers with dsp::IIR::ArrayCoefficients into coefficient
    storage reserved by prepare(), and keeps every filter second order: the
    identity biquad stands for the first-order pass-through. It still clears the
    state exactly where JUCE's order check would (a band moving between
    pass-through and a designed shape), so the output is sample for sample the
    one of JUCE's allocating path.
*/
class BandFilter
{
public:
    BandFilter();

    /** Creates one filter per prepared channel and reserves the coefficient
        storage; clears every filter's state. Not for the audio thread.
    */
    void prepare (const juce::dsp::ProcessSpec& spec);

    /** Clears the state of every channel's filter. */
    void reset() noexcept;

    /** Sets the band's coefficients for a design; returns false, changing
        nothing, when there is no sample rate to design for. A band at or above
        half the sample rate is designed at 0.49 of the sample rate instead,
        where the makers still give a stable filter.
    */
    bool setDesign (const BandDesign& design) noexcept;

    /** Sets the coefficients of the design that makeDesign returns, calling it
        only when the inputs differ from those of the design in place: a band
        whose parameters and sample rate did not change keeps its coefficients
        without computing anything.
    */
    template <typename MakeDesign>
    void setDesign (const BandInputs& inputs, MakeDesign&& makeDesign) noexcept
    {
        if (hasInputs && ! coefficientsArePassThrough && inputs == currentInputs)
            return;

        if (setDesign (makeDesign()))
        {
            currentInputs = inputs;
            hasInputs = true;
        }
    }

    /** Makes the band pass audio through unchanged (b0 = 1, a0 = 1). */
    void setPassThrough() noexcept;

    /** Filters the block in place: only its first channels, as many as were
        prepared; further channels are left as they are.
    */
    void process (const juce::dsp::AudioBlock<float>& block) noexcept;

    /** The shared coefficients as JUCE's filters read them. */
    const juce::dsp::IIR::Coefficients<float>& getCoefficients() const noexcept { return *duplicator.state; }

private:
    using Duplicator = juce::dsp::ProcessorDuplicator<juce::dsp::IIR::Filter<float>,
                                                      juce::dsp::IIR::Coefficients<float>>;

    static std::array<float, 6> makeCoefficients (const BandDesign& design) noexcept;

    Duplicator duplicator;
    size_t numPreparedChannels = 0;

    BandInputs currentInputs;
    bool hasInputs = false;

    // The order JUCE's coefficients would have (1 for pass-through) and the
    // order of the filters' state, to clear it where JUCE's order check would.
    bool coefficientsArePassThrough = false;
    bool stateIsPassThrough = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BandFilter)
};

/** Proportional Q: q0 below 0.1 dB of gain, else q0 + k * |gain| / 12. */
float proportionalQ (float gainDb, float q0, float k) noexcept;
} // namespace quorvane
