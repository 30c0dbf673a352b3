#include "platform/translate/TranslateApi.h"

#include <cstdio>

#include "platform/kernel/ServiceSlot.h"
#include "platform/translate/Translator.h"

namespace {

// The platform context's translator; before one exists (the command line's texts), the
// desktop's language, made once and never changed.
const Translator& Current() {
  if (const Translator* own = ServiceSlot<Translator>::Find()) return *own;
  static const Translator desktop(DesktopLanguage());
  return desktop;
}

}  // namespace

std::string Translate(std::string_view german) {
  return Current().Translate(german);
}

bool Translating() {
  return Current().Shown() != Language::German;
}

Language ShownLanguage() {
  return Current().Shown();
}

void WriteOutput(std::string_view german) {
  std::fputs(Translate(german).c_str(), stdout);
}

void WriteError(std::string_view german) {
  std::fputs(Translate(german).c_str(), stderr);
}
