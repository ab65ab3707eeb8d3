#pragma once

#include <shell/ProductTexts.h>

namespace mireth
{
/** Mireth's texts for the shell's presets, help and donate actions. */
inline constexpr quorvane::ProductTexts productTexts {
    "Mireth",
    "Salva il tuo Preset di Mireth...",
    "Carica un Preset di Mireth...",
    "/plugins/downloads/Manual_Mireth.pdf",
    "Mireth Help",
    "Equalizzatore e Filtri Modellati a Modelli Fisici (Console Tavrin R-31).\nSviluppato da Orsina per ",
    "\n\nI selettori esterni a scatti coordinano la frequenza centrale, mentre i potenziometri interni controllano i guadagni dinamici."
};

/** The name of the plug-in as the host and getName report it. */
inline constexpr const char* productName = "Mireth";
} // namespace mireth
