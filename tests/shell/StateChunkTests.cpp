/*
 * Tests the saved-state chunk and the bypass handling of the shell, using the fixture processor.
 * Helpers either take a chunk from a live processor or build one by hand from a header tag, a
 * length field and XML text. That lets the tests check the exact byte layout a fresh instance
 * writes, that a chunk restores every parameter and rewrites to the same bytes, and that malformed
 * chunks leave the parameters at their defaults. Two further tests cover bypass passing audio
 * through while clearing outputs that have no input, and the bypass parameter's fixed properties.
 */
#include "ShellFixtureProcessor.h"

#include <support/AudioMeasurement.h>

#include <gtest/gtest.h>

#include <optional>

using quorvane::test::ShellFixtureProcessor;

namespace
{
juce::MemoryBlock chunkOf (juce::AudioProcessor& processor)
{
    // Starts empty, and getStateInformation fills it with the whole chunk: header, text and
    // terminator.
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

juce::uint32 readLittleEndian (const juce::MemoryBlock& block, size_t offset)
{
    // Reads four bytes at offset as a little-endian unsigned integer, so offset + 4 must lie
    // within the block.
    return juce::ByteOrder::littleEndianInt (static_cast<const char*> (block.getData()) + offset);
}

juce::MemoryBlock chunkFromText (const juce::String& xml, std::optional<int> length = {})
{
    // By default the length field is the UTF-8 byte count of the text, without the trailing zero.
    // Passing a length lets a case write a field that disagrees with the text it precedes.
    const auto lengthField = length.value_or ((int) xml.getNumBytesAsUTF8());

    juce::MemoryOutputStream out;
    // The header tag, written with writeInt, which MemoryOutputStream stores little-endian, as the
    // chunk layout requires: tag, length, text, zero byte.
    out.writeInt ((int) 0x21324356);
    out.writeInt (lengthField);
    out << xml;
    // A terminating zero that the length field does not count, matching the last byte of a chunk
    // written by a fresh instance.
    out.writeByte (0);
    return out.getMemoryBlock();
}

float rawValue (ShellFixtureProcessor& processor, const char* id)
{
    // The raw value is the plain parameter value, for example 1.0 for MODE's second choice, not
    // the normalised 0..1 one.
    return processor.apvts.getRawParameterValue (id)->load();
}
} // namespace

TEST (StateChunk, FreshInstanceWritesTheDocumentedLayout)
{
    ShellFixtureProcessor processor;
    const auto chunk = chunkOf (processor);
    const auto* bytes = static_cast<const char*> (chunk.getData());

    // The chunk must be larger than the 8-byte header plus the zero byte, so that some text exists
    // to check.
    ASSERT_GT (chunk.getSize(), 9u);
    EXPECT_EQ (juce::String (bytes, 4), "VC2!");
    // The length covers only the text: the total size minus 4 tag bytes, 4 length bytes and 1
    // terminator.
    EXPECT_EQ (readLittleEndian (chunk, 4), chunk.getSize() - 9);
    EXPECT_EQ (bytes[chunk.getSize() - 1], 0);

    // The text starts after the 8-byte header and stops before the terminator.
    const auto text = juce::String::fromUTF8 (bytes + 8, (int) chunk.getSize() - 9);
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <PARAMETERS>")) << text;
    // The declaration and the root sit on one line, separated by a single space, with no line
    // breaks anywhere in the text.
    EXPECT_FALSE (text.containsAnyOf ("\r\n"));
    EXPECT_FALSE (text.contains ("DOCTYPE"));

    const auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "PARAMETERS");
    // One PARAM element for each of the four parameters in the fixture's layout.
    EXPECT_EQ (xml->getNumChildElements(), 4);

    std::map<juce::String, juce::String> values;
    for (auto* param : xml->getChildWithTagNameIterator ("PARAM"))
        values[param->getStringAttribute ("id")] = param->getStringAttribute ("value");

    // Values are written as plain numbers, so MODE's default choice index 1 appears as "1.0".
    const std::map<juce::String, juce::String> defaults { { "BYPASS_GLOBAL", "0.0" }, { "MODE", "1.0" },
                                                          { "GAIN", "0.0" }, { "DRIVE", "0.0" } };
    EXPECT_EQ (values, defaults);
}

TEST (StateChunk, RoundTripRestoresEveryParameter)
{
    ShellFixtureProcessor source;
    // Every parameter is moved off its default, so a restore that skipped any one of them would
    // show.
    quorvane::test::setParameter (source, "BYPASS_GLOBAL", 1.0f);
    quorvane::test::setParameter (source, "MODE", 2.0f);
    quorvane::test::setParameter (source, "GAIN", -8.0f);
    quorvane::test::setParameter (source, "DRIVE", 37.25f);
    const auto chunk = chunkOf (source);

    ShellFixtureProcessor destination;
    destination.setStateInformation (chunk.getData(), (int) chunk.getSize());

    for (auto* id : { "BYPASS_GLOBAL", "MODE", "GAIN", "DRIVE" })
        EXPECT_EQ (rawValue (destination, id), rawValue (source, id)) << id;

    // Restoring and then writing again must give identical bytes, so the chunk carries nothing
    // specific to the instance that wrote it.
    EXPECT_EQ (chunkOf (destination), chunk);
}

TEST (StateChunk, BadChunksChangeNothing)
{
    // The valid text changes only GAIN, to 6, so GAIN alone shows whether a chunk was applied.
    const juce::String valid ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <PARAMETERS>"
                              "<PARAM id=\"GAIN\" value=\"6.0\"/></PARAMETERS>");
    const auto validLength = valid.getNumBytesAsUTF8();

    struct Case
    {
        const char* what;
        juce::MemoryBlock chunk;
        bool applies;
    };

    // Takes the block by value, so each case patches its own copy and good stays intact.
    auto withBytes = [] (juce::MemoryBlock block, std::initializer_list<std::pair<size_t, juce::uint8>> changes)
    {
        for (auto [offset, value] : changes)
            static_cast<juce::uint8*> (block.getData())[offset] = value;
        return block;
    };

    // setSize shrinks the copy to its first size bytes, cutting either the header (8 bytes) or the
    // text (20 bytes).
    auto truncated = [] (juce::MemoryBlock block, size_t size)
    {
        block.setSize (size);
        return block;
    };

    const auto good = chunkFromText (valid, (int) validLength);

    // Cases marked applies must set GAIN to 6, and all others must leave it at 0. The nan case
    // carries a valid GAIN too, so a chunk is applied whole or not at all. A length past the end
    // still applies because only the bytes present are parsed. The top-bit length is negative when
    // read as an int.
    const std::vector<Case> cases {
        { "valid chunk", good, true },
        { "empty", {}, false },
        { "8 bytes", truncated (good, 8), false },
        { "wrong magic", withBytes (good, { { 0, 'X' } }), false },
        { "length 0", chunkFromText (valid, 0), false },
        { "length with the top bit set", chunkFromText (valid, (int) 0x80000010), false },
        { "length past the end: the bytes present are parsed", chunkFromText (valid, 1 << 20), true },
        { "length cutting the text inside an attribute", chunkFromText (valid, valid.indexOf ("GAIN") + 2), false },
        { "text that does not parse", chunkFromText ("<PARAMETERS><PARAM"), false },
        { "lower-case root", chunkFromText ("<parameters><PARAM id=\"GAIN\" value=\"6.0\"/></parameters>"), true },
        { "another root", chunkFromText ("<OTHER><PARAM id=\"GAIN\" value=\"6.0\"/></OTHER>"), false },
        { "a value that is not a number",
          chunkFromText ("<PARAMETERS><PARAM id=\"GAIN\" value=\"6.0\"/><PARAM id=\"DRIVE\" value=\"nan\"/></PARAMETERS>"), false },
        { "an infinite value", chunkFromText ("<PARAMETERS><PARAM id=\"GAIN\" value=\"-inf\"/></PARAMETERS>"), false },
        { "truncated inside the text", truncated (good, 20), false },
    };

    for (const auto& c : cases)
    {
        ShellFixtureProcessor processor;
        processor.setStateInformation (c.chunk.getData(), (int) c.chunk.getSize());
        // GAIN defaults to 0, so 0 here means the chunk was rejected.
        EXPECT_EQ (rawValue (processor, "GAIN"), c.applies ? 6.0f : 0.0f) << c.what;
        // No case names MODE, so MODE must stay at index 1 even when GAIN is applied.
        EXPECT_EQ (rawValue (processor, "MODE"), 1.0f) << c.what;
    }

    ShellFixtureProcessor processor;
    // A null pointer with a non-zero size must be ignored and must not be read.
    processor.setStateInformation (nullptr, 100);
    EXPECT_EQ (rawValue (processor, "GAIN"), 0.0f);
}

TEST (BypassRule, BypassLeavesAudioButClearsOutputsWithoutInput)
{
    for (const auto bypassed : { false, true })
    {
        ShellFixtureProcessor processor;
        juce::AudioProcessor::BusesLayout layout;
        // Mono in, stereo out, so output channel 1 has no matching input channel.
        layout.inputBuses.add (juce::AudioChannelSet::mono());
        layout.outputBuses.add (juce::AudioChannelSet::stereo());
        ASSERT_TRUE (processor.setBusesLayout (layout));
        quorvane::test::setParameter (processor, "BYPASS_GLOBAL", bypassed ? 1.0f : 0.0f);

        auto buffer = quorvane::test::makeNoise (2, 64);
        // The check below compares against this second buffer, so it relies on makeNoise returning
        // the same samples on every call. That makes input equal to what buffer held before
        // processing.
        const auto input = quorvane::test::makeNoise (2, 64);
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);

        for (auto i = 0; i < 64; ++i)
        {
            // Channel 0 is doubled when the processor is active and passes unchanged when
            // bypassed.
            EXPECT_EQ (buffer.getSample (0, i), input.getSample (0, i) * (bypassed ? 1.0f : 2.0f));
            // Channel 1 is zero in both states, because clearing surplus outputs happens before
            // the bypass check returns.
            EXPECT_EQ (buffer.getSample (1, i), 0.0f);
        }
    }
}

TEST (BypassParameter, IsTheDocumentedChoice)
{
    // Choices Attivo and Bypass, default index 0, so a new instance starts active.
    const auto parameter = quorvane::createBypassParameter ({ "Attivo", "Bypass" }, 0);
    EXPECT_EQ (parameter->getParameterID(), "BYPASS_GLOBAL");
    EXPECT_EQ (parameter->getVersionHint(), 0);
    EXPECT_EQ (parameter->getName (100), "Bypass Generale");
    EXPECT_EQ (parameter->choices, juce::StringArray ({ "Attivo", "Bypass" }));
    EXPECT_EQ (parameter->getIndex(), 0);
    EXPECT_TRUE (parameter->isAutomatable());
    EXPECT_FALSE (parameter->isMetaParameter());
    EXPECT_EQ (parameter->getLabel(), "");
}
