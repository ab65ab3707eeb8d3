/*
 * Builds the three benchmark cases. Each one pairs a factory for a processor with the parameter
 * settings to apply, given in each parameter's own units. It also lists the biquads, drive shape
 * and amount that processBlock should then run, in the processor's own order. The benchmark
 * requires the cascade built from these bands to match processBlock bit for bit, so each Q comes
 * from the processor's own static function wherever one is used.
 */
#include "ProcessorCases.h"

#include <CaldraAudioProcessor.h>
#include <CaldraParameters.h>
#include <MirethAudioProcessor.h>
#include <MirethParameters.h>
#include <SovanyAudioProcessor.h>
#include <SovanyParameters.h>

namespace quorvane::bench
{
namespace
{
// One drive amount goes into every case's settings and into its cascade, so the two drive stages
// see the same value.
constexpr float drive = 30.0f;

ProcessorCase caldraCase()
{
    namespace ids = caldra::ids;
    // Called below with each band's gain, so the cascade's Q follows the same gain-dependent rule
    // the processor uses.
    auto q = CaldraAudioProcessor::calculateProportionalQ;

    // High-pass on; low shelf 100 Hz +4 dB, mid peak 1.6 kHz -6 dB, high shelf 10 kHz +2 dB.
    return { "Caldra",
             [] { return std::make_unique<CaldraAudioProcessor>(); },
             { { ids::filterActive, 1.0f }, { ids::lfFreq, 1.0f }, { ids::lfGain, 4.0f }, { ids::mfFreq, 2.0f },
               { ids::mfGain, -6.0f }, { ids::hfMode, 1.0f }, { ids::hfFreq, 1.0f }, { ids::hfGain, 2.0f },
               { ids::drive, drive } },
             { { BandShape::highPass, 40.0f, 0.707f, 0.0f },
               { BandShape::lowShelf, 100.0f, q (4.0f), 4.0f },
               { BandShape::peak, 1600.0f, q (-6.0f), -6.0f },
               { BandShape::highShelf, 10000.0f, q (2.0f), 2.0f } },
             { 2.5f, 0.6f },
             drive };
}

ProcessorCase mirethCase()
{
    namespace ids = mireth::ids;

    // High shelf 12 kHz +3 dB, narrow mid peak 1.6 kHz -6 dB, low shelf 110 Hz +5 dB,
    // high-pass 70 Hz, low-pass 14 kHz.
    return { "Mireth",
             [] { return std::make_unique<MirethAudioProcessor>(); },
             { { ids::hfFreq, 2.0f }, { ids::hfGain, 3.0f }, { ids::mfFreq, 3.0f }, { ids::mfGain, -6.0f },
               { ids::mfHiQ, 1.0f }, { ids::lfFreq, 3.0f }, { ids::lfGain, 5.0f }, { ids::hipassFreq, 2.0f },
               { ids::lopassFreq, 4.0f }, { ids::drive, drive } },
             { { BandShape::highShelf, 12000.0f, 0.707f, 3.0f },
               { BandShape::peak, 1600.0f, MirethAudioProcessor::getMidQ (true), -6.0f },
               { BandShape::lowShelf, 110.0f, 0.707f, 5.0f },
               { BandShape::highPass, 70.0f, 0.707f, 0.0f },
               { BandShape::lowPass, 14000.0f, 0.707f, 0.0f } },
             { 2.8f, 0.7f },
             drive };
}

ProcessorCase sovanyCase()
{
    constexpr float frequencies[] { 31, 63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000 };
    constexpr float stepGains[] { -12, -9, -4, -1, 0, 1, 4, 9, 12 };
    // Indices into stepGains: band 0 takes index 8 (+12 dB) and the 1 kHz band, band 5, takes
    // index 0 (−12 dB); skipping index 4 keeps every band filtering.
    constexpr int steps[] { 8, 1, 6, 3, 7, 0, 5, 2, 6, 3 }; // no band at the "0 dB" step, index 4

    ProcessorCase result { "Sovany", [] { return std::make_unique<SovanyAudioProcessor>(); }, {}, {}, { 2.5f, 0.6f }, drive };

    for (auto band = 0; band < sovany::numBands; ++band)
    {
        const auto gainDb = stepGains[steps[band]];
        // A choice parameter's own units are its index, so the setting is the step index as a
        // float, not the decibel value.
        result.settings.emplace_back (sovany::bandParameterId (band), (float) steps[band]);
        // Every Sovany band is a peak whose Q is derived from its gain by the processor's own
        // function.
        result.bands.push_back ({ BandShape::peak, frequencies[band], SovanyAudioProcessor::calculateProportionalQ (gainDb), gainDb });
    }

    result.settings.emplace_back (sovany::ids::drive, drive);
    return result;
}
} // namespace

std::vector<ProcessorCase> makeProcessorCases()
{
    // This order sets the order in which the benchmarks are registered.
    return { caldraCase(), mirethCase(), sovanyCase() };
}
} // namespace quorvane::bench
