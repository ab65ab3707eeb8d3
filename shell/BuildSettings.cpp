/*
 * Each call turns one build-time macro, read as a UTF-8 byte string, into a JUCE string.
 */
#include "BuildSettings.h"

namespace quorvane
{
juce::String BuildSettings::makerWebAddress() { return juce::String::fromUTF8 (QUORVANE_MAKER_WEB_ADDRESS); }
juce::String BuildSettings::makerWebHost()    { return juce::String::fromUTF8 (QUORVANE_MAKER_WEB_HOST); }
juce::String BuildSettings::donationHost()    { return juce::String::fromUTF8 (QUORVANE_DONATION_HOST); }
} // namespace quorvane
