#include "SovanyAudioProcessor.h"

// JUCE's plug-in wrapper creates every instance through this.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new SovanyAudioProcessor();
}
