#pragma once

#include <functional>
#include <vector>

#include "platform/shell/ShellRequest.h"

// The requests to the desktop's handler kept by the platform context, and a test's answer for a
// scripted user: ShellExecute's result (above 32 when the desktop took the file; 33 unless set).
class ShellScript {
 public:
  using Responder = std::function<int(const ShellRequest&)>;

  const std::vector<ShellRequest>& Log() const { return log_; }
  void Record(const ShellRequest& request) { log_.push_back(request); }
  const Responder& GetResponder() const { return responder_; }
  void SetResponder(Responder responder) { responder_ = std::move(responder); }

 private:
  std::vector<ShellRequest> log_;
  Responder responder_;
};
