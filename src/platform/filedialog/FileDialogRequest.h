#pragma once

#include <string>

#include "platform/core/WinTypes.h"

// What a file dialog was asked to show; tests read these back and answer them.
struct FileDialogRequest {
  HWND Owner = 0;
  std::string Title;
  // The suggested file name (or path) the dialog opens with.
  std::string FileName;
  std::string DefaultExtension;
};
