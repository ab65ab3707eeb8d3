/*
 * Parses untrusted XML with Expat into a ValueTree. parseUntrustedXml feeds the text in slices,
 * and the start and end handlers build the tree through a TreeBuilder passed as Expat's user data.
 * Open elements live on the builder's vector and the root is kept apart. Limits on depth, elements
 * and attributes are checked as each element starts, and any handler that refuses stops the
 * parser, which makes the result an invalid tree.
 */
#include "UntrustedXml.h"

#include <expat.h>

#include <algorithm>
#include <vector>

namespace quorvane
{
namespace
{
    constexpr size_t maxDepth = 32;
    constexpr int maxElements = 1024;
    constexpr int maxAttributes = 4096;

    // Builds the tree from Expat's events, the open elements on a stack of its
    // own, so that no nesting reaches the call stack.
    struct TreeBuilder
    {
        // Reserving maxDepth entries is enough, because startElement refuses before a push would
        // exceed it.
        explicit TreeBuilder (XML_Parser p) : parser (p) { open.reserve (maxDepth); }

        void refuse()
        {
            refused = true;
            // A stop with XML_FALSE cannot be resumed, so the running XML_Parse returns an error
            // and the caller gives an invalid tree.
            XML_StopParser (parser, XML_FALSE);
        }

        XML_Parser parser;
        std::vector<juce::ValueTree> open;
        juce::ValueTree root;
        int numElements = 0;
        int numAttributes = 0;
        bool refused = false;
    };

    juce::String fromUTF8 (const XML_Char* text)
    {
        // Expat hands out only well-formed UTF-8.
        return juce::String (juce::CharPointer_UTF8 (text));
    }

    void XMLCALL startElement (void* userData, const XML_Char* name, const XML_Char** attributes)
    {
        auto& builder = *static_cast<TreeBuilder*> (userData);

        if (builder.refused)
            return;

        int count = 0;

        // Expat passes attributes as name and value pairs ending in a null pointer, so count is
        // the number of pairs.
        while (attributes[2 * count] != nullptr)
            ++count;

        builder.numAttributes += count;

        // The 1025th element is refused, and so is the element that brings the total past 4096
        // attributes; at a depth of 32 open elements, any further child is refused.
        if (builder.open.size() >= maxDepth || ++builder.numElements > maxElements
            || builder.numAttributes > maxAttributes)
        {
            builder.refuse();
            return;
        }

        juce::ValueTree element { juce::Identifier (fromUTF8 (name)) };

        for (auto* attribute = attributes; *attribute != nullptr; attribute += 2)
            element.setProperty (juce::Identifier (fromUTF8 (attribute[0])), fromUTF8 (attribute[1]), nullptr);

        // The first element becomes the root, and each later one is appended to the innermost open
        // element.
        if (builder.open.empty())
            builder.root = element;
        else
            builder.open.back().appendChild (element, nullptr);

        builder.open.push_back (element);
    }

    void XMLCALL endElement (void* userData, const XML_Char*)
    {
        auto& builder = *static_cast<TreeBuilder*> (userData);

        if (! builder.refused && ! builder.open.empty())
            builder.open.pop_back();
    }

    // Refusing at the start of the declaration stops the parse before any entity or external
    // subset in it is read.
    void XMLCALL refuseDoctype (void* userData, const XML_Char*, const XML_Char*, const XML_Char*, int)
    {
        static_cast<TreeBuilder*> (userData)->refuse();
    }

    struct ParserDeleter
    {
        void operator() (XML_Parser parser) const { XML_ParserFree (parser); }
    };
} // namespace

juce::ValueTree parseUntrustedXml (const char* text, size_t numBytes)
{
    if (text == nullptr)
        return {};

    // The text ends at its first zero byte, so the zero byte that ends a state chunk's text is not
    // parsed.
    numBytes = (size_t) (std::find (text, text + numBytes, '\0') - text);

    // Named here, the encoding overrides whatever the document declares.
    const std::unique_ptr<XML_ParserStruct, ParserDeleter> parser (XML_ParserCreate ("UTF-8"));

    if (parser == nullptr)
        return {};

    TreeBuilder builder (parser.get());
    XML_SetUserData (parser.get(), &builder);
    XML_SetElementHandler (parser.get(), startElement, endElement);
    XML_SetStartDoctypeDeclHandler (parser.get(), refuseDoctype);
    XML_SetParamEntityParsing (parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);

    // XML_Parse counts in int: feed longer texts in slices.
    constexpr size_t maxSlice = 1 << 20;

    for (;;)
    {
        // A 2.5 MiB text goes in as 1 MiB, 1 MiB, then 0.5 MiB marked final. An empty text is one
        // empty final call, which Expat fails for lack of a root.
        const auto slice = std::min (numBytes, maxSlice);
        const auto isFinal = slice == numBytes;

        if (XML_Parse (parser.get(), text, (int) slice, isFinal ? XML_TRUE : XML_FALSE) != XML_STATUS_OK)
            return {};

        if (isFinal)
            break;

        text += slice;
        numBytes -= slice;
    }

    if (builder.refused || ! builder.open.empty())
        return {};

    return builder.root;
}
} // namespace quorvane
