#include "platform/filedialog/SaveDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "platform/dialog/MessageBoxApi.h"
#include "platform/filedialog/GermanFileColumns.h"
#include "platform/kernel/WinConstants.h"
#include "platform/translate/ShownText.h"
#include "platform/window/TWindow.h"
#include "platform/window/WindowPeer.h"

namespace {

// The file types as Qt's "Description (pattern)" list; Qt reads the patterns from the last
// parentheses, so a description that does not end in its pattern gets it added.
QStringList FilterList(const FileDialogRequest& request) {
  QStringList filters;
  for (size_t i = 0; i < request.FileTypes.size() && i < request.Patterns.size(); ++i) {
    QString text = ShownText(request.FileTypes[i]);
    const QString named = "(" + QString::fromStdString(request.Patterns[i]) + ")";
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

}  // namespace

std::optional<std::string> AskUserToSave(FileDialogRequest& request) {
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
  const QStringList filters = FilterList(request);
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
    if (!request.ConfirmOverwrite || !QFileInfo::exists(QString::fromStdString(path)) ||
        Replaceable(request, path)) {
      chosen = path;
    }
  }
  const qsizetype type = filters.indexOf(dialog.selectedNameFilter());
  if (type >= 0) request.FileType = static_cast<DWORD>(type + 1);
  return chosen;
}
