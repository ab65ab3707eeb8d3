#include "ShellFixtureProcessor.h"

#include <caldra/CaldraTexts.h>
#include <mireth/MirethTexts.h>
#include <shell/Presets.h>
#include <sovany/SovanyTexts.h>
#include <support/AudioMeasurement.h>
#include <support/PluginHost.h>
#include <support/TestEnvironment.h>

#include <gtest/gtest.h>

using namespace quorvane::test;

namespace
{
// On Linux JUCE's native file dialog is the desktop's zenity, run as a child
// process. This one stands in for it: it records its arguments and the folder
// that it was started in, waits as long as the test asks, and answers with the
// test's chosen path (an empty answer is a cancelled dialog). It reports an old
// version, so that JUCE would add "--confirm-overwrite" if the chooser asked
// for a warning before overwriting.
const char* const standInDialog = R"sh(
if [ "$1" = "--version" ]; then echo 3.0; exit 0; fi
{ echo "cwd=$(pwd)"; for a in "$@"; do echo "$a"; done; echo "--"; } >> "$QUORVANE_TEST_DIALOG_LOG"
sleep "$QUORVANE_TEST_DIALOG_DELAY"
printf '%s\n' "$QUORVANE_TEST_DIALOG_ANSWER"
)sh";

struct PresetDialog : testing::Test
{
    TemporaryHome home;
    TemporaryFolder programs;
    const juce::File dialogLog = programs / "dialog.log";
    const juce::File previousWorkingDirectory = juce::File::getCurrentWorkingDirectory();

    ScopedEnvironmentVariable pathVariable { "PATH", pathStartingWith (programs.get()) };
    ScopedEnvironmentVariable kdeSession { "KDE_FULL_SESSION", std::nullopt };
    ScopedEnvironmentVariable logVariable { "QUORVANE_TEST_DIALOG_LOG", dialogLog.getFullPathName() };

    ShellFixtureProcessor processor;
    std::unique_ptr<juce::FileChooser> pending; // the editor's fileChooser

    PresetDialog() { writeScript (programs / "zenity", standInDialog); }

    // JUCE starts the dialog in the preset folder by making it the working folder.
    ~PresetDialog() override { previousWorkingDirectory.setAsCurrentWorkingDirectory(); }

    // How the next dialog answers.
    void answer (const juce::String& path, double delaySeconds = 0.0)
    {
        ::setenv ("QUORVANE_TEST_DIALOG_ANSWER", path.toRawUTF8(), 1);
        ::setenv ("QUORVANE_TEST_DIALOG_DELAY", juce::String (delaySeconds).toRawUTF8(), 1);
    }

    // Every dialog started so far: its working folder, then its arguments.
    std::vector<std::vector<std::string>> dialogs() const
    {
        std::vector<std::vector<std::string>> result (1);

        for (const auto& line : juce::StringArray::fromLines (dialogLog.loadFileAsString()))
        {
            if (line == "--")
                result.emplace_back();
            else
                result.back().push_back (line.toStdString());
        }

        result.pop_back();
        return result;
    }

    bool waitForDialogs (size_t count) const
    {
        return pumpUntil ([&] { return dialogs().size() >= count; });
    }
};
} // namespace

TEST_F (PresetDialog, OpensTheNativeDialogInThePresetFolderAndUsesItsAnswer)
{
    struct Case
    {
        const quorvane::ProductTexts& texts;
        const char* folderName;
        const char* saveTitle;
        const char* loadTitle;
    };

    const Case cases[] {
        { caldra::productTexts, "Caldra", "Salva il tuo Preset di EQ...", "Carica un Preset di EQ..." },
        { mireth::productTexts, "Mireth", "Salva il tuo Preset di Mireth...", "Carica un Preset di Mireth..." },
        { sovany::productTexts, "Sovnay", "Salva il tuo Preset di Sovnay...", "Carica un Preset di Sovnay..." },
    };

    setParameter (processor, "GAIN", -6.0f);
    auto dialogCount = (size_t) 0;

    for (const auto& c : cases)
    {
        const auto folder = home / (juce::String (".config/quorvane/") + c.folderName + "/user presets");

        // A name typed without extension, relative to the folder the dialog opened in.
        answer ("Warm");
        quorvane::savePreset (processor.apvts, c.texts, pending);
        EXPECT_TRUE (folder.isDirectory()) << "created before the dialog answers";
        ASSERT_TRUE (pumpUntil ([&] { return folder.getChildFile ("Warm.xml").existsAsFile(); })) << c.folderName;
        ASSERT_TRUE (waitForDialogs (++dialogCount));

        // Native (zenity ran), the save mode, the title, only "*.xml" files, one
        // file, no question before overwriting, started in the preset folder.
        const std::vector<std::string> saveDialog { "cwd=" + folder.getFullPathName().toStdString(), "--file-selection",
                                                    "--title=" + std::string (c.saveTitle), "--save",
                                                    "--file-filter=*.xml", "--filename=user presets" };
        EXPECT_EQ (dialogs().back(), saveDialog) << c.folderName;

        ShellFixtureProcessor reader;
        answer ("Warm.xml");
        quorvane::loadPreset (reader.apvts, c.texts, pending);
        EXPECT_TRUE (pumpUntil ([&] { return juce::exactlyEqual (reader.apvts.getRawParameterValue ("GAIN")->load(), -6.0f); }))
            << c.folderName;
        ASSERT_TRUE (waitForDialogs (++dialogCount));

        const std::vector<std::string> loadDialog { "cwd=" + folder.getFullPathName().toStdString(), "--file-selection",
                                                    "--title=" + std::string (c.loadTitle),
                                                    "--file-filter=*.xml", "--filename=user presets" };
        EXPECT_EQ (dialogs().back(), loadDialog) << c.folderName;
    }
}

TEST_F (PresetDialog, CancellingChangesNothingButTheFolderStays)
{
    const auto folder = home / ".config/quorvane/Mireth/user presets";

    answer ({});
    quorvane::savePreset (processor.apvts, mireth::productTexts, pending);
    ASSERT_TRUE (waitForDialogs (1));
    quorvane::loadPreset (processor.apvts, mireth::productTexts, pending);
    ASSERT_TRUE (waitForDialogs (2));
    pumpMessages (500);

    EXPECT_TRUE (folder.isDirectory());
    EXPECT_TRUE (filesBelow (home.get()).empty());
    EXPECT_EQ (processor.apvts.getRawParameterValue ("GAIN")->load(), 0.0f);
}

TEST_F (PresetDialog, ADialogReplacedOrDestroyedDeliversNothing)
{
    const auto folder = home / ".config/quorvane/Caldra/user presets";

    // A second click while the first dialog is still open: only the second
    // dialog's answer is saved.
    answer ("First", 0.5);
    quorvane::savePreset (processor.apvts, caldra::productTexts, pending);
    ASSERT_TRUE (waitForDialogs (1));

    answer ("Second");
    quorvane::savePreset (processor.apvts, caldra::productTexts, pending);
    ASSERT_TRUE (pumpUntil ([&] { return folder.getChildFile ("Second.xml").existsAsFile(); }));

    // The editor closes (and destroys its chooser) while the dialog is open.
    answer ("Closed", 0.5);
    quorvane::savePreset (processor.apvts, caldra::productTexts, pending);
    ASSERT_TRUE (waitForDialogs (3));
    pending.reset();

    pumpMessages (1500);
    EXPECT_EQ (filesBelow (folder), std::vector<std::string> { "Second.xml" });
}
