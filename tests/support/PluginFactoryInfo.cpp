/*
 * Reads what a VST3 bundle's factory reports by loading its shared library directly.
 * readPluginFactory finds the single .so under Contents and resolves the three module entry
 * points. It then calls ModuleEntry, asks GetPluginFactory for the factory and queries
 * IPluginFactory2 from it. It turns the factory info and each class's PClassInfo2 into plain
 * strings. Any failure on the way is recorded as a test failure and gives no result.
 */
#include "PluginFactoryInfo.h"

#include <gtest/gtest.h>

// The VST3 SDK's interfaces, as JUCE carries them, without this project's warnings.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wshadow")
#include <pluginterfaces/base/ipluginbase.h>
JUCE_END_IGNORE_WARNINGS_GCC_LIKE

#include <cstring>
#include <tuple>

namespace quorvane::test
{
namespace
{
// The SDK's fixed char arrays need not end in a zero byte when full, so strnlen limits the length
// to the array's size.
template <size_t size>
std::string text (const Steinberg::char8 (&characters)[size])
{
    return { characters, ::strnlen (characters, size) };
}

PluginFactoryClass describeClass (const Steinberg::PClassInfo2& info)
{
    // A group size of 0 writes the 16 ID bytes as one unbroken run of hex digits, which are then
    // upper-cased.
    return { juce::String::toHexString (info.cid, (int) sizeof (info.cid), 0).toUpperCase().toStdString(),
             text (info.category), text (info.name), text (info.subCategories),
             text (info.vendor), text (info.version), text (info.sdkVersion) };
}

// The bundle holds one binary, in the folder of its architecture.
juce::File binaryOf (const juce::File& bundle)
{
    // Searches every depth under Contents, so the architecture folder's name need not be known.
    // Zero matches or several both give the empty File that readPluginFactory rejects.
    const auto binaries = bundle.getChildFile ("Contents").findChildFiles (juce::File::findFiles, true, "*.so");
    return binaries.size() == 1 ? binaries.getFirst() : juce::File();
}

template <typename Function>
Function* exported (juce::DynamicLibrary& library, const char* name)
{
    return reinterpret_cast<Function*> (library.getFunction (name));
}
} // namespace

bool PluginFactoryClass::operator== (const PluginFactoryClass& other) const
{
    const auto fields = [] (const PluginFactoryClass& c)
    {
        // std::tie compares all seven fields in turn, and every one must be equal.
        return std::tie (c.id, c.category, c.name, c.subCategories, c.vendor, c.version, c.sdkVersion);
    };

    return fields (*this) == fields (other);
}

// Google Test calls this to print a class in failure messages, with every field shown.
void PrintTo (const PluginFactoryClass& c, std::ostream* out)
{
    *out << "{ " << c.id << ", \"" << c.category << "\", \"" << c.name << "\", \"" << c.subCategories << "\", \""
         << c.vendor << "\", \"" << c.version << "\", \"" << c.sdkVersion << "\" }";
}

std::optional<PluginFactoryInfo> readPluginFactory (const juce::String& bundlePath)
{
    const auto binary = binaryOf (juce::File (bundlePath));
    juce::DynamicLibrary library;

    if (binary == juce::File() || ! library.open (binary.getFullPathName()))
    {
        ADD_FAILURE() << "no binary to load in " << bundlePath;
        return {};
    }

    auto* moduleEntry = exported<bool (void*)> (library, "ModuleEntry");
    auto* moduleExit = exported<bool()> (library, "ModuleExit");
    auto* getPluginFactory = exported<Steinberg::IPluginFactory* PLUGIN_API()> (library, "GetPluginFactory");

    if (moduleEntry == nullptr || moduleExit == nullptr || getPluginFactory == nullptr)
    {
        ADD_FAILURE() << binary.getFullPathName() << " lacks a VST3 module's entry points";
        return {};
    }

    // Nothing needs undoing before ModuleEntry succeeds, so the early returns skip ModuleExit.
    // From here on, every path reaches ModuleExit.
    if (! moduleEntry (library.getNativeHandle()))
    {
        ADD_FAILURE() << "ModuleEntry failed for " << binary.getFullPathName();
        return {};
    }

    std::optional<PluginFactoryInfo> result;

    if (auto* factory = getPluginFactory())
    {
        void* queried = nullptr;

        // queryInterface hands back a reference of its own, so factory2 and factory are released
        // separately.
        if (factory->queryInterface (Steinberg::IPluginFactory2_iid, &queried) == Steinberg::kResultOk)
        {
            auto* factory2 = static_cast<Steinberg::IPluginFactory2*> (queried);
            Steinberg::PFactoryInfo info;
            factory2->getFactoryInfo (&info);
            result = PluginFactoryInfo { text (info.vendor), text (info.url), text (info.email), {} };

            for (Steinberg::int32 i = 0; i < factory2->countClasses(); ++i)
            {
                Steinberg::PClassInfo2 classInfo;
                factory2->getClassInfo2 (i, &classInfo);
                result->classes.push_back (describeClass (classInfo));
            }

            factory2->release();
        }

        factory->release();
    }

    if (! result.has_value())
        ADD_FAILURE() << "no IPluginFactory2 in " << binary.getFullPathName();

    // ModuleExit runs after both releases. The library itself unloads when it leaves scope.
    moduleExit();
    return result;
}
} // namespace quorvane::test
