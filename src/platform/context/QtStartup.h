#pragma once

// What the Qt application needs around its making: X rather than Wayland where a Wayland
// session has XWayland, a whole-number scale, so that the program's pixels stay crisp on a
// high-density screen, and Qt's own texts in German.
class QtStartup {
 public:
  // Before the application object exists.
  static void BeforeApplication();
  // Right after it was made.
  static void AfterApplication();
};
