#pragma once

#include "ProductTexts.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace quorvane
{
/** The plug-in's preset folder, "quorvane/<folder name>/user presets" in the
    user's application-data folder; created (with its parents) on every call.
*/
juce::File getPresetFolder (const ProductTexts& texts);

/** The native save and load dialogs, opened in the preset folder, for "*.xml". */
std::unique_ptr<juce::FileChooser> createSavePresetChooser (const ProductTexts& texts, const juce::File& presetFolder);
std::unique_ptr<juce::FileChooser> createLoadPresetChooser (const ProductTexts& texts, const juce::File& presetFolder);

/** The save dialog's result: writePreset with the chosen file. */
void savePresetToFile (juce::AudioProcessorValueTreeState& apvts, const juce::FileChooser& chooser);

/** The load dialog's result: readPreset with the chosen file. */
void loadPresetFromFile (juce::AudioProcessorValueTreeState& apvts, const juce::FileChooser& chooser);

/** Writes the parameter tree as XML to the file, its extension made ".xml". An
    empty path (a cancelled dialog) writes nothing, and a write that fails
    leaves an existing file as it was.
*/
void writePreset (juce::AudioProcessorValueTreeState& apvts, juce::File file);

/** A file that exists, holds at most 1 MiB, parses as UTF-8 XML and has the
    shape of a parameter tree (see replaceParameterTree) replaces the tree;
    anything else changes nothing.
*/
void readPreset (juce::AudioProcessorValueTreeState& apvts, const juce::File& file);

/** The preset buttons' actions: create the folder, put a new chooser into the
    editor's `pending` member (closing any dialog still open there, whose result
    is then dropped) and launch it. Its result reaches the tree only while the
    chooser lives, so an editor that destroys `pending` drops it.
*/
void savePreset (juce::AudioProcessorValueTreeState& apvts, const ProductTexts& texts,
                 std::unique_ptr<juce::FileChooser>& pending);
void loadPreset (juce::AudioProcessorValueTreeState& apvts, const ProductTexts& texts,
                 std::unique_ptr<juce::FileChooser>& pending);
} // namespace quorvane
