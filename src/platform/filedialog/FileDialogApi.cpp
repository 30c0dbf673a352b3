#include "platform/filedialog/FileDialogApi.h"

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/filedialog/FileDialogRequest.h"
#include "platform/filedialog/FileDialogScript.h"
#include "platform/kernel/ServiceSlot.h"

namespace {

// The descriptions and patterns of "Description\0pattern\0...\0".
std::vector<std::pair<std::string, std::string>> FileTypes(const char* filter) {
  std::vector<std::pair<std::string, std::string>> types;
  while (filter && *filter) {
    const char* pattern = filter + std::strlen(filter) + 1;
    if (!*pattern) break;
    types.emplace_back(filter, pattern);
    filter = pattern + std::strlen(pattern) + 1;
  }
  return types;
}

}  // namespace

BOOL GetSaveFileName(OPENFILENAME* request) {
  if (!request || !request->lpstrFile || request->nMaxFile == 0) return FALSE;
  FileDialogScript& script = ServiceSlot<FileDialogScript>::Get();
  FileDialogRequest asked;
  asked.Owner = request->hwndOwner;
  asked.Title = request->lpstrTitle ? request->lpstrTitle : "";
  asked.FileName = request->lpstrFile;
  asked.DefaultExtension = request->lpstrDefExt ? request->lpstrDefExt : "";
  for (const auto& [description, pattern] : FileTypes(request->lpstrFilter)) {
    asked.FileTypes.push_back(description);
    asked.Patterns.push_back(pattern);
  }
  asked.FileType = request->nFilterIndex == 0 ? 1 : request->nFilterIndex;
  asked.ConfirmOverwrite = (request->Flags & OFN_OVERWRITEPROMPT) != 0;
  script.Record(asked);
  // The user through the desktop's dialog, or a test; with nobody to answer, it is cancelled.
  std::optional<std::string> path;
  if (script.GetResponder()) path = script.GetResponder()(asked);
  if (!path || path->empty() || path->size() >= request->nMaxFile) return FALSE;
  std::memcpy(request->lpstrFile, path->c_str(), path->size() + 1);
  request->nFilterIndex = asked.FileType;
  return TRUE;
}
