#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <string>
#include <vector>

namespace quorvane::test
{
/** What a document does to a processor whose parameters all differ from
    their defaults: nothing, or it becomes the parameter tree, which sets
    DRIVE to `drive` and every parameter it doesn't name to its default.
*/
struct DocumentOutcome
{
    bool installs;
    float drive;
};

inline constexpr DocumentOutcome changesNothing { false, 0.0f };
inline constexpr DocumentOutcome installsDrive (float drive) { return { true, drive }; }

/** Text that a damaged project or a preset passed around could hold, with
    what it must do as a state chunk's text and as a preset file.
*/
struct HostileDocument
{
    std::string what;
    std::string text;
    DocumentOutcome asChunk;
    DocumentOutcome asPreset;
    std::optional<juce::int32> lengthField {}; // the chunk's, when not the text's length
};

const std::vector<HostileDocument>& hostileDocuments();

/** A state chunk holding the text: "VC2!", the length field, the text, a zero byte. */
juce::MemoryBlock chunkHolding (const std::string& text, std::optional<juce::int32> lengthField = {});
} // namespace quorvane::test
