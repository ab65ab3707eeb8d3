/*
 * Builds Sovany's parameter tree in a fixed order: the bypass choice first, then one nine-step
 * choice parameter per band, then the drive.
 */
#include "SovanyAudioProcessor.h"
#include "SovanyParameters.h"

#include <shell/BypassParameter.h>
#include <shell/ParameterFactory.h>

// Every lookup of a band goes through this one function, so the tree and any code that finds a
// band by ID always agree on the "BAND_n" form.
juce::String sovany::bandParameterId (int band)
{
    return "BAND_" + juce::String (band);
}

juce::AudioProcessorValueTreeState::ParameterLayout SovanyAudioProcessor::createParameterLayout()
{
    // The step strings are also the choice texts, and the default index 4 passed below selects "0
    // dB"; choice index 7, for example, shows "+9 dB".
    const juce::StringArray steps { "-12 dB", "-9 dB", "-4 dB", "-1 dB", "0 dB", "+1 dB", "+4 dB", "+9 dB", "+12 dB" };
    const juce::StringArray labels { "31Hz", "63Hz", "125Hz", "250Hz", "500Hz", "1kHz", "2kHz", "4kHz", "8kHz", "16kHz" };

    std::vector<std::unique_ptr<juce::RangedAudioParameter>> parameters;

    // Index 0, "Attivo", is the bypass parameter's default, so a new instance starts processing.
    parameters.push_back (quorvane::createBypassParameter ({ "Attivo", "Bypass" }, 0));

    // labels[band] needs one label per band; the ten labels match numBands at 10.
    for (auto band = 0; band < sovany::numBands; ++band)
        parameters.push_back (quorvane::makeChoiceParameter (sovany::bandParameterId (band).toRawUTF8(),
                                                             "Banda " + labels[band], steps, 4));

    parameters.push_back (quorvane::makeDriveParameter ("Drive Operazionali"));

    return { parameters.begin(), parameters.end() };
}
