/*
 * Derives the names read out for controls, drawn buttons and number-setting scroll bars from texts
 * the program already holds: control titles, menu strings and the static texts placed around a
 * scroll bar in its dialog. Readable cleans each such text before it is returned. StaticBefore
 * walks the dialog's control list backward from the bar, so the nearest earlier static that passes
 * the test wins.
 */
#include "platform/access/AccessNames.h"

#include <algorithm>

#include "platform/dialog/TButton.h"
#include "platform/dialog/TDialog.h"
#include "platform/dialog/TScrollBar.h"
#include "platform/dialog/TStatic.h"
#include "platform/menu/MenuApi.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowPeer.h"

namespace {

// "&Datei" is read "Datei", "A && B" is "A & B"; a menu's key after a tab and the dots of a
// command that asks more are not read.
QString Readable(const std::string& text) {
  QString readable;
  const QString source = QString::fromUtf8(text).section(QLatin1Char('\t'), 0, 0);
  for (qsizetype i = 0; i < source.size(); ++i) {
    // An ampersand is dropped and the following character is kept, so "&&" yields one "&"; a lone
    // "&" at the very end is kept.
    if (source[i] == QLatin1Char('&') && i + 1 < source.size()) ++i;
    readable += source[i];
  }
  if (readable.endsWith(QStringLiteral("..."))) readable.chop(3);
  if (readable.endsWith(QChar(0x2026))) readable.chop(1);
  return readable.simplified();
}

bool SameRow(const TControl& a, const TControl& b) {
  // The vertical extents overlap. A control at Y 10 with height 12 and one at Y 20 with height 8
  // share a row, since 10 < 28 and 20 < 22.
  return a.Attr.Y < b.Attr.Y + b.Attr.H && b.Attr.Y < a.Attr.Y + a.Attr.H;
}

bool HasDigit(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The static texts before the bar in the dialog, nearest first, that match.
template <typename Match>
const TStatic* StaticBefore(const TScrollBar& bar, Match match) {
  const TDialog* dialog = bar.Dialog();
  if (!dialog) return nullptr;
  const auto& controls = dialog->Controls();
  auto at = std::find(controls.begin(), controls.end(), &bar);
  while (at != controls.begin()) {
    --at;
    const auto* label = dynamic_cast<const TStatic*>(*at);
    if (label && !label->Title.empty() && match(*label)) return label;
  }
  return nullptr;
}

}  // namespace

namespace AccessNames {

QString OfControl(const TControl& control) {
  // Any titled control, and every untitled control that is not a button, is named by its title;
  // only untitled buttons fall back to names chosen by identifier.
  if (!control.Title.empty() || !dynamic_cast<const TButton*>(&control)) {
    return Readable(control.Title);
  }
  switch (control.Attr.Id) {
    case IDOK:
      return QStringLiteral("OK");
    case IDCANCEL:
      return QStringLiteral("Abbrechen");
    case IDHELP:
      return QStringLiteral("Hilfe");
    default:
      return QString();
  }
}

QString OfCommand(TWindow* window, UINT command) {
  // Climbs to the first ancestor that has a frame, or to the root when none has one; that window's
  // menu supplies the text.
  while (window && window->Parent && !(window->GetPeer() && window->GetPeer()->Frame())) {
    window = window->Parent;
  }
  HMENU menu = window ? GetMenu(window->HWindow) : 0;
  char text[128] = "";
  if (!menu || GetMenuString(menu, command, text, sizeof text, MF_BYCOMMAND) <= 0) return QString();
  return Readable(text);
}

QString OfScrollBar(const TScrollBar& bar) {
  const TStatic* label =
      StaticBefore(bar, [&](const TStatic& s) { return SameRow(s, bar) && !HasDigit(s.Title); });
  if (!label) {
    label =
        StaticBefore(bar, [](const TStatic& s) { return (s.ControlStyle() & 0x0F) == SS_CENTER; });
  }
  return label ? Readable(label->Title) : QString();
}

QString ValueTextOf(const TScrollBar& bar) {
  const TStatic* value =
      StaticBefore(bar, [&](const TStatic& s) { return SameRow(s, bar) && HasDigit(s.Title); });
  return value ? Readable(value->Title) : QString();
}

}  // namespace AccessNames
