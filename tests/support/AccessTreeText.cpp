/*
 * Renders a Qt accessibility tree as indented text, one line per node. Each line holds a role
 * name, the quoted Name, any checked, focused, default or disabled flags, and for nodes with a
 * value interface the value and its range. Children follow two spaces deeper, and lists show only
 * their first three.
 */
#include "support/AccessTreeText.h"

#include <QAccessible>
#include <map>

namespace {

std::string RoleName(QAccessible::Role role) {
  static const std::map<QAccessible::Role, std::string> kNames = {
      {QAccessible::Window, "frame"},         {QAccessible::Dialog, "dialog"},
      {QAccessible::PushButton, "button"},    {QAccessible::CheckBox, "check box"},
      {QAccessible::RadioButton, "radio"},    {QAccessible::StaticText, "label"},
      {QAccessible::SpinBox, "spin button"},  {QAccessible::List, "list"},
      {QAccessible::ListItem, "item"},        {QAccessible::ToolBar, "tool bar"},
      {QAccessible::StatusBar, "status bar"}, {QAccessible::MenuBar, "menu bar"},
      {QAccessible::MenuItem, "menu item"},   {QAccessible::Graphic, "image"},
      {QAccessible::Client, "filler"},        {QAccessible::AlertMessage, "alert"},
  };
  auto found = kNames.find(role);
  // Roles missing from the map print as "role" followed by their number, so they still show up
  // distinctly.
  return found != kNames.end() ? found->second : "role" + std::to_string(role);
}

}  // namespace

std::string AccessTreeText(QAccessibleInterface* node, int depth) {
  if (!node) return "";
  // Indentation is two spaces per level, so depth 2 gives four spaces.
  std::string line(static_cast<size_t>(depth) * 2, ' ');
  line += RoleName(node->role()) + " \"" + node->text(QAccessible::Name).toStdString() + "\"";
  const QAccessible::State s = node->state();
  if (s.checked) line += " checked";
  if (s.focused) line += " focused";
  if (s.defaultButton) line += " default";
  if (s.disabled) line += " disabled";
  // For example, a spin box at 5 with range 1 to 10 adds " =5 (1..10)".
  if (QAccessibleValueInterface* value = node->valueInterface()) {
    line += " =" + value->currentValue().toString().toStdString() + " (" +
            value->minimumValue().toString().toStdString() + ".." +
            value->maximumValue().toString().toStdString() + ")";
  }
  line += "\n";
  // A list's lines are many; the first few say enough.
  const int shown =
      node->role() == QAccessible::List ? std::min(node->childCount(), 3) : node->childCount();
  for (int i = 0; i < shown; ++i) line += AccessTreeText(node->child(i), depth + 1);
  return line;
}

std::string AccessTreeText(QObject* object) {
  // A null interface gives empty text, through the check at the start of the overload.
  return AccessTreeText(QAccessible::queryAccessibleInterface(object));
}
