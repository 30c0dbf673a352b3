#pragma once

#include <string>
#include <string_view>

#include "platform/translate/Language.h"

// The text as the program shows it in the language of the desktop (or the one the platform
// context was made with). German texts come back unchanged.
std::string Translate(std::string_view german);
// Whether texts are shown in another language than the program's own German.
bool Translating();
// The language the texts are shown in.
Language ShownLanguage();
// Writes the text to standard output or standard error, in the language shown.
void WriteOutput(std::string_view german);
void WriteError(std::string_view german);
