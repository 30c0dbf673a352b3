#pragma once

#include "platform/core/WinTypes.h"

// Replace an existing file only after asking the user.
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;

// The request and the answer of a file dialog. lpstrFile holds the suggested name on the way in
// and the chosen path (UTF-8) on the way out. lpstrFilter lists pairs of a description and a
// pattern ("CSV-Dateien (*.csv)\0*.csv\0"), ended by an empty description.
struct OPENFILENAME {
  HWND hwndOwner = 0;
  const char* lpstrFilter = nullptr;
  char* lpstrFile = nullptr;
  DWORD nMaxFile = 0;
  const char* lpstrTitle = nullptr;
  // Added to a chosen name without an extension ("csv", without the dot).
  const char* lpstrDefExt = nullptr;
  DWORD Flags = 0;
  // The file type of lpstrFilter, counted from 1: the one shown first on the way in (0 for the
  // first), the one the user chose on the way out.
  DWORD nFilterIndex = 0;
};

// Shows the modal save dialog. TRUE with the chosen path in lpstrFile; FALSE when the user
// cancels or the path does not fit into nMaxFile bytes.
BOOL GetSaveFileName(OPENFILENAME* request);
