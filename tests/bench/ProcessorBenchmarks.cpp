/*
 * Registers Google Benchmark timings for each processor case: the plug-in's processBlock, the
 * cascade that redesigns every block and the cascade designed once, each at four block sizes. A
 * separate benchmark times the drive stage on its own. Before timing processBlock, a check runs
 * the processor and a once-designed cascade side by side and requires identical output; on a
 * mismatch the benchmark reports an error and times nothing. Every iteration refills its buffer
 * from one fixed noise source, so each timed call receives the same input. main starts JUCE's GUI
 * support before registration, because building the parameter trees needs it.
 */
#include "BiquadCascade.h"
#include "ProcessorCases.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <benchmark/benchmark.h>

#include <cstring>

// Each plug-in's processBlock, stereo at 48 kHz with every band at work and
// the drive on, beside the same biquads and drive as a bare cascade that
// designs its coefficients in every block and as one that designed them once.
// Every block is a fresh block of the same noise, as a host would hand it.

namespace
{
using namespace quorvane::bench;

constexpr double sampleRate = 48000.0;
constexpr int numChannels = 2;
// Must be at least the largest size in withBlockSizes, because NoiseInput holds only this many
// samples per channel and fill copies from it.
constexpr int maximumBlockSize = 512;

class NoiseInput
{
public:
    // The fixed seed 1 gives every benchmark and every comparison the same noise; 0.5 × (2x − 1)
    // maps nextFloat's [0, 1) onto [−0.5, 0.5).
    NoiseInput() : noise (numChannels, maximumBlockSize)
    {
        juce::Random random (1);

        for (auto channel = 0; channel < numChannels; ++channel)
            for (auto i = 0; i < maximumBlockSize; ++i)
                noise.setSample (channel, i, 0.5f * (2.0f * random.nextFloat() - 1.0f));
    }

    // Copies the first getNumSamples() samples of each channel; the buffer needs numChannels
    // channels and no more than maximumBlockSize samples.
    void fill (juce::AudioBuffer<float>& buffer) const noexcept
    {
        for (auto channel = 0; channel < numChannels; ++channel)
            std::memcpy (buffer.getWritePointer (channel), noise.getReadPointer (channel),
                         sizeof (float) * (size_t) buffer.getNumSamples());
    }

private:
    juce::AudioBuffer<float> noise;
};

std::unique_ptr<quorvane::ShellAudioProcessor> makeProcessor (const ProcessorCase& processorCase)
{
    // The bus layout and rate are set before prepareToPlay, and the case's settings are applied
    // only after the processor has been prepared.
    auto processor = processorCase.create();

    const auto stereo = juce::AudioChannelSet::stereo();
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (stereo);
    layout.outputBuses.add (stereo);
    processor->setBusesLayout (layout);
    processor->setRateAndBufferSizeDetails (sampleRate, maximumBlockSize);
    processor->prepareToPlay (sampleRate, maximumBlockSize);

    // An ID the tree doesn't have is skipped without an error; values are given in the parameter's
    // own units and converted to its 0 to 1 range.
    for (const auto& [id, value] : processorCase.settings)
        if (auto* parameter = processor->apvts.getParameter (id))
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));

    return processor;
}

BiquadCascade makeCascade (const ProcessorCase& processorCase, BiquadCascade::Design design)
{
    return { processorCase.bands, processorCase.driveShape, processorCase.drive, design, sampleRate, numChannels };
}

// Compares raw bytes, so 0.0 and −0.0, or NaNs with different bits, count as different: the match
// must be exact.
bool sameSamples (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    for (auto channel = 0; channel < numChannels; ++channel)
        if (std::memcmp (a.getReadPointer (channel), b.getReadPointer (channel), sizeof (float) * (size_t) a.getNumSamples()) != 0)
            return false;

    return true;
}

// The comparison only means something while processBlock does the cascade's
// work: a few blocks of both must agree bit for bit.
bool processorMatchesCascade (const ProcessorCase& processorCase, int numFrames)
{
    // The processor and cascade are fresh and run eight blocks at the benchmark's own block size,
    // so any filter state carried from block to block must match as well.
    auto processor = makeProcessor (processorCase);
    auto cascade = makeCascade (processorCase, BiquadCascade::Design::once);
    const NoiseInput input;
    juce::AudioBuffer<float> processed (numChannels, numFrames), expected (numChannels, numFrames);
    juce::MidiBuffer midi;

    for (auto block = 0; block < 8; ++block)
    {
        input.fill (processed);
        input.fill (expected);
        processor->processBlock (processed, midi);
        cascade.process (expected);

        if (! sameSamples (processed, expected))
            return false;
    }

    return true;
}

void finish (benchmark::State& state, int numFrames)
{
    // Reporting iterations × frames as items lets the output show frames per second.
    state.SetItemsProcessed (state.iterations() * numFrames);
}

void benchmarkProcessBlock (benchmark::State& state, const ProcessorCase& processorCase)
{
    const auto numFrames = (int) state.range (0);

    if (! processorMatchesCascade (processorCase, numFrames))
    {
        state.SkipWithError ("processBlock's output differs from the cascade's: nothing comparable to time");
        return;
    }

    // Timing uses a new processor, so no filter state left from the comparison carries into the
    // timed run.
    auto processor = makeProcessor (processorCase);
    const NoiseInput input;
    juce::AudioBuffer<float> buffer (numChannels, numFrames);
    juce::MidiBuffer midi;

    for (auto _ : state)
    {
        input.fill (buffer);
        processor->processBlock (buffer, midi);
        // DoNotOptimize on the channel pointers plus ClobberMemory stop the compiler from treating
        // the processed samples as unused and dropping the work.
        benchmark::DoNotOptimize (buffer.getArrayOfWritePointers());
        benchmark::ClobberMemory();
    }

    finish (state, numFrames);
}

void benchmarkCascade (benchmark::State& state, const ProcessorCase& processorCase, BiquadCascade::Design design)
{
    const auto numFrames = (int) state.range (0);
    auto cascade = makeCascade (processorCase, design);
    const NoiseInput input;
    juce::AudioBuffer<float> buffer (numChannels, numFrames);

    for (auto _ : state)
    {
        input.fill (buffer);
        cascade.process (buffer);
        benchmark::DoNotOptimize (buffer.getArrayOfWritePointers());
        benchmark::ClobberMemory();
    }

    finish (state, numFrames);
}

// The drive stage alone, to tell how much of each figure is its tanh.
void benchmarkDrive (benchmark::State& state)
{
    const auto numFrames = (int) state.range (0);
    const NoiseInput input;
    juce::AudioBuffer<float> buffer (numChannels, numFrames);

    for (auto _ : state)
    {
        input.fill (buffer);
        // The amount 30 and the slopes {2.5, 0.6} are the same values the Caldra and Sovany cases
        // use.
        quorvane::applyDrive (buffer, numChannels, 30.0f, { 2.5f, 0.6f });
        benchmark::DoNotOptimize (buffer.getArrayOfWritePointers());
        benchmark::ClobberMemory();
    }

    finish (state, numFrames);
}

void withBlockSizes (benchmark::internal::Benchmark* benchmark)
{
    // The largest size, 512, is equal to maximumBlockSize.
    for (auto numFrames : { 1, 16, 64, 512 })
        benchmark->Arg (numFrames);
}

void registerBenchmarks()
{
    // Each lambda captures its case by value, because the benchmarks run later, in
    // RunSpecifiedBenchmarks, after the vector returned here has been destroyed.
    for (const auto& processorCase : makeProcessorCases())
    {
        const juce::String prefix (processorCase.name);

        // Google Benchmark appends each argument to the name, giving names such as
        // "Caldra/processBlock/64".
        withBlockSizes (benchmark::RegisterBenchmark ((prefix + "/processBlock").toRawUTF8(),
                                                      [processorCase] (benchmark::State& state)
                                                      { benchmarkProcessBlock (state, processorCase); }));
        withBlockSizes (benchmark::RegisterBenchmark ((prefix + "/cascadeDesignedEveryBlock").toRawUTF8(),
                                                      [processorCase] (benchmark::State& state)
                                                      { benchmarkCascade (state, processorCase, BiquadCascade::Design::everyBlock); }));
        withBlockSizes (benchmark::RegisterBenchmark ((prefix + "/cascadeDesignedOnce").toRawUTF8(),
                                                      [processorCase] (benchmark::State& state)
                                                      { benchmarkCascade (state, processorCase, BiquadCascade::Design::once); }));
    }

    withBlockSizes (benchmark::RegisterBenchmark ("drive", benchmarkDrive));
}
} // namespace

int main (int argc, char** argv)
{
    // The parameter trees start timers, which need a message manager.
    juce::ScopedJuceInitialiser_GUI juce;

    // Registration happens before Initialize, so Initialize's command-line filters apply to these
    // benchmarks.
    registerBenchmarks();
    benchmark::Initialize (&argc, argv);

    // Any argument that Initialize didn't consume ends the program with exit code 1.
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
