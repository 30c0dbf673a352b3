#pragma once

#include <optional>
#include <string>
#include <vector>

// Finds a help file that the program names without a folder: in the current folder first, then
// in the data folder of the installation the executable belongs to, then in the data folder the
// build was configured for, then beside the executable (where the build puts it). A name with a
// folder in it is taken as it is.
class HelpLocator {
 public:
  static std::vector<std::string> Folders();
  static std::optional<std::string> Find(const std::string& fileName);
  // The same, in the language the program speaks: in English "zellwart_en.hlp" where there is
  // one, the German file where there is none.
  static std::optional<std::string> FindShown(const std::string& fileName);
};
