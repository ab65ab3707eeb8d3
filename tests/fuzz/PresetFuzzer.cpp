#include "DocumentOracle.h"

#include <shell/Presets.h>

// Any bytes as a preset file, as the load dialog's result hands it over.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static const juce::TemporaryFile temporary (".xml");
    const auto& file = temporary.getFile();

    {
        // Written in place: an empty input stays an empty file.
        juce::FileOutputStream out (file);

        if (! out.openedOk() || ! out.setPosition (0) || out.truncate().failed() || ! out.write (data, size))
            std::abort();
    }

    quorvane::fuzz::checkDocumentHandling ([&file] (quorvane::ShellAudioProcessor& processor)
                                           { quorvane::readPreset (processor.apvts, file); },
                                           { reinterpret_cast<const char*> (data), size });
    return 0;
}
