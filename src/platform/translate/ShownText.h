#pragma once

#include <QString>
#include <string_view>

#include "platform/translate/TranslateApi.h"

// A German text as a Qt widget shows it, in the language the program speaks.
inline QString ShownText(std::string_view german) {
  if (!Translating())
    return QString::fromUtf8(german.data(), static_cast<qsizetype>(german.size()));
  return QString::fromStdString(Translate(german));
}
