/*
 * Builds, once, the list of hostile XML parameter documents that the state checks feed to the
 * plug-ins, each with a description, its bytes and two expected outcomes. chunkHolding wraps a
 * document in a chunk. The documents cover inputs that broke JUCE's own XML parser, cut documents,
 * oversized but well-formed ones, bytes that are not UTF-8, values that are not plain numbers, and
 * documents that must still load. A DRIVE of 5.0 inside a PARAMETERS tree is the marker that shows
 * whether a document was installed.
 */
#include "HostileDocuments.h"

namespace quorvane::test
{
namespace
{
    const std::string driveFive ("<PARAM id=\"DRIVE\" value=\"5.0\"/>");
    const std::string validTree ("<PARAMETERS>" + driveFive + "</PARAMETERS>");

    std::string repeated (const std::string& text, int times)
    {
        std::string result;
        // Reserving the full size first means one allocation; 200000 copies of "<a>" take 600000
        // bytes.
        result.reserve (text.size() * (size_t) times);

        for (int i = 0; i < times; ++i)
            result += text;

        return result;
    }

    std::string manyAttributes (int count)
    {
        std::string result;

        // The names a0, a1, a2 and so on all differ, so only the number of attributes is unusual,
        // not duplicates.
        for (int i = 0; i < count; ++i)
            result += " a" + std::to_string (i) + "=\"1\"";

        return result;
    }

    std::string billionLaughs()
    {
        // Ten entity levels: l0 is "ha" and each later one is ten references to the one before. So
        // l9 stands for 10^9 copies of "ha", two billion characters, from a document of under a
        // kilobyte.
        std::string doctype ("<!DOCTYPE PARAMETERS [<!ENTITY l0 \"ha\">");

        for (int i = 1; i < 10; ++i)
            doctype += "<!ENTITY l" + std::to_string (i) + " \"" + repeated ("&l" + std::to_string (i - 1) + ";", 10) + "\">";

        return doctype + "]><PARAMETERS><PARAM id=\"DRIVE\" value=\"5.0\" laugh=\"&l9;\"/></PARAMETERS>";
    }
} // namespace

const std::vector<HostileDocument>& hostileDocuments()
{
    // A function-local static, so the list is built on the first call only. Entries give a
    // description, the text, two outcomes and, for one entry, a length field. Strings built with
    // an explicit length keep the zero bytes in the UTF-16 and zero-byte entries.
    static const std::vector<HostileDocument> documents {
        // Inputs that hung, crashed or read out of bounds in JUCE's own parser.
        { "text after a processing instruction, other root", "<a><?x?>b</a>", changesNothing, changesNothing },
        { "text after a processing instruction, tree root", "<PARAMETERS><?x?>b</PARAMETERS>",
          installsDrive (0.0f), installsDrive (0.0f) },
        { "200000 nested elements", "<PARAMETERS>" + repeated ("<a>", 200000), changesNothing, changesNothing },
        { "a UTF-8 lead byte ending an attribute", "<a b=\"\xF1", changesNothing, changesNothing },
        { "a cut UTF-8 sequence in a reference", "<M>&\xF0\xE1;\"", changesNothing, changesNothing },
        { "a character reference cut by the end", "<a>&#x", changesNothing, changesNothing },
        { "a reference then a cut character reference", "<a>&<b>&#x;", changesNothing, changesNothing },
        { "an exponent beyond any int", "<PARAMETERS><PARAM id=\"DRIVE\" value=\"1e9999999999\"/></PARAMETERS>",
          changesNothing, changesNothing },
        { "Windows-1252 in a comment", validTree + "<!-- caf\xE9 -->", changesNothing, changesNothing },

        // Cut documents.
        { "an unterminated comment", "<PARAMETERS>" + driveFive + "<!-- ", changesNothing, changesNothing },
        { "an unterminated CDATA section", "<PARAMETERS>" + driveFive + "<![CDATA[x", changesNothing, changesNothing },
        { "an unterminated attribute", "<PARAMETERS><PARAM id=\"DRIVE\" value=\"5.0", changesNothing, changesNothing },

        // Well-formed, but far beyond what the plug-ins write.
        { "50000 attributes", "<PARAMETERS" + manyAttributes (50000) + ">" + driveFive + "</PARAMETERS>",
          changesNothing, changesNothing },
        { "40 nested elements", "<PARAMETERS>" + repeated ("<a>", 40) + repeated ("</a>", 40) + driveFive + "</PARAMETERS>",
          changesNothing, changesNothing },
        { "an element inside a PARAM", "<PARAMETERS><PARAM id=\"DRIVE\" value=\"5.0\"><x/></PARAM></PARAMETERS>",
          changesNothing, changesNothing },
        { "1.1 MB of white space", "<PARAMETERS>" + driveFive + std::string (1100000, ' ') + "</PARAMETERS>",
          installsDrive (5.0f), changesNothing },
        { "entities that expand a billion times", billionLaughs(), changesNothing, changesNothing },

        // Bytes that are not UTF-8.
        { "invalid UTF-8 in a name", "<PARAMETERS>" + driveFive + "<X\xFF/></PARAMETERS>", changesNothing, changesNothing },
        { "invalid UTF-8 in an attribute value", "<PARAMETERS><PARAM id=\"DRI\xC3VE\" value=\"5.0\"/></PARAMETERS>",
          changesNothing, changesNothing },
        { "invalid UTF-8 in text", "<PARAMETERS>\xE9" + driveFive + "</PARAMETERS>", changesNothing, changesNothing },
        { "an overlong UTF-8 encoding", "<PARAMETERS>\xC0\xAF" + driveFive + "</PARAMETERS>", changesNothing, changesNothing },
        { "a declared encoding other than UTF-8",
          "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><PARAMETERS>" + driveFive + "<!-- caf\xE9 --></PARAMETERS>",
          changesNothing, changesNothing },
        { "UTF-16 with a byte order mark", std::string ("\xFF\xFE<\0P\0/\0>\0", 10), changesNothing, changesNothing },

        // Values that are not plain numbers.
        { "a value with a unit", "<PARAMETERS><PARAM id=\"DRIVE\" value=\"5.0 dB\"/></PARAMETERS>",
          changesNothing, changesNothing },
        { "an empty value", "<PARAMETERS><PARAM id=\"DRIVE\" value=\"\"/></PARAMETERS>", changesNothing, changesNothing },
        { "a value beyond a float", "<PARAMETERS><PARAM id=\"DRIVE\" value=\"1e39\"/></PARAMETERS>",
          changesNothing, changesNothing },
        { "a zero with an exponent JUCE reads as infinite",
          "<PARAMETERS><PARAM id=\"DRIVE\" value=\"0e999\"/></PARAMETERS>", changesNothing, changesNothing },

        // Documents that stay valid.
        { "a length field beyond the bytes", validTree, installsDrive (5.0f), installsDrive (5.0f), 1 << 30 },
        { "bytes after a zero byte", validTree + std::string ("\0<<<\xFF", 5), installsDrive (5.0f), installsDrive (5.0f) },
        { "a UTF-8 byte order mark", "\xEF\xBB\xBF" + validTree, installsDrive (5.0f), installsDrive (5.0f) },
        { "UTF-8 beyond ASCII", "<PARAMETERS><PARAM id=\"DRIVE\" value=\"5.0\" note=\"caf\xC3\xA9 \xE2\x80\xA6\"/></PARAMETERS>",
          installsDrive (5.0f), installsDrive (5.0f) },
        { "a value in scientific notation", "<PARAMETERS><PARAM id=\"DRIVE\" value=\"5e0\"/></PARAMETERS>",
          installsDrive (5.0f), installsDrive (5.0f) },
    };

    return documents;
}

juce::MemoryBlock chunkHolding (const std::string& text, std::optional<juce::int32> lengthField)
{
    juce::MemoryOutputStream out;
    // A fixed tag, written little-endian, as JUCE's writeInt always writes.
    out.writeInt ((int) 0x21324356);
    // The length is the text's size unless overridden; the one override, 1 << 30 = 1073741824,
    // claims far more bytes than the under a hundred that are present.
    out.writeInt (lengthField.value_or ((juce::int32) text.size()));
    // Writing text.size() bytes, not up to the first zero, keeps embedded zero bytes in the chunk.
    out.write (text.data(), text.size());
    // A zero byte follows the text and is not counted in the length field.
    out.writeByte (0);
    return out.getMemoryBlock();
}
} // namespace quorvane::test
