#pragma once

#include "platform/window/TApplication.h"

// The application object: it makes the main window.
class TMainApp : public TApplication {
 public:
  using TApplication::TApplication;
  void InitMainWindow() override;
};
