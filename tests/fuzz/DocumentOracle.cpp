/*
 * Judges what a fuzzed input did to each of three products' processors. Each product keeps two
 * instances set away from their defaults by different spreads, and every input is applied to both
 * after their saved start states are restored. Afterwards all values must stay in range, and the
 * saved state must remain UTF-8 after its 8-byte header. If the input changed either instance, the
 * input must itself be UTF-8 and must leave both instances with identical parameter values. Any
 * breach prints the product and the reason, then aborts, which the fuzzer reports as a crash.
 */
#include "DocumentOracle.h"

#include <CaldraAudioProcessor.h>
#include <MirethAudioProcessor.h>
#include <SovanyAudioProcessor.h>
#include <support/AwayFromDefaults.h>

#include <cstdio>
#include <cstdlib>

namespace quorvane::fuzz
{
namespace
{
    [[noreturn]] void fail (const char* product, const char* what)
    {
        std::fprintf (stderr, "%s: %s\n", product, what);
        std::abort();
    }

    juce::MemoryBlock chunkOf (juce::AudioProcessor& processor)
    {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        return block;
    }

    std::vector<float> valuesOf (juce::AudioProcessor& processor)
    {
        std::vector<float> values;

        for (auto* parameter : processor.getParameters())
            values.push_back (parameter->getValue());

        return values;
    }

    // One processor held at a set of values away from the defaults.
    struct Start
    {
        // The spread sets how far from the defaults the values go, so the two starts of one
        // product differ.
        Start (std::unique_ptr<ShellAudioProcessor> p, float spread) : processor (std::move (p))
        {
            const auto& parameters = processor->getParameters();
            test::setAwayFromDefaults (parameters, parameters.size(), spread);

            // Restarting from the state gives back the same state, so it is
            // also what an input that changes nothing leaves.
            state = chunkOf (*processor);
            restart();

            // A start that fails its round trip aborts while the product list is being built,
            // before any input runs.
            if (chunkOf (*processor) != state)
                fail (processor->getName().toRawUTF8(), "a state that does not restore as it was");
        }

        void restart() { processor->setStateInformation (state.getData(), (int) state.getSize()); }

        std::unique_ptr<ShellAudioProcessor> processor;
        juce::MemoryBlock state;
    };

    struct Product
    {
        const char* name;
        Start first, second;
    };

    template <typename Processor>
    Product makeProduct (const char* name)
    {
        // Spreads of 0.1 and 0.3 give two distinct starting trees for the same product.
        return { name, Start (std::make_unique<Processor>(), 0.1f), Start (std::make_unique<Processor>(), 0.3f) };
    }

    std::vector<Product>& products()
    {
        // The list is built once on first use and kept for every later input, which is why runFrom
        // restores each start before applying an input.
        static std::vector<Product> all = []
        {
            juce::MessageManager::getInstance(); // the parameter tree starts a timer

            std::vector<Product> made;
            made.push_back (makeProduct<CaldraAudioProcessor> ("Caldra"));
            made.push_back (makeProduct<MirethAudioProcessor> ("Mireth"));
            made.push_back (makeProduct<SovanyAudioProcessor> ("Sovany"));
            return made;
        }();

        return all;
    }

    void checkValuesInRange (const char* product, ShellAudioProcessor& processor)
    {
        for (auto* parameter : processor.getParameters())
        {
            // A parameter that is not a RangedAudioParameter would make this reference cast throw
            // std::bad_cast.
            const auto& ranged = dynamic_cast<juce::RangedAudioParameter&> (*parameter);
            const auto normalised = ranged.getValue();
            const auto raw = processor.apvts.getRawParameterValue (ranged.getParameterID())->load();
            const auto& range = ranged.getNormalisableRange();

            if (! std::isfinite (normalised) || normalised < 0.0f || normalised > 1.0f)
                fail (product, "a normalised value outside 0 to 1");

            // The raw value is checked against the ends of its normalisable range, separately from
            // the normalised check above.
            if (! std::isfinite (raw) || raw < range.start || raw > range.end)
                fail (product, "a value outside its parameter's range");
        }
    }

    // JUCE's check, not Expat's; it ends at a zero byte, as the text does.
    bool isUTF8 (std::string_view text)
    {
        return juce::CharPointer_UTF8::isValidString (text.data(), (int) juce::jmin (text.size(), (size_t) std::numeric_limits<int>::max()));
    }

    // Runs the input from one start; tells whether it changed anything.
    bool runFrom (const char* product, Start& start, const std::function<void (ShellAudioProcessor&)>& apply)
    {
        // Restoring first makes every run begin from the saved start, whatever an earlier input
        // left behind.
        start.restart();
        apply (*start.processor);
        checkValuesInRange (product, *start.processor);

        const auto after = chunkOf (*start.processor);

        // The first 8 bytes are skipped as the chunk header, and a state of 8 bytes or fewer also
        // fails.
        if (after.getSize() <= 8 || ! isUTF8 ({ static_cast<const char*> (after.getData()) + 8, after.getSize() - 8 }))
            fail (product, "a state that is not UTF-8");

        // A result equal to the saved start means the input left the state as it was.
        return after != start.state;
    }
} // namespace

void checkDocumentHandling (const std::function<void (ShellAudioProcessor&)>& apply, std::string_view text)
{
    const auto inputIsUTF8 = isUTF8 (text);

    for (auto& product : products())
    {
        const auto firstChanged = runFrom (product.name, product.first, apply);
        const auto secondChanged = runFrom (product.name, product.second, apply);

        if (! firstChanged && ! secondChanged)
            continue;

        // Both starts have already run, so a change from either one reaches this check.
        if (! inputIsUTF8)
            fail (product.name, "bytes that are not UTF-8 changed the state");

        // The two instances started from different values, so equal values afterwards show the
        // input set every parameter, not just some of them.
        if (valuesOf (*product.first.processor) != valuesOf (*product.second.processor))
            fail (product.name, "an input changed the state, but not into one tree");
    }
}
} // namespace quorvane::fuzz
