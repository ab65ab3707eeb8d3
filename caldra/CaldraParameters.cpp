/*
 * Defines Caldra's parameters in host order: the shared bypass, the high-pass switch, then
 * frequency and gain for the low and mid bands, the HF mode, HF frequency and gain, and the drive.
 * Each choice list must stay in the same order as the frequency values processBlock picks by
 * index.
 */
#include "CaldraAudioProcessor.h"
#include "CaldraParameters.h"

#include <shell/BypassParameter.h>
#include <shell/ParameterFactory.h>

juce::AudioProcessorValueTreeState::ParameterLayout CaldraAudioProcessor::createParameterLayout()
{
    using namespace caldra;
    // -12 to +12 dB in 2 dB steps with no skew, so each gain takes one of 13 values, 0 dB among
    // them.
    const juce::NormalisableRange<float> gainRange (-12.0f, 12.0f, 2.0f, 1.0f);

    std::vector<std::unique_ptr<juce::RangedAudioParameter>> parameters;

    parameters.push_back (quorvane::createBypassParameter ({ "Attivo", "Bypass" }, 0));
    parameters.push_back (quorvane::makeChoiceParameter (ids::filterActive, "Filtro Passa-Alto", { "Bypass", "Attivo" }, 0));
    // Default index 1 is 100 Hz, the middle of pickOfThree's three values.
    parameters.push_back (quorvane::makeChoiceParameter (ids::lfFreq, "LF Frequenza", { "50 Hz", "100 Hz", "200 Hz" }, 1));
    parameters.push_back (quorvane::makeFloatParameter (ids::lfGain, "LF Guadagno", gainRange, 0.0f));
    parameters.push_back (quorvane::makeChoiceParameter (ids::mfFreq, "MF Frequenza",
                                                         { "350 Hz", "700 Hz", "1600 Hz", "3200 Hz", "4800 Hz", "7200 Hz" }, 2));
    parameters.push_back (quorvane::makeFloatParameter (ids::mfGain, "MF Guadagno", gainRange, 0.0f));
    // fromUTF8 makes the escaped bytes read as UTF-8 text.
    parameters.push_back (quorvane::makeChoiceParameter (ids::hfMode, juce::String::fromUTF8 ("HF Modalit\xc3\xa0"),
                                                         { "Peak", "Shelf" }, 0));
    parameters.push_back (quorvane::makeChoiceParameter (ids::hfFreq, "HF Frequenza", { "7 kHz", "10 kHz", "15 kHz" }, 1));
    parameters.push_back (quorvane::makeFloatParameter (ids::hfGain, "HF Guadagno", gainRange, 0.0f));
    parameters.push_back (quorvane::makeDriveParameter ("Drive Trasformatori"));

    return { parameters.begin(), parameters.end() };
}
