/*
 * Pixel checks for rendered images: expectPixel compares one pixel's colour with an expected one,
 * and inkBounds finds the box around every pixel that is not a background colour.
 */
#include "PixelChecks.h"

#include "EditorTesting.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvane::test
{
juce::String hex (juce::Colour colour)
{
    // Comparing colours as text lets a failing check print both of them in readable form.
    return colour.toDisplayString (true);
}

void expectPixel (const juce::Image& image, juce::Point<int> point, juce::Colour expected, const juce::String& what)
{
    EXPECT_EQ (hex (pixelAt (image, point.x, point.y)), hex (expected)) << what << " at " << point.toString();
}

juce::Rectangle<int> inkBounds (const juce::Image& image, juce::Rectangle<int> area, const std::vector<juce::Colour>& papers)
{
    juce::Rectangle<int> ink;

    // Scans row by row. The first ink pixel starts the box and each later one widens it, so an
    // area made only of paper colours gives an empty rectangle.
    for (auto y = area.getY(); y < area.getBottom(); ++y)
        for (auto x = area.getX(); x < area.getRight(); ++x)
            if (const auto c = pixelAt (image, x, y); std::find (papers.begin(), papers.end(), c) == papers.end())
                ink = ink.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : ink.getUnion ({ x, y, 1, 1 });

    return ink;
}
} // namespace quorvane::test
