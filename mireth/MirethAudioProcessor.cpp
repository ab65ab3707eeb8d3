/*
 * Mireth's audio path: five BandFilter stages run in series on each block, followed by the drive.
 * Each block reads every parameter once and turns each choice value into a table index. A stage is
 * then either switched off, cleared to pass-through, or given a design builder with the raw values
 * the design depends on. A gain band is off at index 0 or when its gain is within 0.05 dB of flat;
 * the pass filters are off only at index 0.
 */
#include "MirethAudioProcessor.h"

#include "MirethAudioProcessorEditor.h"
#include "MirethParameters.h"
#include "MirethTexts.h"

#include <shell/BypassParameter.h>
#include <shell/Drive.h>

namespace
{
// Each band's frequencies by choice index; index 0 is "Off" and is never designed.
constexpr float highShelfFrequencies[] { 0.0f, 10000.0f, 12000.0f, 16000.0f };
constexpr float midPeakFrequencies[] { 0.0f, 350.0f, 700.0f, 1600.0f, 3200.0f, 4800.0f, 7200.0f };
constexpr float lowShelfFrequencies[] { 0.0f, 35.0f, 60.0f, 110.0f, 220.0f };
constexpr float highPassFrequencies[] { 0.0f, 45.0f, 70.0f, 160.0f, 360.0f };
constexpr float lowPassFrequencies[] { 0.0f, 6000.0f, 8000.0f, 10000.0f, 14000.0f, 18000.0f };

constexpr float shelfQ = 0.707f;
// 0.707, about 1/√2, is the Q of a maximally flat second-order pass filter.
constexpr float passQ = 0.707f;

// An equaliser band closer than this to 0 dB is switched off.
constexpr float flatThresholdDb = 0.05f;

constexpr quorvane::DriveShape transformerDrive { 2.8f, 0.7f };

template <size_t size>
float frequencyAt (const float (&table)[size], int index) noexcept
{
    // The index is clamped to the table: 9 in lowShelfFrequencies reads the last entry, 220 Hz,
    // and a negative index reads entry 0.
    return table[juce::jlimit (0, (int) size - 1, index)];
}

bool isFlat (float gainDb) noexcept
{
    // Example: 0.04 dB counts as flat and switches the band off; 0.05 dB or -0.05 dB does not.
    return std::abs (gainDb) < flatThresholdDb;
}

// An off band starts from silence whenever it comes back, so its state is
// cleared in every block it spends off.
void switchOff (quorvane::BandFilter& band) noexcept
{
    band.reset();
    band.setPassThrough();
}
} // namespace

MirethAudioProcessor::MirethAudioProcessor()
    : ShellAudioProcessor (createParameterLayout()),
      hfFreq (rawParameter (mireth::ids::hfFreq)),
      hfGain (rawParameter (mireth::ids::hfGain)),
      mfFreq (rawParameter (mireth::ids::mfFreq)),
      mfGain (rawParameter (mireth::ids::mfGain)),
      mfHiQ (rawParameter (mireth::ids::mfHiQ)),
      lfFreq (rawParameter (mireth::ids::lfFreq)),
      lfGain (rawParameter (mireth::ids::lfGain)),
      hipassFreq (rawParameter (mireth::ids::hipassFreq)),
      lopassFreq (rawParameter (mireth::ids::lopassFreq)),
      drive (rawParameter (mireth::ids::drive))
{
}

const juce::String MirethAudioProcessor::getName() const
{
    return mireth::productName;
}

float MirethAudioProcessor::getMidQ (bool narrow) noexcept
{
    return narrow ? 3.5f : 0.6f;
}

void MirethAudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    // Preparing a band also clears its state.
    const auto spec = bandSpec (sampleRate, maximumExpectedSamplesPerBlock);

    for (auto* band : { &highShelfFilter, &midPeakFilter, &lowShelfFilter, &highPassFilter, &lowPassFilter })
        band->prepare (spec);
}

void MirethAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    using quorvane::BandDesign;
    using quorvane::BandShape;
    using quorvane::truncateChoice;

    juce::ScopedNoDenormals noDenormals;

    if (clearSurplusOutputsAndCheckBypass (buffer))
        return;

    const auto sampleRate = getSampleRate();
    const auto hfFreqValue = hfFreq.load();
    const auto hfGainValue = hfGain.load();
    const auto mfFreqValue = mfFreq.load();
    const auto mfGainValue = mfGain.load();
    const auto mfHiQValue = mfHiQ.load();
    const auto lfFreqValue = lfFreq.load();
    const auto lfGainValue = lfGain.load();
    const auto hipassFreqValue = hipassFreq.load();
    const auto lopassFreqValue = lopassFreq.load();
    const auto driveValue = drive.load();

    // Indices are taken once so the on/off test and the design use the same value.
    const auto hfIndex = truncateChoice (hfFreqValue);
    const auto mfIndex = truncateChoice (mfFreqValue);
    const auto lfIndex = truncateChoice (lfFreqValue);
    const auto hipassIndex = truncateChoice (hipassFreqValue);
    const auto lopassIndex = truncateChoice (lopassFreqValue);

    // A gain band needs both a non-zero index and a non-flat gain; failing either switches it off.
    if (hfIndex == 0 || isFlat (hfGainValue))
        switchOff (highShelfFilter);
    else
        highShelfFilter.setDesign ({ sampleRate, { hfFreqValue, hfGainValue } }, [=]
        {
            return BandDesign { BandShape::highShelf, sampleRate, frequencyAt (highShelfFrequencies, hfIndex), shelfQ,
                                juce::Decibels::decibelsToGain (hfGainValue) };
        });

    if (mfIndex == 0 || isFlat (mfGainValue))
        switchOff (midPeakFilter);
    else
        midPeakFilter.setDesign ({ sampleRate, { mfFreqValue, mfGainValue, mfHiQValue } }, [=]
        {
            return BandDesign { BandShape::peak, sampleRate, frequencyAt (midPeakFrequencies, mfIndex),
                                getMidQ (mfHiQValue > quorvane::switchOnThreshold),
                                juce::Decibels::decibelsToGain (mfGainValue) };
        });

    if (lfIndex == 0 || isFlat (lfGainValue))
        switchOff (lowShelfFilter);
    else
        lowShelfFilter.setDesign ({ sampleRate, { lfFreqValue, lfGainValue } }, [=]
        {
            return BandDesign { BandShape::lowShelf, sampleRate, frequencyAt (lowShelfFrequencies, lfIndex), shelfQ,
                                juce::Decibels::decibelsToGain (lfGainValue) };
        });

    // The pass filters have no gain, so only index 0 switches them off.
    if (hipassIndex == 0)
        switchOff (highPassFilter);
    else
        highPassFilter.setDesign ({ sampleRate, { hipassFreqValue } }, [=]
        {
            return BandDesign { BandShape::highPass, sampleRate, frequencyAt (highPassFrequencies, hipassIndex), passQ };
        });

    if (lopassIndex == 0)
        switchOff (lowPassFilter);
    else
        lowPassFilter.setDesign ({ sampleRate, { lopassFreqValue } }, [=]
        {
            return BandDesign { BandShape::lowPass, sampleRate, frequencyAt (lowPassFrequencies, lopassIndex), passQ };
        });

    const juce::dsp::AudioBlock<float> block (buffer);

    // The order matches prepareToPlay: high shelf, mid peak, low shelf, high-pass, low-pass, each
    // in place on the same buffer.
    for (auto* band : { &highShelfFilter, &midPeakFilter, &lowShelfFilter, &highPassFilter, &lowPassFilter })
        band->process (block);

    // Drive follows all filtering, on as many channels as the processor has inputs.
    quorvane::applyDrive (buffer, getTotalNumInputChannels(), driveValue, transformerDrive);
}

juce::AudioProcessorEditor* MirethAudioProcessor::createEditor()
{
    return new MirethAudioProcessorEditor (*this);
}
