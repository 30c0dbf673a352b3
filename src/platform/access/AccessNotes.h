#pragma once

#include <QObject>
#include <QRect>
#include <vector>

#include "platform/kernel/WinTypes.h"

class QWidget;

// What the program told about a window it draws (see AccessApi.h), kept beside the widget that
// shows the window and gone with it.
class AccessNotes : public QObject {
  Q_OBJECT

 public:
  struct Button {
    QRect rect;
    UINT command = 0;
    bool enabled = true;
  };

  // The notes of a window's widget; made on first use when make is true, else null.
  static AccessNotes* Of(QWidget* view, bool make);

  int role = 0;
  std::vector<Button> buttons;

 private:
  explicit AccessNotes(QWidget* view);
};
