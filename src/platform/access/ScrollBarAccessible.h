#pragma once

#include <QAccessibleWidget>

class TScrollBar;

// A scroll bar that sets a number (the dialogs' minutes and watts) as a spin button: named by
// the text beside it, with its position as value and its range; a screen reader sets the value
// as dragging the thumb would, with the same notifications to the dialog.
class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit ScrollBarAccessible(QWidget* bar);

  QAccessible::Role role() const override { return QAccessible::SpinBox; }
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QAccessibleInterface* parent() const override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

  // The bar's control, when widget is the Qt bar of one.
  static TScrollBar* ControlOf(const QObject* widget);

 private:
  TScrollBar* Control() const { return ControlOf(object()); }
};
