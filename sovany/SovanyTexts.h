#pragma once

#include <shell/ProductTexts.h>

namespace sovany
{
/** Sovany's texts for the shell's presets, help and donate actions. The editor
    texts spell the name "Sovnay"; the host-facing name and the manual "Sovany".
*/
inline constexpr quorvane::ProductTexts productTexts {
    "Sovnay",
    "Salva il tuo Preset di Sovnay...",
    "Carica un Preset di Sovnay...",
    "/plugins/downloads/Manual_Sovany.pdf",
    "Sovnay Help",
    "Equalizzatore Grafico a 10 Bande Proportional Q (Olsk G-10).\nSviluppato da Orsina per ",
    "\n\nI fader verticali controllano i guadagni ad intervalli di ottava fisso. Il fader da 1 kHz \xc3\xa8 evidenziato in rosso."
};

/** The name of the plug-in as the host and getName report it. */
inline constexpr const char* productName = "Sovany";
} // namespace sovany
