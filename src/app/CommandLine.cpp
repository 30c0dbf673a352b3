/*
 * Parses the program's arguments against one table of options. Each row holds the option's name,
 * the name of its argument for the help, its help text, and a function that stores the value and
 * returns what is wrong with it. ParseCommandLine looks each word up by name, takes its argument,
 * lets the row apply it, and stops at the first error. After the loop it rejects the export's
 * sub-options when there is no export. CommandLineHelp builds the --help text from the same table,
 * so the rows appear in table order.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <iterator>

namespace {

// One row per option. Apply stores the option (and its argument) and returns what is wrong
// with it, or nothing.
struct OptionRow {
  const char* Name;
  const char* Argument;  // the argument's name in the help; nullptr for an option without one
  const char* Help;
  std::string (*Apply)(StartOptions& options, const std::string& argument);
};

// FindOption searches this table in order, and the help lists its rows in the same order.
constexpr OptionRow kOptions[] = {
    {"--csv-style", "FORM",
     "mit --export-csv: „de“ schreibt Semikolons und Dezimalkommas für eine deutsche "
     "Tabellenkalkulation",
     [](StartOptions& o, const std::string& style) {
       // The style is stored before it is checked; a wrong one still returns an error, and that
       // error ends the parse.
       o.CsvStyle = style;
       if (style == "de") return std::string();
       return "„--csv-style“ kennt nur de, nicht „" + style + "“";
     }},
    {"--data-home", nullptr,
     "führt die Logdateien in $XDG_DATA_HOME/zellwart statt im aktuellen Ordner",
     [](StartOptions& o, const std::string&) {
       o.DataHome = true;
       return std::string();
     }},
    {"--export-csv", "DATEI",
     "schreibt die Entleerungen als CSV-Datei und endet (braucht keinen Bildschirm)",
     [](StartOptions& o, const std::string& file) {
       o.ExportCsv = file;
       // An empty name comes from "--export-csv=" or from an empty next argument.
       return file.empty() ? std::string("der Option „--export-csv“ fehlt der Name der Datei")
                           : std::string();
     }},
    {"--export-metrics", "DATEI",
     "schreibt die Kennzahlen für Prometheus (OpenMetrics) in die Datei und endet (braucht "
     "keinen Bildschirm)",
     [](StartOptions& o, const std::string& file) {
       o.ExportMetrics = file;
       return file.empty() ? std::string("der Option „--export-metrics“ fehlt der Name der Datei")
                           : std::string();
     }},
    {"--help", nullptr, "zeigt diese Hilfe und endet",
     [](StartOptions& o, const std::string&) {
       o.Help = true;
       return std::string();
     }},
    {"--mode", "MODUS",
     "mit --export-csv: nur die Entleerungen dieses Modus, countdown oder discharge",
     [](StartOptions& o, const std::string& mode) {
       o.ExportMode = mode;
       if (mode == "countdown" || mode == "discharge") return std::string();
       return "„--mode“ kennt nur countdown und discharge, nicht „" + mode + "“";
     }},
    {"--hidden", nullptr,
     "startet ohne Hauptfenster: im Infobereich der Kontrollleiste, wo es einen gibt, sonst "
     "minimiert",
     [](StartOptions& o, const std::string&) {
       o.Hidden = true;
       return std::string();
     }},
    {"--report", "DATEI",
     "schreibt den Akkubericht (eine HTML-Datei) und endet (braucht keinen Bildschirm)",
     [](StartOptions& o, const std::string& file) {
       o.Report = file;
       return file.empty() ? std::string("der Option „--report“ fehlt der Name der Datei")
                           : std::string();
     }},
    {"--version", nullptr, "zeigt die Version und endet",
     [](StartOptions& o, const std::string&) {
       o.Version = true;
       return std::string();
     }},
};

const OptionRow* FindOption(const std::string& name) {
  const auto* row = std::find_if(std::begin(kOptions), std::end(kOptions),
                                 [&](const OptionRow& r) { return name == r.Name; });
  return row == std::end(kOptions) ? nullptr : row;
}

std::string Quoted(const std::string& text) {
  return "„" + text + "“";
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  // The loop ends as soon as Error is set. So each `continue` after an error, and each row that
  // returns a message, stops the parse at that word.
  for (size_t i = 0; i < arguments.size() && line.Error.empty(); ++i) {
    const std::string& word = arguments[i];
    const size_t equals = word.find('=');
    // Only a word starting with "--" is split, and only at its first "=": "--report=a=b.html"
    // gives the name "--report" and the argument "a=b.html".
    const bool joined = word.rfind("--", 0) == 0 && equals != std::string::npos;
    const std::string name = joined ? word.substr(0, equals) : word;
    const OptionRow* row = FindOption(name);
    if (!row) {
      // A word starting with "-" that is in no row is an unknown option, quoted by its name. Any
      // other word is an unexpected argument, quoted whole.
      line.Error = word.rfind("-", 0) == 0 ? "unbekannte Option " + Quoted(name)
                                           : "unerwartetes Argument " + Quoted(word);
      continue;
    }
    std::string argument;
    if (!row->Argument && joined) {
      line.Error = "die Option " + Quoted(name) + " nimmt kein Argument";
      continue;
    }
    if (row->Argument && joined) {
      argument = word.substr(equals + 1);
    } else if (row->Argument) {
      if (i + 1 == arguments.size()) {
        line.Error = "der Option " + Quoted(name) + " fehlt " + row->Argument;
        continue;
      }
      // The next word is taken as it is, even if it looks like an option: "--report --help" writes
      // the report to a file named "--help".
      argument = arguments[++i];
    }
    line.Error = row->Apply(line.Options, argument);
  }
  // When both sub-options are given without an export, the message of --csv-style replaces that of
  // --mode.
  if (line.Error.empty() && line.Options.ExportCsv.empty()) {
    if (!line.Options.ExportMode.empty())
      line.Error = "„--mode“ gilt nur zusammen mit „--export-csv“";
    if (!line.Options.CsvStyle.empty())
      line.Error = "„--csv-style“ gilt nur zusammen mit „--export-csv“";
  }
  return line;
}

std::string CommandLineHelp() {
  std::string text = "Aufruf: zellwart [OPTION]…\n";
  text += "Zellwart hilft, den Akku eines Laptops zu pflegen. Ohne Optionen führt er seine\n";
  text += "Logdateien im Ordner, in dem er gestartet wird.\n\nOptionen:\n";
  for (const OptionRow& row : kOptions) {
    std::string call = std::string("  ") + row.Name;
    // For example, "  --mode MODUS", followed by its help on an indented line of its own.
    if (row.Argument) call += std::string(" ") + row.Argument;
    text += call + "\n      " + row.Help + "\n";
  }
  text += "\nRückgabewerte: 0 erledigt, 1 Fehler (Datei nicht geschrieben, Ordner fehlt),\n";
  text += "2 falsche Optionen, 3 Export ohne Verlauf geschrieben (Verlauf nicht lesbar).\n";
  return text;
}
