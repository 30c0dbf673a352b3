#pragma once

#include "platform/dialog/TDialog.h"

class TStatic;

// The information dialog: the program's icon and name, what it does, and its version. OK and
// Esc close it.
class TAboutDialog : public TDialog {
 public:
  TAboutDialog(TWindow* parent, const char* name);
  ~TAboutDialog() override;

  void SetupWindow() override;

  TStatic* NameText;
  TStatic* PurposeText;
  TStatic* VersionText;
};
