/*
 * Declares the accessible form of a toolbar button that has no widget of its own: it answers for a
 * bar and an index, has no children and offers one action.
 */
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>

// One button of a toolbar the program draws: its name is its command's text in the window's
// menu, pressing it clicks it.
class ToolButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  ToolButtonAccessible(QWidget* bar, int index);

  bool isValid() const override;
  // No QObject stands behind the button; the bar is reached through parent().
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::PushButton; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // QPointer turns null when the bar widget is destroyed, and the methods check for that before
  // use.
  QPointer<QWidget> bar_;
  int index_;
};
