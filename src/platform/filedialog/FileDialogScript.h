#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/filedialog/FileDialogRequest.h"

// The file dialogs of the platform context: what was asked, and who answers: the user through
// the desktop's dialog (AskUserToSave, set by the context for a real desk) or a test (a path, or
// nothing for Cancel; the answer may choose another file type in the request). With nobody to
// answer, the dialog counts as cancelled.
class FileDialogScript {
 public:
  using Responder = std::function<std::optional<std::string>(FileDialogRequest&)>;

  const std::vector<FileDialogRequest>& Log() const { return log_; }
  void Record(const FileDialogRequest& request) { log_.push_back(request); }
  const Responder& GetResponder() const { return responder_; }
  void SetResponder(Responder responder) { responder_ = std::move(responder); }

 private:
  std::vector<FileDialogRequest> log_;
  Responder responder_;
};
