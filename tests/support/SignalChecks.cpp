/*
 * Signal assertions shared by the processor tests. Most checks build buffers with makeNoise from a
 * seed and run them through process or processBlock. They then compare the samples exactly, or
 * within a tolerance, with expectSameSamples or expectSamplesNear. Parameters change only through
 * setParameter, by ID and in their own units.
 */
#include "SignalChecks.h"

#include "AllocationCounter.h"
#include "PluginHost.h"

#include <gtest/gtest.h>

namespace quorvane::test
{
void applySettings (juce::AudioProcessor& processor, const Settings& settings)
{
    // When an ID repeats, the later entry wins, since each entry is set in turn.
    for (const auto& [id, value] : settings)
        setParameter (processor, id, value);
}

void expectSameSamples (const juce::AudioBuffer<float>& actual, const juce::AudioBuffer<float>& expected,
                        const std::string& context)
{
    ASSERT_EQ (actual.getNumChannels(), expected.getNumChannels()) << context;
    ASSERT_EQ (actual.getNumSamples(), expected.getNumSamples()) << context;

    // Floats are compared exactly, and the first differing sample ends the check, so one fault
    // gives one message.
    for (auto channel = 0; channel < actual.getNumChannels(); ++channel)
        for (auto i = 0; i < actual.getNumSamples(); ++i)
            ASSERT_EQ (actual.getSample (channel, i), expected.getSample (channel, i))
                << context << ": channel " << channel << ", sample " << i;
}

void expectSamplesNear (const juce::AudioBuffer<float>& actual, const juce::AudioBuffer<float>& expected,
                        float tolerance, const std::string& context)
{
    ASSERT_EQ (actual.getNumChannels(), expected.getNumChannels()) << context;
    ASSERT_EQ (actual.getNumSamples(), expected.getNumSamples()) << context;

    for (auto channel = 0; channel < actual.getNumChannels(); ++channel)
        for (auto i = 0; i < actual.getNumSamples(); ++i)
            ASSERT_NEAR (actual.getSample (channel, i), expected.getSample (channel, i), tolerance)
                << context << ": channel " << channel << ", sample " << i;
}

void setValuesAndReadBack (juce::AudioProcessorValueTreeState& state, ParameterValues& values, bool hold)
{
    // With hold set, nothing is written, and the map just collects the current raw values.
    if (! hold)
        for (const auto& [id, value] : values)
            setParameter (state.processor, id, value);

    for (auto& [id, value] : values)
        value = state.getRawParameterValue (id)->load();
}

void expectSameOutputAsReference (juce::AudioProcessor& processor, const BlockProcessor& reference, int length, int seed,
                                  const std::string& context)
{
    // The same channel count, length, level and seed give two identical inputs, one for each path.
    auto actual = makeNoise (2, length, 0.7f, seed);
    auto expected = makeNoise (2, length, 0.7f, seed);
    process (processor, actual);
    reference (expected);
    expectSameSamples (actual, expected, context);
}

void expectBypassFreezesTheFilters (juce::AudioProcessor& processor, juce::AudioProcessor& reference,
                                    const juce::AudioBuffer<float>& bypassedBlock,
                                    const std::function<void()>& whileBypassed, const std::function<void()>& onRelease)
{
    // Both processors first see the same seeded warm-up, so their filters hold the same state
    // before the bypass.
    auto warmUp = makeNoise (2, 512, 0.5f, 7);
    auto warmUpCopy = makeNoise (2, 512, 0.5f, 7);
    process (processor, warmUp);
    process (reference, warmUpCopy);

    setParameter (processor, "BYPASS_GLOBAL", 1);
    if (whileBypassed)
        whileBypassed();

    juce::AudioBuffer<float> bypassed;
    // The block is processed as a copy so that the original remains to compare against.
    bypassed.makeCopyOf (bypassedBlock);
    process (processor, bypassed);
    expectSameSamples (bypassed, bypassedBlock, "bypassed");

    // Released again, it continues from the state it had: as if the bypassed
    // block had never come.
    setParameter (processor, "BYPASS_GLOBAL", 0);
    if (onRelease)
        onRelease();

    // Both processors get a new seed, the same for each. The reference goes straight from its
    // warm-up to this block.
    auto after = makeNoise (2, 512, 0.5f, 9);
    auto expected = makeNoise (2, 512, 0.5f, 9);
    process (processor, after);
    process (reference, expected);
    expectSameSamples (after, expected, "after the bypass");
}

void expectNoHeapUseInProcessBlock (juce::AudioProcessor& processor, int numBlocks,
                                    const std::function<void (int blockIndex)>& changeParameters)
{
    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;

    for (auto blockIndex = 0; blockIndex < numBlocks; ++blockIndex)
    {
        changeParameters (blockIndex);

        // Blocks 0, 7, 14 and so on are empty. Of the others, 5, 10, 15 and so on hold one sample
        // (35 is empty, since the test for 7 comes first). The rest hold 512 samples.
        const auto length = blockIndex % 7 == 0 ? 0 : (blockIndex % 5 == 0 ? 1 : 512);
        // avoidReallocating keeps the 512-sample storage when the size shrinks or grows back. The
        // fill also happens before the counter starts.
        buffer.setSize (2, length, false, false, true);
        for (auto channel = 0; channel < 2; ++channel)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (channel), 0.25f, buffer.getNumSamples());

        // The counter covers only the processBlock call and ends with the loop body.
        ScopedAllocationCounter counter;
        processor.processBlock (buffer, midi);
        ASSERT_EQ (counter.getNumAllocations(), 0u) << "block " << blockIndex;
        ASSERT_EQ (counter.getNumFrees(), 0u) << "block " << blockIndex;
    }
}

void expectFiniteOutputEverywhere (const ProcessorFactory& makeProcessor, const std::vector<Settings>& rows)
{
    for (const auto sampleRate : { 8000.0, 11025.0, 16000.0, 22050.0, 32000.0, 44100.0, 96000.0, 192000.0, 384000.0 })
    {
        for (size_t row = 0; row < rows.size(); ++row)
        {
            for (const auto blockSize : { 0, 1, 4096 })
            {
                // A new processor for each case keeps one run's filter state out of the next.
                auto processor = makeProcessor();
                // A block size of 0 is prepared as 1 and then fed empty buffers.
                prepareProcessor (*processor, sampleRate, juce::jmax (1, blockSize));
                applySettings (*processor, rows[row]);

                // Empty blocks run 4 times, and 1-sample blocks run min(2000, 16384) = 2000 times.
                // 4096-sample blocks run max(4, 16384 / 4096) = 4 times, 16384 samples in all.
                const auto blocks = blockSize == 0 ? 4 : juce::jmin (2000, juce::jmax (4, 16384 / blockSize));
                for (auto b = 0; b < blocks; ++b)
                {
                    // Seeding with the block index gives each block different noise.
                    auto buffer = makeNoise (2, blockSize, 1.0f, b);
                    process (*processor, buffer);
                    ASSERT_TRUE (allFinite (buffer))
                        << sampleRate << " Hz, settings " << row << ", block size " << blockSize << ", block " << b;
                }
            }
        }
    }
}

void expectChannelsBeyondThePreparedOnesUntouched (juce::AudioProcessor& monoProcessor)
{
    auto buffer = makeNoise (3, 256);
    // input comes from the same call as buffer and stands for what the channels held before
    // processing.
    const auto input = makeNoise (3, 256);
    process (monoProcessor, buffer);

    // One sample of the first channel shows that the channel was processed at all.
    EXPECT_NE (buffer.getSample (0, 100), input.getSample (0, 100)) << "the prepared channel is processed";

    for (auto channel = 1; channel < 3; ++channel)
        for (auto i = 0; i < 256; ++i)
            ASSERT_EQ (buffer.getSample (channel, i), input.getSample (channel, i))
                << "channel " << channel << ", sample " << i;
}

void expectOutputWithoutInputCleared (const ProcessorFactory& makeProcessor)
{
    for (const auto bypass : { 0.0f, 1.0f })
    {
        auto processor = makeProcessor();
        // The layout must be accepted before the rest of the check means anything.
        ASSERT_TRUE (processor->setBusesLayout (layoutOf (juce::AudioChannelSet::mono(), juce::AudioChannelSet::stereo())));
        processor->prepareToPlay (48000.0, 256);
        setParameter (*processor, "BYPASS_GLOBAL", bypass);

        auto buffer = makeNoise (2, 256);
        process (*processor, buffer);

        // Channel 1 is the stereo output's second channel, which has no input channel behind it.
        // It held noise before processing.
        for (auto i = 0; i < 256; ++i)
            ASSERT_EQ (buffer.getSample (1, i), 0.0f) << (bypass > 0.5f ? "bypassed" : "active") << ", sample " << i;
    }
}
} // namespace quorvane::test
