#pragma once

#include <shell/ProductTexts.h>

namespace caldra
{
/** Caldra's texts for the shell's presets, help and donate actions. */
inline constexpr quorvane::ProductTexts productTexts {
    "Caldra",
    "Salva il tuo Preset di EQ...",
    "Carica un Preset di EQ...",
    "/plugins/downloads/manual_Caldra.pdf",
    "Caldra Help & Manual",
    "Apertura del manuale ufficiale in corso nel browser...\n\nSviluppato da Ilvo Marant per ",
    "\nI controlli seguono la sintonizzazione analogica hardware discreta."
};

/** The name of the plug-in as the host and getName report it. */
inline constexpr const char* productName = "Caldra";
} // namespace caldra
