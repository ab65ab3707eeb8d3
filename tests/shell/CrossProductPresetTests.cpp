/*
 * Checks that every plug-in in products writes and reads one shared preset format. Each plug-in
 * must write a PARAMETERS root with exactly one PARAM per parameter ID. A preset written by any
 * plug-in must load into any other, and the parameters they share must carry over. The setValue
 * and valueOf helpers work in real parameter units through the processor's parameter tree.
 */
#include "Products.h"

#include <shell/Presets.h>
#include <support/TestEnvironment.h>

#include <gtest/gtest.h>

#include <set>

using namespace quorvane::test;

namespace
{
void setValue (quorvane::ShellAudioProcessor& processor, const char* id, float value)
{
    auto* parameter = processor.apvts.getParameter (id);
    // Hosts set normalised values, so a real value such as 42.5 is first mapped through the
    // parameter's own range to 0..1.
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

float valueOf (quorvane::ShellAudioProcessor& processor, const char* id)
{
    return processor.apvts.getRawParameterValue (id)->load();
}
} // namespace

TEST (PresetFile, HoldsOnePARAMForEveryParameterOfEachPlugIn)
{
    for (const auto& product : products)
    {
        TemporaryFolder folder;
        const auto processor = product.create();
        quorvane::writePreset (processor->apvts, folder / "Preset");

        const auto xml = juce::parseXML (folder / "Preset.xml");
        ASSERT_NE (xml, nullptr) << product.name;
        EXPECT_EQ (xml->getTagName(), "PARAMETERS") << product.name;

        std::set<juce::String> ids, expected;

        for (auto* child : xml->getChildIterator())
        {
            EXPECT_EQ (child->getTagName(), "PARAM") << product.name;
            // The second member of the insert result is false for an ID already seen, so a
            // duplicated PARAM fails here even though the set comparison below would hide it.
            EXPECT_TRUE (ids.insert (child->getStringAttribute ("id")).second) << product.name;
        }

        // The reference dynamic_cast throws bad_cast for a parameter that isn't ranged. The IDs
        // gathered here are what the file's ids must match exactly, with none missing and none
        // extra.
        for (auto* parameter : processor->getParameters())
            expected.insert (dynamic_cast<juce::RangedAudioParameter&> (*parameter).getParameterID());

        EXPECT_EQ (ids, expected) << product.name;
    }
}

TEST (PresetFile, APresetOfOnePlugInPassesTheLoadChecksOfTheOthers)
{
    for (const auto& writer : products)
    {
        TemporaryFolder folder;
        const auto source = writer.create();
        setValue (*source, "BYPASS_GLOBAL", 1.0f);
        setValue (*source, "DRIVE", 42.5f);
        quorvane::writePreset (source->apvts, folder / "Shared");

        for (const auto& reader : products)
        {
            const auto destination = reader.create();
            quorvane::readPreset (destination->apvts, folder / "Shared.xml");

            // The parameters that every plug-in has take the writer's values.
            EXPECT_EQ (valueOf (*destination, "BYPASS_GLOBAL"), 1.0f) << writer.name << " -> " << reader.name;
            EXPECT_EQ (valueOf (*destination, "DRIVE"), 42.5f) << writer.name << " -> " << reader.name;
        }
    }
}
