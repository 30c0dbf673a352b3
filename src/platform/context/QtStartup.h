#pragma once

// What the Qt application needs around its making: the desktop's scale as it is (fractions
// too), and Qt's own texts in German.
class QtStartup {
 public:
  // Before the application object exists.
  static void BeforeApplication();
  // Right after it was made.
  static void AfterApplication();
};
