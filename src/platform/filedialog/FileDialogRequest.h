#pragma once

#include <string>
#include <vector>

#include "platform/kernel/WinTypes.h"

// What a file dialog was asked to show; tests read these back and answer them.
struct FileDialogRequest {
  HWND Owner = 0;
  std::string Title;
  // The suggested file name (or path) the dialog opens with.
  std::string FileName;
  std::string DefaultExtension;
  // The file types' descriptions and patterns, and the one chosen (from 1; in: the one shown
  // first).
  std::vector<std::string> FileTypes;
  std::vector<std::string> Patterns;
  DWORD FileType = 1;
  // Ask before an existing file is replaced.
  bool ConfirmOverwrite = false;
};
