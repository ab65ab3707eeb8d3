#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvane::test
{
/** A new, empty folder in the system's temporary folder, deleted with all it
    holds when the object goes.
*/
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();

    const juce::File& get() const noexcept { return folder; }
    juce::File operator/ (const juce::String& relativePath) const { return folder.getChildFile (relativePath); }

private:
    juce::File folder;

    JUCE_DECLARE_NON_COPYABLE (TemporaryFolder)
};

/** Sets (or, given no value, removes) an environment variable of the process,
    and restores its earlier state when the object goes. Child processes that
    JUCE starts meanwhile inherit it.
*/
class ScopedEnvironmentVariable
{
public:
    ScopedEnvironmentVariable (const char* name, std::optional<juce::String> value);
    ~ScopedEnvironmentVariable();

private:
    juce::String name;
    std::optional<juce::String> previous;

    JUCE_DECLARE_NON_COPYABLE (ScopedEnvironmentVariable)
};

/** An empty temporary folder as the process's home for as long as it lives:
    the application-data folder, and the preset folders in it, lie inside.
*/
class TemporaryHome
{
public:
    TemporaryHome();

    const juce::File& get() const noexcept { return folder.get(); }
    juce::File operator/ (const juce::String& relativePath) const { return folder / relativePath; }

private:
    TemporaryFolder folder;
    ScopedEnvironmentVariable home;

    JUCE_DECLARE_NON_COPYABLE (TemporaryHome)
};

/** The PATH with a folder put first, so that its programs stand in for the
    system's.
*/
juce::String pathStartingWith (const juce::File& folder);

/** Writes an executable /bin/sh script. */
void writeScript (const juce::File& file, const juce::String& body);

/** Runs the message loop until the condition holds or the time is up, and
    returns the condition's last answer.
*/
bool pumpUntil (const std::function<bool()>& condition, int timeoutMilliseconds = 10000);

/** Every file below a folder, as paths relative to it, sorted. */
std::vector<std::string> filesBelow (const juce::File& folder);
} // namespace quorvane::test
