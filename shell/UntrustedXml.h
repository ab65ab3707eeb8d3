#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace quorvane
{
/** Reads XML that comes from outside (a project's state chunk, a preset file
    passed around) into a ValueTree: each element becomes a tree of its tag,
    each attribute a string property; text, comments and processing
    instructions are dropped.

    The text is UTF-8 and ends at its first zero byte, if any. Expat parses it:
    it checks UTF-8 and well-formedness, never recurses and has no input source
    of its own, so nothing else is read. A document type declaration (the way
    to entities and external files) is refused, and so is a document deeper
    than 32 elements or with more than 1024 elements or 4096 attributes, far
    beyond anything the plug-ins write. Anything refused gives an invalid tree.
*/
juce::ValueTree parseUntrustedXml (const char* text, size_t numBytes);
} // namespace quorvane
