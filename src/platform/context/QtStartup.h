#pragma once

#include "platform/translate/Language.h"

// What the Qt application needs around its making: X rather than Wayland where a Wayland
// session has XWayland, the desktop's scale as it is (fractions too), and Qt's own texts in the
// language the program speaks.
class QtStartup {
 public:
  // Before the application object exists.
  static void BeforeApplication();
  // Once it exists, for each platform context: Qt's locale and texts in the language.
  static void FollowLanguage(Language language);
};
