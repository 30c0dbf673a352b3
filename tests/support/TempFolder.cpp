/*
 * Makes a uniquely named folder under the system temporary directory, makes it the current folder
 * and points XDG_CONFIG_HOME at its config subfolder; the destructor restores both and deletes the
 * folder. Write, Read and Exists work on names inside the folder, and Listing gives its top-level
 * names sorted.
 */
#include "support/TempFolder.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "zellwart-test-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in place, so it needs a writable, null-terminated copy of the
  // pattern.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
  path_ = buffer.data();
  oldFolder_ = fs::current_path().string();
  fs::current_path(path_);
  // Whether the variable was set is kept apart from its value, so the destructor can either
  // restore it or remove it.
  if (const char* config = getenv("XDG_CONFIG_HOME")) {
    hadConfig_ = true;
    oldConfig_ = config;
  }
  setenv("XDG_CONFIG_HOME", (path_ + "/config").c_str(), 1);
}

TempFolder::~TempFolder() {
  std::error_code error;
  // The error_code overloads keep the destructor from throwing; failures are ignored.
  fs::current_path(oldFolder_, error);
  if (hadConfig_) {
    setenv("XDG_CONFIG_HOME", oldConfig_.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
  fs::remove_all(path_, error);
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(File(name), std::ios::binary);
  out << bytes;
}

std::string TempFolder::Read(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

bool TempFolder::Exists(const std::string& name) const {
  return fs::exists(File(name));
}

std::string TempFolder::Listing() const {
  std::vector<std::string> names;
  // Only top-level entries are listed, sorted because directory order is unspecified, then joined
  // with single spaces, e.g. "a b".
  for (const auto& entry : fs::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::string listing;
  for (const std::string& name : names) listing += (listing.empty() ? "" : " ") + name;
  return listing;
}
