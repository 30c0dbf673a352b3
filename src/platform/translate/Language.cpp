/*
 * Maps locale names from the environment to the program's two languages. DesktopLanguage tries the
 * variables in order and takes the first one that is set and gives a language.
 */
#include "platform/translate/Language.h"

#include <cstdlib>
#include <string>

bool LanguageOfLocale(std::string_view name, Language& language) {
  // LANGUAGE is a list of names; its first one counts.
  name = name.substr(0, name.find(':'));
  if (name.empty()) return false;
  // The language code ends at the first "_", "." or "@": "de_DE.UTF-8" gives "de", and so German.
  const std::string_view code = name.substr(0, name.find_first_of("_.@"));
  const bool german = code == "de" || code == "C" || code == "POSIX";
  language = german ? Language::German : Language::English;
  return true;
}

Language DesktopLanguage() {
  Language language = Language::German;
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && LanguageOfLocale(value, language)) return language;
  }
  return Language::German;
}
