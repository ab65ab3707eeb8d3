#include "SafeXml.h"

namespace quorvane
{
std::unique_ptr<juce::XmlElement> parseXmlAsData (const juce::String& text)
{
    if (text.containsIgnoreCase ("<!DOCTYPE") || text.containsIgnoreCase ("<!ENTITY"))
        return {};

    // Built from text, the document has no input source to read other files from.
    juce::XmlDocument document (text);
    return document.getDocumentElement();
}
} // namespace quorvane
