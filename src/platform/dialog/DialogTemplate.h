#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

// A dialog template of the resource script, as written there: positions and sizes in dialog
// units. The kinds of control the layer knows are named by their class ("PictureButton",
// "Shade", "RadioButton", "CheckBox", "BUTTON", "STATIC", "LISTBOX", "SCROLLBAR").
struct DialogTemplate {
  struct Item {
    std::string className;
    std::string text;
    int id = -1;
    DWORD style = 0;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
  };

  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  DWORD style = 0;
  std::string className;
  std::string caption;
  // No FONT line: the system font.
  int fontSize = 0;
  std::string fontFace;
  std::vector<Item> items;

  // The template of that name in the program's resource script.
  static std::optional<DialogTemplate> Find(const std::string& name);
  // Parses a "NAME DIALOG x, y, w, h ... BEGIN ... END" script text (for tests).
  static std::optional<DialogTemplate> Parse(const std::string& script, const std::string& name);

  // Leaves out the rows from top to top + height: the items inside the band are hidden, those
  // below it move up, and the dialog and the items that reach across the band shrink.
  void LeaveOutBand(int top, int height);
};
