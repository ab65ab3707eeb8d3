#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace quorvane::test
{
/** A colour as #AARRGGBB text, for readable comparisons. */
juce::String hex (juce::Colour colour);

/** Checks the colour of one pixel (its alpha ignored); a failure says what
    should be there, and where.
*/
void expectPixel (const juce::Image& image, juce::Point<int> point, juce::Colour expected, const juce::String& what);

/** The bounds of the pixels in an area whose colour is none of the papers'. */
juce::Rectangle<int> inkBounds (const juce::Image& image, juce::Rectangle<int> area, const std::vector<juce::Colour>& papers);
} // namespace quorvane::test
