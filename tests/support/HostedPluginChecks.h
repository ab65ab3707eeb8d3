#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quorvane::test
{
/** The hosted plug-in's parameter with this name; null, with a test failure,
    when there is none.
*/
juce::AudioProcessorParameter* parameterNamed (juce::AudioPluginInstance& plugin, const juce::String& name);

/** Loads the bundle, sets one stereo bus in and out and prepares it; null,
    with a test failure, when either step fails.
*/
std::unique_ptr<juce::AudioPluginInstance> loadStereoPlugin (const juce::String& bundlePath,
                                                             double sampleRate = 48000.0, int blockSize = 512);

/** Checks what the bundle's factory says of it: a QUORVANE "Fx|EQ" VST3
    effect, version 1.0.0, of this name.
*/
void expectDescribedAs (const juce::String& bundlePath, const juce::String& name);

/** Checks that the plug-in lists these parameters in this order, then the
    wrapper's own "Bypass", which is the one the host sees as its bypass.
*/
void expectParametersThenWrapperBypass (juce::AudioPluginInstance& plugin, const juce::StringArray& names);

/** Checks that the plug-in starts in mono and takes mono or stereo, the same
    in and out, and no other layout.
*/
void expectMonoAndStereoOnly (juce::AudioPluginInstance& plugin);

/** Switches "Bypass Generale" on from the host's side and checks that a block
    of noise then passes bit for bit.
*/
void expectGlobalBypassLeavesAudio (juce::AudioPluginInstance& plugin);

/** Saves the source's state, loads a new instance of the bundle and restores
    the state into it, as a host does, and checks that every parameter but the
    wrapper's bypass has the source's value and text. Returns the new instance
    for further checks; null, with a test failure, when it doesn't load.
*/
std::unique_ptr<juce::AudioPluginInstance> restoreIntoNewInstance (juce::AudioPluginInstance& source,
                                                                   const juce::String& bundlePath);
/** Sets every parameter but the wrapper's bypass away from its default, then
    hands the plug-in each hostile document as its component state, as a host
    loading a damaged project would, and checks that it changes nothing unless
    it is a parameter tree (which sets DRIVE, the last parameter of the
    plug-in's own, and every parameter it doesn't name to its default); then
    states whose wrapper data (the host's bypass, at the end) is damaged: a
    size beyond the state, nesting or counts that JUCE's reader would follow.
*/
void expectHostileStateChunksHandled (juce::AudioPluginInstance& plugin);
} // namespace quorvane::test
