#include "Presets.h"

#include "ParameterTree.h"
#include "UntrustedXml.h"

namespace quorvane
{
namespace
{
    std::unique_ptr<juce::FileChooser> createChooser (const char* title, const juce::File& presetFolder)
    {
        return std::make_unique<juce::FileChooser> (juce::String::fromUTF8 (title), presetFolder, "*.xml", true, false, nullptr);
    }

    // XmlElement::writeTo (File) misses a short write (a full disk) and would then
    // put the cut text in place of an existing preset: the text goes to a file
    // beside the target and replaces it only when all of it is there.
    void replaceWithText (const juce::File& file, const juce::MemoryBlock& text)
    {
        juce::TemporaryFile temporary (file);

        {
            juce::FileOutputStream out (temporary.getFile());

            if (! out.openedOk() || ! out.write (text.getData(), text.getSize()))
                return;

            out.flush();

            if (out.getStatus().failed())
                return;
        }

        if (temporary.getFile().getSize() == (juce::int64) text.getSize())
            temporary.overwriteTargetFileWithTemporary();
    }

    // Far larger than any preset the plug-ins write (about 1 kB); a bigger file
    // is something else picked by mistake, and is not read whole.
    constexpr juce::int64 maxPresetBytes = 1 << 20;

    constexpr int saveFlags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles;
    constexpr int loadFlags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles;
} // namespace

juce::File getPresetFolder (const ProductTexts& texts)
{
    const auto folder = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                            .getChildFile ("quorvane")
                            .getChildFile (juce::String::fromUTF8 (texts.presetFolderName))
                            .getChildFile ("user presets");
    folder.createDirectory();
    return folder;
}

std::unique_ptr<juce::FileChooser> createSavePresetChooser (const ProductTexts& texts, const juce::File& presetFolder)
{
    return createChooser (texts.saveDialogTitle, presetFolder);
}

std::unique_ptr<juce::FileChooser> createLoadPresetChooser (const ProductTexts& texts, const juce::File& presetFolder)
{
    return createChooser (texts.loadDialogTitle, presetFolder);
}

void savePresetToFile (juce::AudioProcessorValueTreeState& apvts, const juce::FileChooser& chooser)
{
    writePreset (apvts, chooser.getResult());
}

void loadPresetFromFile (juce::AudioProcessorValueTreeState& apvts, const juce::FileChooser& chooser)
{
    readPreset (apvts, chooser.getResult());
}

void writePreset (juce::AudioProcessorValueTreeState& apvts, juce::File file)
{
    if (file.getFullPathName().isEmpty())
        return;

    if (file.getFileExtension() != ".xml")
        file = file.withFileExtension (".xml");

    if (const auto xml = apvts.copyState().createXml())
    {
        juce::MemoryOutputStream text;
        xml->writeTo (text, {});
        replaceWithText (file, text.getMemoryBlock());
    }
}

void readPreset (juce::AudioProcessorValueTreeState& apvts, const juce::File& file)
{
    if (! file.existsAsFile() || file.getSize() > maxPresetBytes)
        return;

    juce::FileInputStream in (file);

    if (! in.openedOk())
        return;

    // The size can change after it was asked for, and devices report none.
    juce::MemoryBlock text;

    if (in.readIntoMemoryBlock (text, maxPresetBytes + 1) > (size_t) maxPresetBytes)
        return;

    replaceParameterTree (apvts, parseUntrustedXml (static_cast<const char*> (text.getData()), text.getSize()));
}

void savePreset (juce::AudioProcessorValueTreeState& apvts, const ProductTexts& texts,
                 std::unique_ptr<juce::FileChooser>& pending)
{
    pending = createSavePresetChooser (texts, getPresetFolder (texts));
    pending->launchAsync (saveFlags, [&apvts] (const juce::FileChooser& chooser) { savePresetToFile (apvts, chooser); });
}

void loadPreset (juce::AudioProcessorValueTreeState& apvts, const ProductTexts& texts,
                 std::unique_ptr<juce::FileChooser>& pending)
{
    pending = createLoadPresetChooser (texts, getPresetFolder (texts));
    pending->launchAsync (loadFlags, [&apvts] (const juce::FileChooser& chooser) { loadPresetFromFile (apvts, chooser); });
}
} // namespace quorvane
