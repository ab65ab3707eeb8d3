#pragma once

#include <juce_core/juce_core.h>

namespace quorvane
{
/** The web addresses fixed at build time and shared by the three plug-ins. */
struct BuildSettings
{
    /** The maker's web site as the user reads it: editor footers and help texts. */
    static juce::String makerWebAddress();

    /** Host name of the maker's web site, on which the manuals lie. */
    static juce::String makerWebHost();

    /** Host name of the service that holds the maker's donation page. */
    static juce::String donationHost();
};
} // namespace quorvane
