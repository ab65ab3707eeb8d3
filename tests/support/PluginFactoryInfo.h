#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quorvane::test
{
/** One class that a VST3 factory offers, as its PClassInfo2 gives it. */
struct PluginFactoryClass
{
    std::string id; // the class ID's 16 bytes in hex, in the order they are stored
    std::string category, name, subCategories, vendor, version, sdkVersion;

    bool operator== (const PluginFactoryClass& other) const;
};

void PrintTo (const PluginFactoryClass& c, std::ostream* out);

/** What a bundle's VST3 factory tells a host about its maker and classes. */
struct PluginFactoryInfo
{
    std::string vendor, url, email;
    std::vector<PluginFactoryClass> classes;
};

/** Loads the bundle's binary as a Linux VST3 host does (ModuleEntry, then
    GetPluginFactory) and reads its factory through IPluginFactory2. Nothing,
    with a test failure, when the bundle doesn't load or has no such factory.
*/
std::optional<PluginFactoryInfo> readPluginFactory (const juce::String& bundlePath);
} // namespace quorvane::test
