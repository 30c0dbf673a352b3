/*
 * Builds the ordered list of folders a help file is searched in and resolves a name against it;
 * the first existing regular file wins. FindShown tries an English variant first while the program
 * translates, then falls back to the given name.
 */
#include "platform/help/HelpLocator.h"

#include <filesystem>

#include "platform/translate/TranslateApi.h"

#ifndef ZELLWART_HELP_DIR
#define ZELLWART_HELP_DIR "/usr/local/share/zellwart"
#endif
#ifndef ZELLWART_HELP_FROM_BINARY
#define ZELLWART_HELP_FROM_BINARY "../share/zellwart"
#endif

namespace fs = std::filesystem;

std::vector<std::string> HelpLocator::Folders() {
  std::vector<std::string> folders;
  std::error_code error;
  const fs::path current = fs::current_path(error);
  if (!error) folders.push_back(current.string());
  // Reading the /proc link gives the executable's own path. When it fails, the error stays set, so
  // both folders derived from it are skipped.
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  // An installed program finds its data folder from its own folder, wherever it was installed.
  if (!error) {
    folders.push_back(
        (executable.parent_path() / ZELLWART_HELP_FROM_BINARY).lexically_normal().string());
  }
  // The configured folder is always listed, even when neither the current folder nor the
  // executable could be read.
  folders.push_back(ZELLWART_HELP_DIR);
  if (!error) folders.push_back(executable.parent_path().string());
  return folders;
}

std::optional<std::string> HelpLocator::Find(const std::string& fileName) {
  if (fileName.empty()) return std::nullopt;
  std::error_code error;
  // A name holding a slash is checked only as given and is never joined with the folders.
  if (fileName.find('/') != std::string::npos) {
    if (fs::is_regular_file(fileName, error)) return fileName;
    return std::nullopt;
  }
  for (const std::string& folder : Folders()) {
    const fs::path candidate = fs::path(folder) / fileName;
    if (fs::is_regular_file(candidate, error)) return candidate.string();
  }
  return std::nullopt;
}

std::optional<std::string> HelpLocator::FindShown(const std::string& fileName) {
  if (Translating()) {
    const size_t dot = fileName.rfind('.');
    const size_t slash = fileName.rfind('/');
    // The dot counts as an extension only if it comes after the last slash: "help/zellwart.hlp"
    // becomes "help/zellwart_en.hlp", while "v1.0/help" becomes "v1.0/help_en".
    const bool named = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string english =
        named ? fileName.substr(0, dot) + "_en" + fileName.substr(dot) : fileName + "_en";
    if (std::optional<std::string> found = Find(english)) return found;
  }
  return Find(fileName);
}
