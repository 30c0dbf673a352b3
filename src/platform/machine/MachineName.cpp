#include "platform/machine/MachineName.h"

#include <algorithm>
#include <fstream>

namespace {

// The longest name kept: the firmware's fields are short.
constexpr std::size_t kLongestName = 128;

// The file's first line, trimmed; empty for a missing file or a placeholder text.
std::string Field(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  if (!file || !std::getline(file, line)) return "";
  line.resize(std::min(line.size(), kLongestName));
  const auto first = line.find_first_not_of(" \t\r");
  const auto last = line.find_last_not_of(" \t\r");
  if (first == std::string::npos) return "";
  line = line.substr(first, last - first + 1);
  // What firmware writes where a maker left the field for others to fill.
  for (const char* placeholder : {"To be filled by O.E.M.", "System Product Name",
                                  "System manufacturer", "Default string", "Not Applicable"}) {
    if (line == placeholder) return "";
  }
  return line;
}

}  // namespace

MachineName ReadMachineName(const std::string& folder) {
  MachineName name{Field(folder + "/sys_vendor"), Field(folder + "/product_name")};
  // Some makers keep the model's name in the version and a number in the product name.
  const std::string version = Field(folder + "/product_version");
  if (name.Model.empty()) name.Model = version;
  return name;
}
