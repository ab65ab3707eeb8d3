/*
 * Test helpers for editors: painting a component into an image, reading and saving it, searching
 * every desktop window's component tree, and opening a hosted plug-in's editor again and again
 * while a second thread processes audio. In that cycle the message thread and the audio thread
 * share the plug-in. The audio thread holds the plug-in's callback lock for each block. An atomic
 * flag and a join stop that thread before the plug-in's resources are released.
 */
#include "EditorTesting.h"

#include "PluginHost.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace quorvane::test
{
juce::Image renderComponent (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true, juce::SoftwareImageType());
    juce::Graphics g (image);
    component.paintEntireComponent (g, true);
    return image;
}

juce::Colour pixelAt (const juce::Image& image, int x, int y)
{
    return image.getPixelAt (x, y).withAlpha ((juce::uint8) 0xff);
}

juce::File saveScreenshot (const juce::Image& image, const juce::String& name)
{
    const auto folder = juce::File (QUORVANE_SCREENSHOT_DIR);
    folder.createDirectory();
    auto file = folder.getChildFile (name + ".png");
    // JUCE's FileOutputStream writes after the end of an existing file, so without this a second
    // screenshot of the same name would be appended to the first.
    file.deleteFile();

    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (image, out);
    return file;
}

std::vector<juce::Rectangle<int>> openAndCloseEditorWhileProcessing (
    juce::AudioPluginInstance& plugin, int cycles,
    const std::function<void (juce::AudioProcessorEditor&)>& whileOpen)
{
    std::vector<juce::Rectangle<int>> sizes;
    std::atomic<bool> running { true };

    plugin.setBusesLayout (layoutOf (juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo()));
    plugin.prepareToPlay (48000.0, 256);

    std::thread audio ([&plugin, &running]
    {
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;

        while (running.load())
        {
            // Refilled every block because processBlock works in place; otherwise the plug-in
            // would keep processing its own output.
            for (auto channel = 0; channel < 2; ++channel)
                juce::FloatVectorOperations::fill (buffer.getWritePointer (channel), 0.1f, 256);

            const juce::ScopedLock lock (plugin.getCallbackLock());
            plugin.processBlock (buffer, midi);
        }
    });

    for (auto cycle = 0; cycle < cycles; ++cycle)
    {
        juce::DocumentWindow window ("host", juce::Colours::black, 0);
        auto* editor = plugin.createEditorIfNeeded();

        // A plug-in with no editor ends the loop early, so fewer than `cycles` sizes come back.
        if (editor == nullptr)
            break;

        sizes.push_back (editor->getLocalBounds());
        window.setContentOwned (editor, true);
        window.setVisible (true);
        pumpMessages (150);

        if (whileOpen)
            whileOpen (*editor);

        // The window owns the editor, so clearing the content deletes it; pumping afterwards lets
        // the messages from closing run before the next cycle opens another editor.
        window.clearContentComponent();
        pumpMessages (20);
    }

    running = false;
    audio.join();
    plugin.releaseResources();
    return sizes;
}

juce::Component* findOnDesktop (const std::function<bool (juce::Component&)>& predicate)
{
    // Depth first, testing a component before its children and the children in order;
    // std::function lets the lambda call itself.
    std::function<juce::Component* (juce::Component&)> search = [&] (juce::Component& component) -> juce::Component*
    {
        if (predicate (component))
            return &component;

        for (auto* child : component.getChildren())
            if (auto* found = search (*child))
                return found;

        return nullptr;
    };

    auto& desktop = juce::Desktop::getInstance();

    for (auto i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* found = search (*desktop.getComponent (i)))
            return found;

    return nullptr;
}

juce::Label& valueBox (juce::Slider& slider)
{
    for (auto* child : slider.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            return *label;

    // A reference must come back even on failure, so the failure is recorded and an empty static
    // label is returned.
    ADD_FAILURE() << "no value box in " << slider.getName();
    static juce::Label none;
    return none;
}
} // namespace quorvane::test
