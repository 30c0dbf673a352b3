#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/translate/Language.h"

class QTranslator;

// The program's texts in the language it shows. German is the source: each text the program
// puts on the screen is looked up by its German words in the compiled-in translation
// (res/translations/zellwart_en.ts). A text the program composes ("Die Datei %1 konnte nicht
// …") is found by the shape its translation names; the parts it was made of are translated in
// turn. Lines and the status bar's parts joined by " · " are translated one by one, and a
// German decimal comma between digits becomes a point. In German every text stays as it is.
class Translator {
 public:
  explicit Translator(Language language);
  ~Translator();
  Translator(const Translator&) = delete;
  Translator& operator=(const Translator&) = delete;

  Language Shown() const { return language_; }
  std::string Translate(std::string_view german) const;
  // Whether the text has a translation of its own or fits the shape of one (for the tests
  // that every text has one).
  bool Knows(std::string_view german) const;

 private:
  struct Shape {
    std::vector<std::string> literals;  // the fixed words around and between the slots
    std::vector<int> numbers;           // the number of each slot (%1 …), in order
    std::string english;
  };

  std::string Exact(std::string_view german, bool& found) const;
  bool Fit(const Shape& shape, std::string_view text, std::vector<std::string_view>& parts) const;
  std::string TranslateAt(std::string_view german, int depth) const;

  Language language_;
  std::unique_ptr<QTranslator> qt_;
  std::vector<Shape> shapes_;  // longest fixed words first
};
