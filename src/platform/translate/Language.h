#pragma once

#include <string_view>

// The languages the program speaks: German, its own, and English for everyone else.
enum class Language { German, English };

// The language of a locale name as the environment gives it ("de_DE.UTF-8", "C", "en"): German
// for a German locale, C and POSIX, English for any other; nothing for an empty name.
bool LanguageOfLocale(std::string_view name, Language& language);

// The desktop's language: the first of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG
// that is set; German when none is.
Language DesktopLanguage();
