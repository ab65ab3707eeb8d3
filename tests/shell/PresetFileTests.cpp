/*
 * Tests how the shell writes, reads and locates preset files, using a fixture processor with
 * BYPASS_GLOBAL, MODE, GAIN and DRIVE. Saving forces an .xml extension and JUCE's default XML
 * text, and replaces an existing file. A cancelled or failed write leaves the folder untouched.
 * Loading applies only a well-formed parameter tree, whatever the extension or the case of the
 * root tag, and refuses documents with entities or non-finite values. Each product gets its own
 * preset folder under the per-user configuration folder, created again on every call.
 */
#include "ShellFixtureProcessor.h"

#include <caldra/CaldraTexts.h>
#include <mireth/MirethTexts.h>
#include <shell/Presets.h>
#include <shell/StateChunk.h>
#include <sovany/SovanyTexts.h>
#include <support/AudioMeasurement.h>
#include <support/TestEnvironment.h>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <csignal>

using namespace quorvane::test;

namespace
{
float rawValue (ShellFixtureProcessor& processor, const char* id)
{
    return processor.apvts.getRawParameterValue (id)->load();
}

// A processor whose values all differ from the defaults.
void setNonDefaults (ShellFixtureProcessor& processor)
{
    // As the load tests expect, the defaults include GAIN 0 and MODE 1. Every value here differs
    // from its default, so a parameter can't pass a restore check by simply staying at its
    // default.
    setParameter (processor, "BYPASS_GLOBAL", 1.0f);
    setParameter (processor, "MODE", 2.0f);
    setParameter (processor, "GAIN", -8.0f);
    setParameter (processor, "DRIVE", 37.25f);
}

// Writes the text as it is, with no temporary file beside it.
void writeFile (const juce::File& file, const juce::String& text)
{
    // The file is deleted first because FileOutputStream appends to an existing file.
    file.deleteFile();
    juce::FileOutputStream out (file);
    out << text;
}

// The text written for a two-parameter tree in JUCE's format. It serves both as a file to be
// overwritten and as a file to load.
const juce::String validPreset ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<PARAMETERS>\r\n"
                                "  <PARAM id=\"GAIN\" value=\"6.0\"/>\r\n  <PARAM id=\"MODE\" value=\"2.0\"/>\r\n"
                                "</PARAMETERS>\r\n");
} // namespace

TEST (PresetSave, NameRuleGivesEveryWrittenFileTheXmlExtension)
{
    struct Case
    {
        const char* chosen;
        const char* written;
    };

    // Only the text after the last dot of the name is replaced, so "Vocals 2.5k" becomes "Vocals
    // 2.xml". A dot in a folder name such as "Mix 2.0" is left alone.
    const Case cases[] {
        { "Warm", "Warm.xml" },
        { "Warm.xml", "Warm.xml" },
        { "Warm.XML", "Warm.xml" },
        { "Warm.txt", "Warm.xml" },
        { "Vocals 2.5k", "Vocals 2.xml" },
        { "Mix 2.0/Warm", "Mix 2.0/Warm.xml" },
    };

    ShellFixtureProcessor processor;
    setNonDefaults (processor);

    for (const auto& c : cases)
    {
        TemporaryFolder folder;
        (folder / "Mix 2.0").createDirectory();

        quorvane::writePreset (processor.apvts, folder / c.chosen);

        EXPECT_EQ (filesBelow (folder.get()), std::vector<std::string> { c.written }) << c.chosen;

        // JUCE's default text format: the declaration, "\r\n" line ends, the tree.
        const auto text = (folder / c.written).loadFileAsString();
        EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<PARAMETERS>\r\n")) << c.chosen;
        EXPECT_TRUE (text.endsWith ("</PARAMETERS>\r\n")) << c.chosen;
        // Once every CRLF pair is removed, no lone CR or LF may remain, so every line ends in
        // CRLF.
        EXPECT_FALSE (text.replace ("\r\n", {}).containsAnyOf ("\r\n")) << c.chosen;
        // No "<!" means the written file holds no DOCTYPE and no comment.
        EXPECT_FALSE (text.contains ("<!")) << c.chosen;

        const auto xml = juce::parseXML (text);
        ASSERT_NE (xml, nullptr) << c.chosen;
        // There must be one PARAM for each of the fixture's four parameters.
        EXPECT_EQ (xml->getNumChildElements(), 4) << c.chosen;

        std::map<juce::String, double> values;
        for (auto* param : xml->getChildWithTagNameIterator ("PARAM"))
            values[param->getStringAttribute ("id")] = param->getDoubleAttribute ("value");

        const std::map<juce::String, double> expected { { "BYPASS_GLOBAL", 1.0 }, { "MODE", 2.0 },
                                                        { "GAIN", -8.0 }, { "DRIVE", 37.25 } };
        EXPECT_EQ (values, expected) << c.chosen;
    }
}

TEST (PresetSave, ReplacesAnExistingPresetWithoutLeavingFilesBehind)
{
    TemporaryFolder folder;
    writeFile (folder / "Warm.xml", validPreset);

    ShellFixtureProcessor processor;
    setParameter (processor, "GAIN", -4.0f);
    quorvane::writePreset (processor.apvts, folder / "Warm.txt");

    // The .txt name was rewritten to Warm.xml, and no temporary file is left beside it.
    EXPECT_EQ (filesBelow (folder.get()), std::vector<std::string> { "Warm.xml" });

    ShellFixtureProcessor reader;
    quorvane::readPreset (reader.apvts, folder / "Warm.xml");
    EXPECT_EQ (rawValue (reader, "GAIN"), -4.0f);
    // The old file had MODE 2, so reading MODE 1 shows the whole file was replaced rather than
    // merged.
    EXPECT_EQ (rawValue (reader, "MODE"), 1.0f);
}

TEST (PresetSave, FailedOrCancelledWritesLeaveTheFolderAsItWas)
{
    // The tests run as root as often as not, so permissions can't make a write
    // fail; a name with no room for the temporary file beside it, a file-size
    // limit (a disk that fills up mid-write) and a missing folder can.
    const auto longName = juce::String::repeatedString ("w", 250) + ".xml";

    struct Case
    {
        const char* what;
        juce::String existing; // relative to the folder; empty: none
        juce::String chosen;   // relative to the folder; empty: the empty path
        // The soft RLIMIT_FSIZE in force during the write. RLIM_INFINITY leaves file size
        // unlimited.
        rlim_t fileSizeLimit;
    };

    const Case cases[] {
        { "cancelled dialog (empty path)", "Warm.xml", {}, RLIM_INFINITY },
        { "no room for the temporary file's name", longName, longName, RLIM_INFINITY },
        { "disk full after 40 bytes", "Warm.xml", "Warm.xml", 40 },
        { "folder that doesn't exist", "Warm.xml", "Gone/Warm.xml", RLIM_INFINITY },
    };

    ShellFixtureProcessor processor;
    setNonDefaults (processor);

    for (const auto& c : cases)
    {
        TemporaryFolder folder;
        writeFile (folder / c.existing, validPreset);

        {
            // Writing past RLIMIT_FSIZE raises SIGXFSZ, which would end the process. Ignoring the
            // signal makes the write fail with an error instead.
            const auto previousHandler = std::signal (SIGXFSZ, SIG_IGN);
            rlimit previousLimit {};
            ::getrlimit (RLIMIT_FSIZE, &previousLimit);
            // Only the soft limit changes, and the hard limit is kept, so the previous limits can
            // be set back afterwards.
            rlimit limit { c.fileSizeLimit, previousLimit.rlim_max };
            ::setrlimit (RLIMIT_FSIZE, &limit);

            // An empty chosen name passes a default File, as a cancelled dialog does.
            quorvane::writePreset (processor.apvts, c.chosen.isEmpty() ? juce::File() : folder / c.chosen);

            ::setrlimit (RLIMIT_FSIZE, &previousLimit);
            std::signal (SIGXFSZ, previousHandler);
        }

        // The folder must hold only the original file with its original text, with no partial
        // preset and no temporary file.
        EXPECT_EQ (filesBelow (folder.get()), std::vector<std::string> { c.existing.toStdString() }) << c.what;
        EXPECT_EQ ((folder / c.existing).loadFileAsString(), validPreset) << c.what;
    }
}

TEST (PresetLoad, OnlyAParameterTreeChangesTheParameters)
{
    TemporaryFolder folder;

    // A well-formed document whose DTD lies in another file: reading that file
    // would give GAIN the value 6.
    writeFile (folder / "gain.dtd", "<!ENTITY gain \"6.0\">");
    // An entity that JUCE's parser expands into itself until the stack runs out.
    const juce::String recursiveEntity ("<?xml version=\"1.0\"?>\n<!DOCTYPE PARAMETERS [<!ENTITY a \"&xa;\">]>\n"
                                        "<PARAMETERS><PARAM id=\"GAIN\" value=\"&a;\"/></PARAMETERS>");

    struct Case
    {
        const char* name;
        std::optional<juce::String> content; // none: nothing of that name
        bool applies;
    };

    // Neither the root tag's case nor the file's extension matters, but the root's name does. The
    // first 90 characters of validPreset end right after the GAIN line, so GAIN is complete but
    // the root never closes, and the document is still refused. A NaN in one PARAM stops even the
    // valid GAIN from applying.
    const Case cases[] {
        { "Warm.xml", validPreset, true },
        { "Warm.txt", validPreset, true },
        { "Warm", validPreset, true },
        { "lower.xml", validPreset.replace ("PARAMETERS", "parameters"), true },
        { "mixed.xml", validPreset.replace ("PARAMETERS", "Parameters"), true },
        { "other-root.xml", validPreset.replace ("PARAMETERS", "PRESET"), false },
        { "empty.xml", juce::String(), false },
        { "plain.xml", "GAIN = 6.0", false },
        { "cut.xml", validPreset.substring (0, 90), false },
        { "missing.xml", std::nullopt, false },
        { "external-dtd.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE PARAMETERS SYSTEM \"gain.dtd\">\n"
                              "<PARAMETERS><PARAM id=\"GAIN\" value=\"&gain;\"/></PARAMETERS>", false },
        { "recursive-entity.xml", recursiveEntity, false },
        { "not-a-number.xml", "<PARAMETERS><PARAM id=\"GAIN\" value=\"6.0\"/><PARAM id=\"DRIVE\" value=\"nan\"/></PARAMETERS>", false },
        { "infinite.xml", "<PARAMETERS><PARAM id=\"GAIN\" value=\"inf\"/></PARAMETERS>", false },
    };

    for (const auto& c : cases)
    {
        const auto file = folder / c.name;

        if (c.content.has_value())
            writeFile (file, *c.content);

        ShellFixtureProcessor processor;
        quorvane::readPreset (processor.apvts, file);

        // A refused document leaves the fresh processor's GAIN at 0 and MODE at 1.
        EXPECT_EQ (rawValue (processor, "GAIN"), c.applies ? 6.0f : 0.0f) << c.name;
        EXPECT_EQ (rawValue (processor, "MODE"), c.applies ? 2.0f : 1.0f) << c.name;

        // The tree takes the root's tag as the file spells it.
        const auto root = c.applies ? juce::XmlDocument::parse (*c.content)->getTagName() : "PARAMETERS";
        // An applied tree keeps the file's spelling of the root tag, such as "parameters" for
        // lower.xml. A refused one keeps the processor's own PARAMETERS.
        EXPECT_EQ (processor.apvts.state.getType().toString(), root) << c.name;
    }

    ShellFixtureProcessor processor;
    // A folder path is refused like a missing file.
    quorvane::readPreset (processor.apvts, folder.get());
    EXPECT_EQ (rawValue (processor, "GAIN"), 0.0f) << "a folder";

    // The state chunk parses its text the same way.
    juce::MemoryOutputStream chunk;
    // The chunk is a fixed integer, then the text's UTF-8 byte count, then the text and a
    // terminating zero byte.
    chunk.writeInt ((int) 0x21324356);
    chunk.writeInt ((int) recursiveEntity.getNumBytesAsUTF8());
    chunk << recursiveEntity;
    chunk.writeByte (0);
    processor.setStateInformation (chunk.getData(), (int) chunk.getDataSize());
    EXPECT_EQ (rawValue (processor, "GAIN"), 0.0f) << "a state chunk with the recursive entity";
}

TEST (PresetLoad, ASavedPresetRestoresEveryParameter)
{
    TemporaryFolder folder;
    ShellFixtureProcessor source;
    setNonDefaults (source);
    // The preset is saved without an extension, so the file to read is All.xml.
    quorvane::writePreset (source.apvts, folder / "All");

    ShellFixtureProcessor destination;
    quorvane::readPreset (destination.apvts, folder / "All.xml");

    for (auto* id : { "BYPASS_GLOBAL", "MODE", "GAIN", "DRIVE" })
        EXPECT_EQ (rawValue (destination, id), rawValue (source, id)) << id;
}

TEST (PresetFolder, EachPlugInHasItsOwnFolderCreatedOnEveryCall)
{
    struct Case
    {
        const quorvane::ProductTexts& texts;
        const char* folderName;
    };

    const Case cases[] {
        { caldra::productTexts, "Caldra" },
        { mireth::productTexts, "Mireth" },
        { sovany::productTexts, "Sovnay" },
    };

    const TemporaryHome home;

    for (const auto& c : cases)
    {
        // JUCE's per-user application-data folder on Linux is ~/.config.
        const auto expected = home / (juce::String (".config/quorvane/") + c.folderName + "/user presets");

        // The call creates the folder as well as returning it, so the folder must exist
        // afterwards.
        EXPECT_EQ (quorvane::getPresetFolder (c.texts), expected) << c.folderName;
        EXPECT_TRUE (expected.isDirectory()) << c.folderName;

        // Again when it exists, and again after it was removed.
        EXPECT_EQ (quorvane::getPresetFolder (c.texts), expected) << c.folderName;
        (home / ".config/quorvane").deleteRecursively();
        EXPECT_EQ (quorvane::getPresetFolder (c.texts), expected) << c.folderName;
        EXPECT_TRUE (expected.isDirectory()) << c.folderName;
    }

    // Only folders were created, never files.
    EXPECT_TRUE (filesBelow (home.get()).empty());

    // A folder that can't be created still gives the composed path.
    writeFile (home / "not-a-folder", "x");
    const ScopedEnvironmentVariable fileAsHome ("HOME", (home / "not-a-folder").getFullPathName());
    const auto folder = quorvane::getPresetFolder (caldra::productTexts);
    // With HOME pointing at a regular file, the folders can't be made, yet the path is still
    // composed beneath it and nothing exists there.
    EXPECT_EQ (folder, home / "not-a-folder/.config/quorvane/Caldra/user presets");
    EXPECT_FALSE (folder.exists());
}
