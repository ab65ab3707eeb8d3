/*
 * Scoped test fixtures that undo themselves: a temporary folder, an environment variable set or
 * unset for a scope, and a temporary HOME. Helpers for scripts, PATH, message pumping and file
 * listing go with them.
 */
#include "TestEnvironment.h"

#include "PluginHost.h"

#include <cstdlib>

namespace quorvane::test
{
TemporaryFolder::TemporaryFolder()
    : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                  .getChildFile ("quorvane-test-" + juce::Uuid().toString()))
{
    folder.createDirectory();
}

TemporaryFolder::~TemporaryFolder()
{
    // Write permission is restored throughout first, so that folders a test made read-only can
    // still be deleted.
    folder.setReadOnly (false, true);
    folder.deleteRecursively();
}

ScopedEnvironmentVariable::ScopedEnvironmentVariable (const char* variableName, std::optional<juce::String> value)
    : name (variableName)
{
    // std::getenv tells an unset variable from an empty one, so the destructor can restore either
    // case exactly.
    if (const auto* old = std::getenv (variableName))
        previous = juce::String::fromUTF8 (old);

    if (value.has_value())
        ::setenv (variableName, value->toRawUTF8(), 1);
    else
        ::unsetenv (variableName);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable()
{
    if (previous.has_value())
        ::setenv (name.toRawUTF8(), previous->toRawUTF8(), 1);
    else
        ::unsetenv (name.toRawUTF8());
}

TemporaryHome::TemporaryHome() : home ("HOME", folder.get().getFullPathName())
{
}

juce::String pathStartingWith (const juce::File& folder)
{
    // Prepending lets the folder's programs shadow same-named ones, as in "/tmp/f:/usr/bin:/bin".
    return folder.getFullPathName() + ":" + juce::SystemStats::getEnvironmentVariable ("PATH", {});
}

void writeScript (const juce::File& file, const juce::String& body)
{
    // No Unicode header and Unix line feeds keep "#!" as the file's first bytes.
    file.replaceWithText ("#!/bin/sh\n" + body, false, false, "\n");
    file.setExecutePermission (true);
}

bool pumpUntil (const std::function<bool()>& condition, int timeoutMilliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMilliseconds;

    // A condition that is already true returns at once. Otherwise messages run in 20 ms slices,
    // with one last check at the deadline.
    while (! condition())
    {
        if (juce::Time::getMillisecondCounter() >= end)
            return condition();

        pumpMessages (20);
    }

    return true;
}

std::vector<std::string> filesBelow (const juce::File& folder)
{
    std::vector<std::string> paths;

    for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFiles))
        paths.push_back (entry.getFile().getRelativePathFrom (folder).toStdString());

    // Sorting makes the list independent of the directory's iteration order.
    std::sort (paths.begin(), paths.end());
    return paths;
}
} // namespace quorvane::test
