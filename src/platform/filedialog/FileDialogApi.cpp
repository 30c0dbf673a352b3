#include "platform/filedialog/FileDialogApi.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Platform.h"
#include "platform/core/PlatformCore.h"
#include "platform/dialog/MessageBoxApi.h"
#include "platform/filedialog/FileDialogRequest.h"
#include "platform/filedialog/GermanFileColumns.h"
#include "platform/window/TWindow.h"
#include "platform/window/WindowPeer.h"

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

// The file types as Qt's "Description (pattern)" list; Qt reads the patterns from the last
// parentheses, so a description that does not end in its pattern gets it added.
QStringList FilterList(const std::vector<std::pair<std::string, std::string>>& types) {
  QStringList filters;
  for (const auto& [description, pattern] : types) {
    QString text = QString::fromStdString(description);
    const QString named = "(" + QString::fromStdString(pattern) + ")";
    if (!text.endsWith(named)) text += " " + named;
    filters << text;
  }
  return filters;
}

QWidget* OwnerWidget(PlatformCore& core, HWND owner) {
  TWindow* window = core.Find(owner);
  if (!window || !window->GetPeer()) return nullptr;
  QWidget* widget = window->GetPeer()->TopWidget()->window();
  return widget->isVisible() ? widget : nullptr;
}

bool Replaceable(const FileDialogRequest& request, const std::string& path) {
  const std::string text = "Die Datei „" + path + "“ gibt es schon.\nWollen Sie sie ersetzen?";
  return MessageBox(request.Owner, text.c_str(), request.Title.c_str(),
                    MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

// The desktop's dialog with German labels; empty when the user cancels.
std::optional<std::string> AskUser(PlatformCore& core, FileDialogRequest& request,
                                   const char* filter, bool confirmOverwrite) {
  // Qt's German texts for the columns and places come from the program's start; the labels
  // below are set in any case.
  QFileDialog dialog(OwnerWidget(core, request.Owner), QString::fromUtf8(request.Title));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Qt's own dialog, so that its labels are ours; the question before replacing is ours too.
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setLabelText(QFileDialog::LookIn, "Suchen in:");
  dialog.setLabelText(QFileDialog::FileName, "Dateiname:");
  dialog.setLabelText(QFileDialog::FileType, "Dateityp:");
  dialog.setLabelText(QFileDialog::Accept, "Speichern");
  dialog.setLabelText(QFileDialog::Reject, "Abbrechen");
  dialog.setProxyModel(new GermanFileColumns(&dialog));
  const QStringList filters = FilterList(FileTypes(filter));
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    if (request.FileType >= 1 && request.FileType <= static_cast<DWORD>(filters.size())) {
      dialog.selectNameFilter(filters[static_cast<qsizetype>(request.FileType - 1)]);
    }
  }
  if (!request.DefaultExtension.empty())
    dialog.setDefaultSuffix(QString::fromUtf8(request.DefaultExtension));
  dialog.selectFile(QString::fromUtf8(request.FileName));
  std::optional<std::string> chosen;
  while (!chosen && dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    const std::string path = dialog.selectedFiles().front().toStdString();
    if (!confirmOverwrite || !QFileInfo::exists(QString::fromStdString(path)) ||
        Replaceable(request, path)) {
      chosen = path;
    }
  }
  const qsizetype type = filters.indexOf(dialog.selectedNameFilter());
  if (type >= 0) request.FileType = static_cast<DWORD>(type + 1);
  return chosen;
}

}  // namespace

BOOL GetSaveFileName(OPENFILENAME* request) {
  if (!request || !request->lpstrFile || request->nMaxFile == 0) return FALSE;
  PlatformCore& core = Platform::Current().Core();
  FileDialogRequest asked;
  asked.Owner = request->hwndOwner;
  asked.Title = request->lpstrTitle ? request->lpstrTitle : "";
  asked.FileName = request->lpstrFile;
  asked.DefaultExtension = request->lpstrDefExt ? request->lpstrDefExt : "";
  for (const auto& type : FileTypes(request->lpstrFilter)) asked.FileTypes.push_back(type.first);
  asked.FileType = request->nFilterIndex == 0 ? 1 : request->nFilterIndex;
  core.LogFileDialog(asked);
  std::optional<std::string> path;
  if (core.ScriptedUser()) {
    // Nobody sits at a test: the test answers, or the dialog counts as cancelled.
    if (core.FileDialogResponder()) path = core.FileDialogResponder()(asked);
  } else {
    path = AskUser(core, asked, request->lpstrFilter, request->Flags & OFN_OVERWRITEPROMPT);
  }
  if (!path || path->empty() || path->size() >= request->nMaxFile) return FALSE;
  std::memcpy(request->lpstrFile, path->c_str(), path->size() + 1);
  request->nFilterIndex = asked.FileType;
  return TRUE;
}
