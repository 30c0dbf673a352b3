#pragma once

#include <QString>
#include <string>

#include "platform/kernel/WinTypes.h"

class TControl;
class TScrollBar;
class TWindow;

// The names assistive technology gives the controls and drawn buttons.
namespace AccessNames {

// A control's text without its mnemonic marks; the picture buttons OK, Abbrechen and Hilfe,
// whose texts are in their pictures, by their identifiers.
QString OfControl(const TControl& control);
// A command's text in the menu of the top-level window that holds window.
QString OfCommand(TWindow* window, UINT command);
// A scroll bar that sets a number: the static text beside it, else the heading of its group;
// the number as the text beside it shows it (the static on its row with a digit).
QString OfScrollBar(const TScrollBar& bar);
QString ValueTextOf(const TScrollBar& bar);

}  // namespace AccessNames
