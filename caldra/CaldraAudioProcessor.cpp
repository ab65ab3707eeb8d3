/*
 * Caldra's audio path: prepareToPlay sizes and clears four BandFilter stages, and processBlock
 * runs them in series before the drive. Each block reads every parameter once and maps choice
 * indices to fixed frequencies. Each gain in dB becomes a linear gain and a Q taken from that
 * gain. Each stage then gets a design builder together with the values the design depends on.
 * FILTER_ACTIVE picks the high-pass stage: either a fixed 40 Hz, Q 0.707 design or a cleared
 * pass-through.
 */
#include "CaldraAudioProcessor.h"

#include "CaldraAudioProcessorEditor.h"
#include "CaldraParameters.h"
#include "CaldraTexts.h"

#include <shell/BypassParameter.h>
#include <shell/Drive.h>

namespace
{
constexpr float highPassFrequency = 40.0f;
constexpr float highPassQ = 0.707f;
constexpr float midFrequencies[] = { 350.0f, 700.0f, 1600.0f, 3200.0f, 4800.0f, 7200.0f };
constexpr quorvane::DriveShape transformerDrive { 2.5f, 0.6f };

// Index 0 and 1 pick the first two entries, any other value the last.
float pickOfThree (float rawValue, float first, float second, float third) noexcept
{
    // Example: choice index 2 from the LF list gives the third value, 200 Hz; an index past the
    // end, or a negative one, also lands on the third.
    const auto index = quorvane::truncateChoice (rawValue);
    return index == 0 ? first : (index == 1 ? second : third);
}
} // namespace

CaldraAudioProcessor::CaldraAudioProcessor()
    : ShellAudioProcessor (createParameterLayout()),
      filterActive (rawParameter (caldra::ids::filterActive)),
      lfFreq (rawParameter (caldra::ids::lfFreq)),
      lfGain (rawParameter (caldra::ids::lfGain)),
      mfFreq (rawParameter (caldra::ids::mfFreq)),
      mfGain (rawParameter (caldra::ids::mfGain)),
      hfMode (rawParameter (caldra::ids::hfMode)),
      hfFreq (rawParameter (caldra::ids::hfFreq)),
      hfGain (rawParameter (caldra::ids::hfGain)),
      drive (rawParameter (caldra::ids::drive))
{
}

const juce::String CaldraAudioProcessor::getName() const
{
    return caldra::productName;
}

float CaldraAudioProcessor::calculateProportionalQ (float gainDb) noexcept
{
    return quorvane::proportionalQ (gainDb, 0.5f, 1.5f);
}

void CaldraAudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    // Preparing a band also clears its state.
    const auto spec = bandSpec (sampleRate, maximumExpectedSamplesPerBlock);

    for (auto* band : { &highPassFilter, &lowShelfFilter, &midPeakFilter, &highBandFilter })
        band->prepare (spec);
}

void CaldraAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    if (clearSurplusOutputsAndCheckBypass (buffer))
        return;

    const auto sampleRate = getSampleRate();
    // Each atomic is read once here so every stage in this block sees one snapshot, even if the
    // host moves a control while the block runs.
    const auto filterActiveValue = filterActive.load();
    const auto lfFreqValue = lfFreq.load();
    const auto lfGainValue = lfGain.load();
    const auto mfFreqValue = mfFreq.load();
    const auto mfGainValue = mfGain.load();
    const auto hfModeValue = hfMode.load();
    const auto hfFreqValue = hfFreq.load();
    const auto hfGainValue = hfGain.load();
    const auto driveValue = drive.load();

    // FILTER_ACTIVE is a two-entry choice, so the threshold test treats index 1, Attivo, as on.
    if (filterActiveValue > quorvane::switchOnThreshold)
    {
        // Only the sample rate goes in the input list, as the frequency and Q are fixed constants.
        highPassFilter.setDesign ({ sampleRate }, [sampleRate]
        {
            return quorvane::BandDesign { quorvane::BandShape::highPass, sampleRate, highPassFrequency, highPassQ };
        });
    }
    else
    {
        // While off, the stage is cleared every block, so turning it back on starts from empty
        // filter state rather than stale history.
        highPassFilter.reset();
        highPassFilter.setPassThrough();
    }

    lowShelfFilter.setDesign ({ sampleRate, { lfFreqValue, lfGainValue } }, [=]
    {
        // Example: LF choice 1 and a gain of +6 dB give a 100 Hz shelf with a linear gain of about
        // 1.995, that is 10^(6/20).
        return quorvane::BandDesign { quorvane::BandShape::lowShelf, sampleRate, pickOfThree (lfFreqValue, 50.0f, 100.0f, 200.0f),
                                      calculateProportionalQ (lfGainValue), juce::Decibels::decibelsToGain (lfGainValue) };
    });

    midPeakFilter.setDesign ({ sampleRate, { mfFreqValue, mfGainValue } }, [=]
    {
        return quorvane::BandDesign { quorvane::BandShape::peak, sampleRate,
                                      midFrequencies[juce::jlimit (0, 5, quorvane::truncateChoice (mfFreqValue))],
                                      calculateProportionalQ (mfGainValue), juce::Decibels::decibelsToGain (mfGainValue) };
    });

    highBandFilter.setDesign ({ sampleRate, { hfModeValue, hfFreqValue, hfGainValue } }, [=]
    {
        // HF_MODE index 0, Peak, gives a peak band; any other index gives a high shelf at the same
        // frequency and gain.
        const auto shape = quorvane::truncateChoice (hfModeValue) != 0 ? quorvane::BandShape::highShelf
                                                                      : quorvane::BandShape::peak;
        return quorvane::BandDesign { shape, sampleRate, pickOfThree (hfFreqValue, 7000.0f, 10000.0f, 15000.0f),
                                      calculateProportionalQ (hfGainValue), juce::Decibels::decibelsToGain (hfGainValue) };
    });

    const juce::dsp::AudioBlock<float> block (buffer);

    // Stages run in series, in place on the buffer: high-pass, low shelf, mid peak, then the high
    // band.
    for (auto* band : { &highPassFilter, &lowShelfFilter, &midPeakFilter, &highBandFilter })
        band->process (block);

    quorvane::applyDrive (buffer, getTotalNumInputChannels(), driveValue, transformerDrive);
}

juce::AudioProcessorEditor* CaldraAudioProcessor::createEditor()
{
    return new CaldraAudioProcessorEditor (*this);
}
