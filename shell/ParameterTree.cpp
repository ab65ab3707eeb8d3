#include "ParameterTree.h"

namespace quorvane
{
namespace
{
    bool isDigit (juce::juce_wchar c) noexcept { return c >= '0' && c <= '9'; }

    // An optional sign, digits with at most one decimal point, then an optional
    // exponent of at most four digits. JUCE's reader adds up exponent digits in
    // an int, so a longer exponent could overflow it.
    bool hasNumberSyntax (juce::String::CharPointerType c)
    {
        if (*c == '-' || *c == '+')
            ++c;

        int mantissaDigits = 0;
        bool point = false;

        for (;; ++c)
        {
            if (isDigit (*c))
                ++mantissaDigits;
            else if (*c == '.' && ! point)
                point = true;
            else
                break;
        }

        if (mantissaDigits == 0)
            return false;

        if (*c == 'e' || *c == 'E')
        {
            ++c;

            if (*c == '-' || *c == '+')
                ++c;

            int exponentDigits = 0;

            for (; isDigit (*c); ++c)
                ++exponentDigits;

            if (exponentDigits == 0 || exponentDigits > 4)
                return false;
        }

        return c.isEmpty();
    }

    // The value as the parameter will receive it: JUCE converts the text with
    // the same reader when it sets the parameter from the tree.
    bool isPlainNumber (const juce::var& value)
    {
        if (! value.isString())
            return false;

        const auto text = value.toString();

        if (! hasNumberSyntax (text.getCharPointer()))
            return false;

        auto c = text.getCharPointer();
        const auto number = juce::CharacterFunctions::readDoubleValue (c);
        return std::isfinite (number) && std::abs (number) <= (double) std::numeric_limits<float>::max();
    }

    bool holdsOnlyPlainNumbers (const juce::ValueTree& tree)
    {
        static const juce::Identifier value ("value");
        return ! tree.hasProperty (value) || isPlainNumber (tree[value]);
    }

    bool hasParameterTreeShape (const juce::ValueTree& tree, const juce::Identifier& type)
    {
        if (! tree.isValid() || ! tree.getType().toString().equalsIgnoreCase (type.toString())
            || ! holdsOnlyPlainNumbers (tree))
            return false;

        for (const auto& child : tree)
            if (child.getNumChildren() > 0 || ! holdsOnlyPlainNumbers (child))
                return false;

        return true;
    }
} // namespace

void replaceParameterTree (juce::AudioProcessorValueTreeState& apvts, const juce::ValueTree& tree)
{
    if (hasParameterTreeShape (tree, apvts.state.getType()))
        apvts.replaceState (tree);
}
} // namespace quorvane
