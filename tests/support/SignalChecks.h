#pragma once

#include "AudioMeasurement.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quorvane::test
{
/** Parameter settings by ID, each in the parameter's own units. */
using Settings = std::vector<std::pair<const char*, float>>;

/** Sets every parameter of the settings, in order. */
void applySettings (juce::AudioProcessor& processor, const Settings& settings);

/** A new processor of this type, prepared for a sample rate, block size and
    channel count.
*/
template <typename ProcessorType>
std::unique_ptr<ProcessorType> makePrepared (double sampleRate = 48000.0, int blockSize = 512, int numChannels = 2)
{
    auto processor = std::make_unique<ProcessorType>();
    prepareProcessor (*processor, sampleRate, blockSize, numChannels);
    return processor;
}

/** Makes a new, unprepared processor. */
using ProcessorFactory = std::function<std::unique_ptr<juce::AudioProcessor>()>;

/** A ProcessorFactory for one processor type. */
template <typename ProcessorType>
std::unique_ptr<juce::AudioProcessor> makeProcessor()
{
    return std::make_unique<ProcessorType>();
}

/** Asserts that both buffers have the same size and every sample is equal;
    a failure names the channel, the sample and the context.
*/
void expectSameSamples (const juce::AudioBuffer<float>& actual, const juce::AudioBuffer<float>& expected,
                        const std::string& context = {});

/** As expectSameSamples, with every sample within a tolerance. */
void expectSamplesNear (const juce::AudioBuffer<float>& actual, const juce::AudioBuffer<float>& expected,
                        float tolerance, const std::string& context = {});

/** Parameter values by ID, in the parameters' own units. */
using ParameterValues = std::map<juce::String, float>;

/** Sets the values on the processor (unless `hold`), then replaces each with
    the raw value that the processor's state holds for it: what processBlock
    reads.
*/
void setValuesAndReadBack (juce::AudioProcessorValueTreeState& state, ParameterValues& values, bool hold);

/** Feeds the same block of noise (`length` samples, seeded by `seed`) to the
    processor and to a reference, and asserts that both give the same samples.
*/
void expectSameOutputAsReference (juce::AudioProcessor& processor, const BlockProcessor& reference, int length, int seed,
                                  const std::string& context);

/** The global bypass leaves a block untouched and freezes the filters. The
    processor and the reference, set alike, process the same warm-up block;
    then the processor alone is bypassed for `bypassedBlock` (`whileBypassed`
    runs once the bypass is on), released (`onRelease` runs), and from there
    gives the same samples as the reference, which never saw that block.
*/
void expectBypassFreezesTheFilters (juce::AudioProcessor& processor, juce::AudioProcessor& reference,
                                    const juce::AudioBuffer<float>& bypassedBlock,
                                    const std::function<void()>& whileBypassed = {},
                                    const std::function<void()>& onRelease = {});

/** Runs processBlock `numBlocks` times on a stereo block of a constant signal
    and asserts that no block allocates or frees on the heap. Before each block,
    outside the count, `changeParameters (blockIndex)` runs. Every seventh block
    is empty and every fifth other one a single sample, the rest 512 samples.
*/
void expectNoHeapUseInProcessBlock (juce::AudioProcessor& processor, int numBlocks,
                                    const std::function<void (int blockIndex)>& changeParameters);

/** At every sample rate from 8 kHz to 384 kHz, for every row of settings and
    for blocks of 0, 1 and 4096 samples, prepares a new stereo processor,
    applies the settings and asserts that full-scale noise (16384 samples at
    the least, up to 2000 blocks) comes out finite.
*/
void expectFiniteOutputEverywhere (const ProcessorFactory& makeProcessor, const std::vector<Settings>& rows);

/** Processes three channels of noise through a processor prepared for one
    (with settings that change the signal): the first channel changes, the
    two beyond it pass untouched.
*/
void expectChannelsBeyondThePreparedOnesUntouched (juce::AudioProcessor& monoProcessor);

/** With a mono input and a stereo output, bypassed or not, the output
    channel that has no input comes out silent.
*/
void expectOutputWithoutInputCleared (const ProcessorFactory& makeProcessor);
} // namespace quorvane::test
