/*
 * Checks how locale names and the four locale variables select a Language, and how Translator
 * treats the program's texts in each language. ResourceTexts scans the resource script line by
 * line for quoted texts. That set drives two checks: English must know and translate every text,
 * and German must return each one unchanged. A table of composed texts then fixes the English
 * output for numbers, paths, dates, quotes and multi-line messages. The environment test saves and
 * restores the variables it changes, because they belong to the whole test process.
 */
#include "platform/translate/Translator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/translate/Language.h"

namespace {

struct LocaleCase {
  const char* name;
  bool german;
};

TEST(LanguageTest, GermanLocalesCAndPosixKeepGermanEveryOtherGivesEnglish) {
  // C and POSIX count as German. In a colon list only the first entry decides, so "de:en" is
  // German and "fr:de" is English. "deu" is not taken as German.
  const LocaleCase cases[] = {
      {"de_DE.UTF-8", true}, {"de_AT", true},        {"de", true},     {"de_CH.UTF-8@euro", true},
      {"C", true},           {"C.UTF-8", true},      {"POSIX", true},  {"en_US.UTF-8", false},
      {"en_GB", false},      {"fr_FR.UTF-8", false}, {"es_ES", false}, {"de:en", true},
      {"fr:de", false},      {"deu", false},
  };
  for (const LocaleCase& c : cases) {
    // Starting from English means a German result can only come from the call writing to the
    // out-parameter.
    Language language = Language::English;
    ASSERT_TRUE(LanguageOfLocale(c.name, language)) << c.name;
    EXPECT_EQ(language == Language::German, c.german) << c.name;
  }
  Language untouched = Language::English;
  // An empty name, or a list whose first entry is empty, is rejected with false.
  EXPECT_FALSE(LanguageOfLocale("", untouched));
  EXPECT_FALSE(LanguageOfLocale(":en", untouched));
}

// The variables in Qt's order: the first that is set decides, an empty one counts as unset.
TEST(LanguageTest, TheFirstSetOfLanguageLcAllLcMessagesAndLangDecides) {
  struct Environment {
    const char* language;
    const char* all;
    const char* messages;
    const char* lang;
    Language expected;
  };
  // With all four unset, the result falls back to German. LC_ALL=C outranks the later English
  // values and counts as German. LANGUAGE=fr outranks a German LC_ALL. Empty strings are skipped,
  // so LANG=fr_FR.UTF-8 decides the last case.
  const Environment cases[] = {
      {nullptr, nullptr, nullptr, nullptr, Language::German},
      {nullptr, nullptr, nullptr, "en_US.UTF-8", Language::English},
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", Language::German},
      {nullptr, nullptr, "de_DE.UTF-8", "en_US.UTF-8", Language::German},
      {nullptr, "C", "en_US.UTF-8", "en_US.UTF-8", Language::German},
      {"fr", "de_DE.UTF-8", nullptr, nullptr, Language::English},
      {"", "", "", "fr_FR.UTF-8", Language::English},
  };
  const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  // The current values are saved first so each variable can be put back or unset afterwards,
  // leaving no case's settings to later tests in this process.
  std::string saved[4];
  bool had[4];
  for (int i = 0; i < 4; ++i) {
    const char* value = std::getenv(names[i]);
    had[i] = value != nullptr;
    if (value) saved[i] = value;
  }
  for (const Environment& e : cases) {
    const char* values[] = {e.language, e.all, e.messages, e.lang};
    // Each case sets or unsets all four variables, so nothing from the previous case carries over.
    for (int i = 0; i < 4; ++i) {
      if (values[i]) {
        setenv(names[i], values[i], 1);
      } else {
        unsetenv(names[i]);
      }
    }
    EXPECT_EQ(DesktopLanguage(), e.expected)
        << (e.language ? e.language : "-") << " " << (e.all ? e.all : "-") << " "
        << (e.messages ? e.messages : "-") << " " << (e.lang ? e.lang : "-");
  }
  for (int i = 0; i < 4; ++i) {
    if (had[i]) {
      setenv(names[i], saved[i].c_str(), 1);
    } else {
      unsetenv(names[i]);
    }
  }
}

// Every text of the resource script: its menus, hints, dialog captions and control texts.
std::set<std::string> ResourceTexts() {
  // The file is opened in binary and read whole through rdbuf. If it does not open, the set comes
  // back empty, which the size check in the English test catches.
  std::ifstream in(ZELLWART_RESOURCE_SCRIPT, std::ios::binary);
  std::stringstream whole;
  whole << in.rdbuf();
  // Quoted class and font names and the like are not shown texts, so they are kept out of the set.
  const std::set<std::string> names = {"Dialog", "Courier New", "PictureButton", "LISTBOX",
                                       "Shade",  "RadioButton", "CheckBox",      "ZELLWART"};
  std::set<std::string> texts;
  std::string line;
  while (std::getline(whole, line)) {
    // Leading spaces are cut so the prefix checks see the first word. A line of only spaces
    // becomes empty instead of making substr throw, since find_first_not_of returns npos there.
    const std::string trimmed =
        line.substr(line.find_first_not_of(' ') == std::string::npos ? line.size()
                                                                     : line.find_first_not_of(' '));
    if (trimmed.starts_with("//") || trimmed.starts_with("CLASS") || trimmed.starts_with("FONT"))
      continue;
    // Each text between a pair of quotes.
    for (std::string::size_type open = line.find('"'); open != std::string::npos;) {
      // Quotes are paired in order, one text from each quote to the next. Escapes therefore stay
      // as written, so "&Ende\tAlt+F4" keeps its backslash and t. A last unmatched quote ends the
      // scan of that line.
      const std::string::size_type close = line.find('"', open + 1);
      if (close == std::string::npos) break;
      const std::string text = line.substr(open + 1, close - open - 1);
      // Empty texts and the names above are skipped, and the set drops duplicates.
      if (!text.empty() && !names.count(text)) texts.insert(text);
      open = line.find('"', close + 1);
    }
  }
  return texts;
}

TEST(TranslatorTest, EveryTextOfTheResourceScriptHasAnEnglishOne) {
  const Translator english(Language::English);
  const std::set<std::string> texts = ResourceTexts();
  // More than 70 texts shows the script was found and read. An empty set would let the loop below
  // pass without checking anything.
  ASSERT_GT(texts.size(), 70u);
  for (const std::string& text : texts) {
    EXPECT_TRUE(english.Knows(text)) << text;
    EXPECT_FALSE(english.Translate(text).empty()) << text;
  }
}

TEST(TranslatorTest, GermanLeavesEveryTextAsItIs) {
  const Translator german(Language::German);
  // Besides every resource text, German also returns composed texts with decimal commas, paths and
  // line breaks untouched.
  for (const std::string& text : ResourceTexts()) EXPECT_EQ(german.Translate(text), text);
  for (const char* text : {"Netz · 80 % · 11,3 W · 3:12 h",
                           "Die Datei /tmp/a,1.csv konnte nicht "
                           "geschrieben werden.",
                           "Zellwart\nNetz · 80 %\nCountdown läuft, noch 00:12"}) {
    EXPECT_EQ(german.Translate(text), text);
  }
}

struct Shown {
  const char* german;
  const char* english;
};

// The program's texts as it composes them: whole texts, shapes with their parts translated in
// turn, lines and the status bar's parts one by one, decimal commas between digits.
TEST(TranslatorTest, ComposedProgramTextsComeOutInEnglish) {
  const Translator english(Language::English);
  // Commas become points only between digits: "11,3" turns into "11.3", while "/tmp/a,1.csv" and
  // "17.12.26, 120" keep theirs. Dates and paths pass through unchanged, German quotes „“ become
  // “”, and the last row stays as it is.
  const Shown table[] = {
      {"&Modus", "&Mode"},
      {"Ein Countdown läuft.\nWollen Sie den Zellwart trotzdem beenden?",
       "A countdown is running.\nDo you want to quit Zellwart anyway?"},
      {"Netz · 80 % · voll in 0:27 h", "mains · 80 % · full in 0:27 h"},
      {"schwach · 8 % · 11,3 W · 0:42 h", "low · 8 % · 11.3 W · 0:42 h"},
      {"vom Akku · entlädt · 80 % · 40,1 Wh · 11,3 W · 12,6 V",
       "on battery · discharging · 80 % · 40.1 Wh · 11.3 W · 12.6 V"},
      {"Kapazität 45,0 von 50,0 Wh (90 %) · 312 Ladezyklen",
       "capacity 45.0 of 50.0 Wh (90 %) · 312 charge cycles"},
      {"Zellwart\nNetz · 80 %\nCountdown läuft, noch 00:12",
       "Zellwart\nmains · 80 %\nCountdown running, 00:12 left"},
      {"Die Datei /tmp/a,1.csv konnte nicht geschrieben werden.\nPrüfen Sie, ob der Datenträger "
       "voll oder der Ordner schreibgeschützt ist.",
       "The file /tmp/a,1.csv could not be written.\nCheck whether the disk is full or the folder "
       "is write-protected."},
      {"Dateifehler!\nPrüfen Sie, ob der Datenträger voll oder er bzw. die Datei /x/countdwn.txt "
       "schreibgeschützt ist.\n\nGrund: Der Datenträger ist voll.",
       "File error!\nCheck whether the disk is full or it or the file /x/countdwn.txt is "
       "write-protected.\n\nReason: The disk is full."},
      {"100 bis 120,5 Minuten", "100 to 120.5 minutes"},
      {"-3,2 Minuten pro Jahr", "-3.2 minutes a year"},
      {"1 Minute", "1 minute"},
      {"Laufzeit bei 10 W:", "Runtime at 10 W:"},
      {"Verlauf vom 01.02.2026, 120 Minuten", "Run of 01.02.2026, 120 minutes"},
      {"  3: 17.12.26, 120 Minuten", "  3: 17.12.26, 120 minutes"},
      {"Durchschnitt: 120 Minuten", "Average: 120 minutes"},
      {"12 W nicht erreichbar", "12 W out of reach"},
      {"Noch 3 Minuten bis zum Ende des Countdowns.",
       "3 minutes left until the end of the countdown."},
      {"zellwart: unbekannte Option „--x“\n„zellwart --help“ zeigt die Optionen.\n",
       "zellwart: unknown option “--x”\n“zellwart --help” shows the options.\n"},
      {"zellwart: der Option „--mode“ fehlt MODUS\n", "zellwart: the option “--mode” lacks MODE\n"},
      {"      zeigt die Version und endet", "      shows the version and ends"},
      {"  --export-csv DATEI", "  --export-csv FILE"},
      {"Zum Thema Nummer 7 enthält die Hilfedatei x.hlp keinen Eintrag.",
       "The help file x.hlp has no entry for topic number 7."},
      {"11,3", "11.3"},
      // The about box's texts, which the translation knows by their hash alone.
      {"entleert den\nAkku unter\nAufsicht,\nmisst die\nLaufzeit und\nführt Buch",
       "empties the\nbattery under\nwatch, times\nevery run\nand tallies\nthe results"},
      {"Version 1.0\nDezember 2026", "Version 1.0\nDecember 2026"},
      {"Vogel oder Satan", "Vogel oder Satan"},
  };
  for (const Shown& s : table) EXPECT_EQ(english.Translate(s.german), s.english) << s.german;
}

}  // namespace
