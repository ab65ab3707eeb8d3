#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <type_traits>

namespace quorvane::test
{
/** Paints a component and its children into an image with JUCE's software
    renderer, at one pixel per unit.
*/
juce::Image renderComponent (juce::Component& component);

/** The colour of one pixel, ignoring its alpha (the renders are opaque). */
juce::Colour pixelAt (const juce::Image& image, int x, int y);

/** Writes an image as a PNG into the build's screenshots folder and returns
    the file. The folder comes from the QUORVANE_SCREENSHOT_DIR definition.
*/
juce::File saveScreenshot (const juce::Image& image, const juce::String& name);

/** What an editor test checks about one control's layout. */
struct ControlLayout
{
    juce::Component* control;
    juce::Rectangle<int> bounds;
};

/** Opens a hosted plug-in's editor in a desktop window, lets it paint, and
    closes it again, `cycles` times, while another thread keeps calling
    processBlock. `whileOpen`, if given, runs with each editor once it has had
    time to paint. Returns the sizes at which the editor opened.
*/
std::vector<juce::Rectangle<int>> openAndCloseEditorWhileProcessing (
    juce::AudioPluginInstance& plugin, int cycles,
    const std::function<void (juce::AudioProcessorEditor&)>& whileOpen = {});

/** Finds the first component on the desktop (a top-level window or a child of
    one) for which the predicate holds.
*/
juce::Component* findOnDesktop (const std::function<bool (juce::Component&)>& predicate);

/** The first component of this type on the desktop; for a button type, when
    a text is given, the first with that text.
*/
template <typename ComponentType>
ComponentType* findOnScreen (const juce::String& buttonText = {})
{
    return dynamic_cast<ComponentType*> (findOnDesktop ([&buttonText] (juce::Component& c)
    {
        auto* found = dynamic_cast<ComponentType*> (&c);

        if constexpr (std::is_base_of_v<juce::Button, ComponentType>)
            return found != nullptr && (buttonText.isEmpty() || found->getButtonText() == buttonText);
        else
            return found != nullptr;
    }));
}

/** A slider's value box: the label that JUCE adds as its child. */
juce::Label& valueBox (juce::Slider& slider);
} // namespace quorvane::test
