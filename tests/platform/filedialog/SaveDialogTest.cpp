// The desktop's save dialog as the program shows it on a real desk, handed in as the file
// dialogs' answer: the path chosen in it comes back, an existing file only after the question.

#include "platform/filedialog/SaveDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <fstream>
#include <string>

#include "platform/context/Platform.h"
#include "platform/filedialog/FileDialogApi.h"
#include "platform/kernel/WinConstants.h"
#include "support/TempFolder.h"

namespace {

// Chooses path in the save dialog as soon as it shows (or cancels it for an empty path).
void ChooseWhenShown(const std::string& path) {
  QTimer::singleShot(0, [path] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return ChooseWhenShown(path);
    if (path.empty()) return dialog->reject();
    dialog->selectFile(QString::fromStdString(path));
    // As the button "Speichern" does.
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

TEST(SaveDialogTest, ThePathChosenComesBackAndAnExistingFileOnlyAfterTheQuestion) {
  TempFolder folder;
  Platform platform{{.manualClock = true, .startSeconds = 1797422400, .scriptedUser = true}};
  platform.SetFileDialogResponder(AskUserToSave);
  int asked = 0;
  int answer = IDNO;
  platform.SetMessageBoxResponder([&](const MessageBoxRequest&) {
    ++asked;
    // Refused, the dialog stays for another choice: the user cancels then.
    if (answer == IDNO) ChooseWhenShown("");
    return answer;
  });
  std::ofstream(folder.File("runs.csv")) << "alt";
  const struct {
    const char* what;
    std::string chosen;
    int answer;
    BOOL done;
    std::string path;
    int questions;
  } cases[] = {
      {"a new file", folder.File("frisch.csv"), IDYES, TRUE, folder.File("frisch.csv"), 0},
      {"an existing file, replaced", folder.File("runs.csv"), IDYES, TRUE, folder.File("runs.csv"),
       1},
      {"an existing file, kept", folder.File("runs.csv"), IDNO, FALSE, "", 1},
      {"cancelled", "", IDYES, FALSE, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    char file[4096] = "runs.csv";
    OPENFILENAME request;
    request.lpstrFilter = "CSV-Dateien (*.csv)\0*.csv\0";
    request.lpstrFile = file;
    request.nMaxFile = sizeof file;
    request.lpstrTitle = "Exportieren";
    request.lpstrDefExt = "csv";
    request.Flags = OFN_OVERWRITEPROMPT;
    asked = 0;
    answer = c.answer;
    ChooseWhenShown(c.chosen);
    EXPECT_EQ(GetSaveFileName(&request), c.done);
    if (c.done) {
      EXPECT_EQ(std::string(file), c.path);
    }
    EXPECT_EQ(asked, c.questions);
  }
}

}  // namespace
