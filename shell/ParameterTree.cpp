#include "ParameterTree.h"

namespace quorvane
{
namespace
{
    bool holdsOnlyFiniteValues (const juce::XmlElement& xml)
    {
        for (auto* child : xml.getChildIterator())
            if (child->hasAttribute ("value") && ! std::isfinite (child->getDoubleAttribute ("value")))
                return false;

        return true;
    }
} // namespace

void replaceParameterTree (juce::AudioProcessorValueTreeState& apvts, const juce::XmlElement* xml)
{
    if (xml != nullptr && xml->hasTagName (apvts.state.getType()) && holdsOnlyFiniteValues (*xml))
        apvts.replaceState (juce::ValueTree::fromXml (*xml));
}
} // namespace quorvane
