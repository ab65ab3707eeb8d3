#pragma once

#include <shell/ShellAudioProcessor.h>

#include <functional>
#include <string_view>

namespace quorvane::fuzz
{
/** Hands one input (as a state chunk or a preset file, whatever `apply` does
    with it) to each of the three plug-ins twice, starting from two different
    sets of values, all away from the defaults, and aborts unless:
    - every parameter stays finite and in its range;
    - the input changes nothing from either start, or it installs a tree: then
      both starts end with the same values, since a tree decides every value
      and an input that failed midway would not. (The states' texts may still
      differ: JUCE keeps a value's text as the tree gives it, "5.0" for a
      choice of four, unless the parameter's value changes.)
    - an input whose text is not UTF-8 changes nothing, and a state written
      after an input holds only UTF-8.
    `text` is the document text that the input carries.
*/
void checkDocumentHandling (const std::function<void (ShellAudioProcessor&)>& apply, std::string_view text);
} // namespace quorvane::fuzz
