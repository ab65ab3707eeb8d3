#pragma once

#include <CaldraAudioProcessor.h>
#include <MirethAudioProcessor.h>
#include <SovanyAudioProcessor.h>

#include <functional>
#include <memory>

namespace quorvane::test
{
/** The three plug-ins' processors, for tests that run alike on each. */
struct Product
{
    const char* name;
    std::function<std::unique_ptr<ShellAudioProcessor>()> create;
};

inline const Product products[] {
    { "Caldra", [] { return std::make_unique<CaldraAudioProcessor>(); } },
    { "Mireth", [] { return std::make_unique<MirethAudioProcessor>(); } },
    { "Sovany", [] { return std::make_unique<SovanyAudioProcessor>(); } },
};
} // namespace quorvane::test
