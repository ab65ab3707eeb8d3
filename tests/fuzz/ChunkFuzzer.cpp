#include "DocumentOracle.h"

// Any bytes as a state chunk, as a host hands them to setStateInformation.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size > (size_t) std::numeric_limits<int>::max())
        return 0;

    // The text a chunk carries: after the magic and the length field, as many
    // bytes as the length field counts, or as there are.
    std::string_view text;

    if (size > 8)
    {
        const auto length = (juce::int32) juce::ByteOrder::littleEndianInt (data + 4);

        if (length > 0)
            text = { reinterpret_cast<const char*> (data) + 8, juce::jmin (size - 8, (size_t) length) };
    }

    quorvane::fuzz::checkDocumentHandling ([&] (quorvane::ShellAudioProcessor& processor)
                                           { processor.setStateInformation (data, (int) size); },
                                           text);
    return 0;
}
