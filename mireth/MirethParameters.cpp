/*
 * Builds Mireth's eleven parameters in the order the host lists them: bypass first, then the high,
 * mid and low bands, the two cut filters and drive. Each band pairs a stepped frequency choice,
 * whose index 0 is "Off", with a float gain in decibels.
 */
#include "MirethAudioProcessor.h"
#include "MirethParameters.h"

#include <shell/BypassParameter.h>
#include <shell/ParameterFactory.h>

juce::AudioProcessorValueTreeState::ParameterLayout MirethAudioProcessor::createParameterLayout()
{
    using namespace mireth;
    // Shared by all three band gains: -16 to +16 dB in 0.1 dB steps, with skew 1 so the knob moves
    // linearly and the default of 0 dB sits at its centre.
    const juce::NormalisableRange<float> gainRange (-16.0f, 16.0f, 0.1f, 1.0f);

    std::vector<std::unique_ptr<juce::RangedAudioParameter>> parameters;

    // Index 0, "Attivo", is the default, so a new instance processes audio.
    parameters.push_back (quorvane::createBypassParameter ({ "Attivo", "Bypass" }, 0));
    // The parameter stores the choice index, not a frequency: index 2, for example, is "12 kHz".
    // The default of 0 leaves the band off.
    parameters.push_back (quorvane::makeChoiceParameter (ids::hfFreq, "HF Frequenza", { "Off", "10 kHz", "12 kHz", "16 kHz" }, 0));
    parameters.push_back (quorvane::makeFloatParameter (ids::hfGain, "HF Guadagno", gainRange, 0.0f));
    parameters.push_back (quorvane::makeChoiceParameter (ids::mfFreq, "MF Frequenza",
                                                         { "Off", "350 Hz", "700 Hz", "1.6 kHz", "3.2 kHz", "4.8 kHz", "7.2 kHz" }, 0));
    parameters.push_back (quorvane::makeFloatParameter (ids::mfGain, "MF Guadagno", gainRange, 0.0f));
    parameters.push_back (quorvane::makeChoiceParameter (ids::mfHiQ, "MF HiQ Mode", { "Largo (Musical)", "Stretto (HiQ)" }, 0));
    parameters.push_back (quorvane::makeChoiceParameter (ids::lfFreq, "LF Frequenza", { "Off", "35 Hz", "60 Hz", "110 Hz", "220 Hz" }, 0));
    parameters.push_back (quorvane::makeFloatParameter (ids::lfGain, "LF Guadagno", gainRange, 0.0f));
    parameters.push_back (quorvane::makeChoiceParameter (ids::hipassFreq, "High-Pass Filter",
                                                         { "Off", "45 Hz", "70 Hz", "160 Hz", "360 Hz" }, 0));
    parameters.push_back (quorvane::makeChoiceParameter (ids::lopassFreq, "Low-Pass Filter",
                                                         { "Off", "6 kHz", "8 kHz", "10 kHz", "14 kHz", "18 kHz" }, 0));
    // The range is spelled out as 0 to 100 in 0.01 steps, linear, with a default of 0. ids::drive
    // is the same "DRIVE" ID that makeDriveParameter uses.
    parameters.push_back (quorvane::makeFloatParameter (ids::drive, "Drive Trasformatori",
                                                        juce::NormalisableRange<float> (0.0f, 100.0f, 0.01f, 1.0f), 0.0f));

    // The unique_ptrs move into the layout in the vector's order.
    return { parameters.begin(), parameters.end() };
}
