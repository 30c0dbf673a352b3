#pragma once

#include <memory>

#include "platform/dialog/TDialog.h"

class TStatic;

// The information dialog: the program's icon and name, what it does, and its version. OK and
// Esc close it.
class TAboutDialog : public TDialog {
 public:
  TAboutDialog(TWindow* parent, const char* name);
  ~TAboutDialog() override;

  void SetupWindow() override;

  std::unique_ptr<TStatic> NameText;
  std::unique_ptr<TStatic> PurposeText;
  std::unique_ptr<TStatic> VersionText;
};
