#pragma once

#include <QAccessibleWidget>
#include <QHash>

#include "platform/access/ReadableText.h"

class TWindow;

// A window the platform or the program draws itself, on its client view: a dialog control (push
// button, check box, radio button, static text) with its role, name, state and actions, or a
// child window (the toolbar with its buttons, the status bar, a drawing) with what it draws as
// its text.
class ControlAccessible : public QAccessibleWidget, public ReadableText {
 public:
  explicit ControlAccessible(QWidget* view);
  ~ControlAccessible() override;

  QAccessible::Role role() const override;
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QAccessibleInterface* parent() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  void* interface_cast(QAccessible::InterfaceType t) override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

  using ReadableText::text;

 protected:
  QString Content() const override;

 private:
  TWindow* Window() const;
  bool IsTextual() const;

  mutable QHash<int, QAccessible::Id> buttons_;
};
