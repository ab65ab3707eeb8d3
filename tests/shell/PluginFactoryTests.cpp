#include <support/PluginFactoryInfo.h>
#include <support/PluginHost.h>

#include <gtest/gtest.h>

#include <cstring>

using namespace quorvane::test;

namespace
{
struct Product
{
    const char* bundle;
    const char* name;
    const char* manufacturerCode;
    const char* pluginCode;
};

// Every value comes from the build's settings and the plug-ins' targets.
const Product products[] {
    { CALDRA_PLUGIN_PATH, CALDRA_PRODUCT_NAME, CALDRA_MANUFACTURER_CODE, CALDRA_PLUGIN_CODE },
    { MIRETH_PLUGIN_PATH, MIRETH_PRODUCT_NAME, MIRETH_MANUFACTURER_CODE, MIRETH_PLUGIN_CODE },
    { SOVANY_PLUGIN_PATH, SOVANY_PRODUCT_NAME, SOVANY_MANUFACTURER_CODE, SOVANY_PLUGIN_CODE },
};

std::string hexOf (const char* code)
{
    return juce::String::toHexString (code, (int) std::strlen (code), 0).toUpperCase().toStdString();
}
} // namespace

// Hosts keep the class IDs in their projects and list the plug-ins by the
// factory's texts, so none of them may change unnoticed.
TEST (PluginFactory, GivesTheMakerAndTheThreeClassesWithTheCodesInTheirIds)
{
    for (const auto& p : products)
    {
        SCOPED_TRACE (p.name);
        const auto factory = readPluginFactory (bundleToTest (p.bundle));
        ASSERT_TRUE (factory.has_value());

        EXPECT_EQ (factory->vendor, QUORVANE_TEST_VENDOR);
        EXPECT_EQ (factory->url, QUORVANE_TEST_WEB_HOST);
        EXPECT_EQ (factory->email, QUORVANE_TEST_VENDOR_EMAIL);

        // JUCE's IDs end in the manufacturer code and the plug-in code, after
        // eight bytes of its own for each kind of class. JUCE 8.0.6 adds the
        // compatibility class, which hosts ask which plug-ins this one replaces.
        const auto codes = hexOf (p.manufacturerCode) + hexOf (p.pluginCode);
        const auto version = QUORVANE_TEST_VERSION, sdk = "VST 3.7.12";
        const std::vector<PluginFactoryClass> classes {
            { "ABCDEF019182FAEB" + codes, "Audio Module Class", p.name, "Fx|EQ", QUORVANE_TEST_VENDOR, version, sdk },
            { "ABCDEF011234ABCD" + codes, "Component Controller Class", p.name, "Fx|EQ", QUORVANE_TEST_VENDOR, version, sdk },
            { "ABCDEF01C0DEF00D" + codes, "Plugin Compatibility Class", p.name, "", QUORVANE_TEST_VENDOR, version, sdk },
        };
        EXPECT_EQ (factory->classes, classes);
    }
}
