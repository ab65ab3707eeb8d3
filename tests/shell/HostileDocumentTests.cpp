/*
 * Feeds each plug-in hostile documents, both as state chunks and as preset files. After each one
 * it checks the document's expected outcome. Either the state chunk stays byte for byte as it was,
 * or every parameter returns to its default except DRIVE, which takes the document's value.
 * Processors start with every parameter away from its default, so a partial reset shows. The last
 * tests cover the one-mebibyte preset size limit and the exact round trip of real chunks and
 * presets.
 */
#include "Products.h"

#include <shell/Presets.h>
#include <support/AwayFromDefaults.h>
#include <support/HostileDocuments.h>
#include <support/TestEnvironment.h>

#include <gtest/gtest.h>

using namespace quorvane::test;

namespace
{
juce::MemoryBlock chunkOf (juce::AudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

// Every parameter away from its default, each at a value of its own.
void setAwayFromDefaults (juce::AudioProcessor& processor)
{
    const auto& parameters = processor.getParameters();
    // The loop below confirms every parameter ended away from its default, since one left there
    // could not reveal a reset.
    quorvane::test::setAwayFromDefaults (parameters, parameters.size(), 0.2f);

    for (auto* parameter : parameters)
        ASSERT_NE (parameter->getValue(), parameter->getDefaultValue()) << parameter->getName (100);
}

void expectOutcome (quorvane::ShellAudioProcessor& processor, const juce::MemoryBlock& before,
                    DocumentOutcome outcome, const std::string& what)
{
    // A refused document must leave the whole state chunk identical to the one taken before it was
    // applied.
    if (! outcome.installs)
    {
        EXPECT_EQ (chunkOf (processor), before) << what;
        return;
    }

    for (auto* parameter : processor.getParameters())
    {
        const auto& ranged = dynamic_cast<juce::RangedAudioParameter&> (*parameter);
        // An installed document sets only DRIVE, so every other parameter is expected back at its
        // default. The comparison is made in the normalised range.
        const auto expected = ranged.getParameterID() == "DRIVE" ? ranged.convertTo0to1 (outcome.drive)
                                                                 : ranged.getDefaultValue();
        EXPECT_EQ (ranged.getValue(), expected) << what << ": " << ranged.getParameterID();
    }
}

void writeBytes (const juce::File& file, const std::string& bytes)
{
    ASSERT_TRUE (file.replaceWithData (bytes.data(), bytes.size()));
}
} // namespace

TEST (HostileDocuments, AsStateChunksChangeNothingUnlessTheyAreAParameterTree)
{
    for (const auto& product : products)
    {
        for (const auto& document : hostileDocuments())
        {
            const auto processor = product.create();
            setAwayFromDefaults (*processor);
            const auto before = chunkOf (*processor);

            const auto chunk = chunkHolding (document.text, document.lengthField);
            processor->setStateInformation (chunk.getData(), (int) chunk.getSize());

            expectOutcome (*processor, before, document.asChunk, std::string (product.name) + ", " + document.what);
        }
    }
}

TEST (HostileDocuments, AsPresetFilesChangeNothingUnlessTheyAreAParameterTree)
{
    // One file is rewritten for every product and document, so each read sees only the bytes just
    // written.
    TemporaryFolder folder;
    const auto file = folder / "Hostile.xml";

    for (const auto& product : products)
    {
        for (const auto& document : hostileDocuments())
        {
            const auto processor = product.create();
            setAwayFromDefaults (*processor);
            const auto before = chunkOf (*processor);

            writeBytes (file, document.text);
            quorvane::readPreset (processor->apvts, file);

            expectOutcome (*processor, before, document.asPreset, std::string (product.name) + ", " + document.what);
        }
    }
}

TEST (HostileDocuments, PresetFilesOverOneMebibyteAreNotRead)
{
    // A valid tree padded inside its root to just below and just above the limit.
    const std::string head ("<PARAMETERS><PARAM id=\"DRIVE\" value=\"5.0\"/>"), tail ("</PARAMETERS>");

    // 1 << 20 is 1048576 bytes. The three sizes put the file one byte under the limit, exactly at
    // it and one byte over it, and only the last must be ignored.
    for (const auto size : { (1 << 20) - 1, 1 << 20, (1 << 20) + 1 })
    {
        TemporaryFolder folder;
        // The padding is spaces inside the root, so the file stays a valid tree and only its size
        // decides. For 1048576, the spaces fill 1048576 minus the head and tail lengths.
        writeBytes (folder / "Big.xml", head + std::string ((size_t) size - head.size() - tail.size(), ' ') + tail);

        const auto processor = products[0].create();
        quorvane::readPreset (processor->apvts, folder / "Big.xml");
        // A refused file leaves DRIVE at a fresh processor's 0.
        EXPECT_EQ (processor->apvts.getRawParameterValue ("DRIVE")->load(), size <= (1 << 20) ? 5.0f : 0.0f) << size;
    }
}

TEST (RealDocuments, ChunksAndPresetsOfEachPlugInRoundTripByteForByte)
{
    for (const auto& product : products)
    {
        const auto source = product.create();
        setAwayFromDefaults (*source);
        const auto chunk = chunkOf (*source);

        TemporaryFolder folder;
        quorvane::writePreset (source->apvts, folder / "Source.xml");

        const auto fromChunk = product.create();
        fromChunk->setStateInformation (chunk.getData(), (int) chunk.getSize());
        // Applying a chunk and then taking it again must give the same bytes.
        EXPECT_EQ (chunkOf (*fromChunk), chunk) << product.name;

        const auto fromPreset = product.create();
        quorvane::readPreset (fromPreset->apvts, folder / "Source.xml");
        quorvane::writePreset (fromPreset->apvts, folder / "Again.xml");
        // Reading a preset and writing it again must reproduce the file's text, and the loaded
        // state must match the source's chunk.
        EXPECT_EQ ((folder / "Again.xml").loadFileAsString(), (folder / "Source.xml").loadFileAsString()) << product.name;
        EXPECT_EQ (chunkOf (*fromPreset), chunk) << product.name;
    }
}
