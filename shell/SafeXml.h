#pragma once

#include <juce_core/juce_core.h>

namespace quorvane
{
/** Parses XML text as plain data. A document with a DTD is refused: JUCE's
    parser would fetch an external DTD or entity from disk and expands entities
    recursively (a self-referencing entity overflows the stack), and nothing
    this system writes has one. Returns null for anything that doesn't parse.
*/
std::unique_ptr<juce::XmlElement> parseXmlAsData (const juce::String& text);
} // namespace quorvane
