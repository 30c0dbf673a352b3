#include "platform/filedialog/FileDialogApi.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialog/MessageBoxApi.h"
#include "platform/filedialog/FileDialogRequest.h"
#include "platform/filedialog/FileDialogScript.h"
#include "platform/filedialog/GermanFileColumns.h"
#include "platform/kernel/Kernel.h"
#include "platform/kernel/ServiceSlot.h"
#include "platform/translate/ShownText.h"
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
    QString text = ShownText(description);
    const QString named = "(" + QString::fromStdString(pattern) + ")";
    if (!text.endsWith(named)) text += " " + named;
    filters << text;
  }
  return filters;
}

QWidget* OwnerWidget(HWND owner) {
  TWindow* window = TWindow::FromHandle(owner);
  if (!window || !window->GetPeer()) return nullptr;
  QWidget* widget = window->GetPeer()->TopWidget()->window();
  return widget->isVisible() ? widget : nullptr;
}

bool Replaceable(const FileDialogRequest& request, const std::string& path) {
  const std::string text = "Die Datei „" + path + "“ gibt es schon.\nWollen Sie sie ersetzen?";
  return MessageBox(request.Owner, text.c_str(), request.Title.c_str(),
                    MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

// The desktop's dialog with the program's labels; empty when the user cancels.
std::optional<std::string> AskUser(FileDialogRequest& request, const char* filter,
                                   bool confirmOverwrite) {
  // Qt's German texts for the columns and places come from the program's start; the labels
  // below are set in any case.
  QFileDialog dialog(OwnerWidget(request.Owner), ShownText(request.Title));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Qt's own dialog, so that its labels are ours; the question before replacing is ours too.
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setLabelText(QFileDialog::LookIn, ShownText("Suchen in:"));
  dialog.setLabelText(QFileDialog::FileName, ShownText("Dateiname:"));
  dialog.setLabelText(QFileDialog::FileType, ShownText("Dateityp:"));
  dialog.setLabelText(QFileDialog::Accept, ShownText("Speichern"));
  dialog.setLabelText(QFileDialog::Reject, ShownText("Abbrechen"));
  // In English Qt's own columns speak the language already.
  if (!Translating()) dialog.setProxyModel(new GermanFileColumns(&dialog));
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
  FileDialogScript& script = ServiceSlot<FileDialogScript>::Get();
  FileDialogRequest asked;
  asked.Owner = request->hwndOwner;
  asked.Title = request->lpstrTitle ? request->lpstrTitle : "";
  asked.FileName = request->lpstrFile;
  asked.DefaultExtension = request->lpstrDefExt ? request->lpstrDefExt : "";
  for (const auto& type : FileTypes(request->lpstrFilter)) asked.FileTypes.push_back(type.first);
  asked.FileType = request->nFilterIndex == 0 ? 1 : request->nFilterIndex;
  script.Record(asked);
  std::optional<std::string> path;
  if (Kernel::Current().ScriptedUser()) {
    // Nobody sits at a test: the test answers, or the dialog counts as cancelled.
    if (script.GetResponder()) path = script.GetResponder()(asked);
  } else {
    path = AskUser(asked, request->lpstrFilter, request->Flags & OFN_OVERWRITEPROMPT);
  }
  if (!path || path->empty() || path->size() >= request->nMaxFile) return FALSE;
  std::memcpy(request->lpstrFile, path->c_str(), path->size() + 1);
  request->nFilterIndex = asked.FileType;
  return TRUE;
}
