// Program code that reaches for Qt. It must not compile: see CMakeLists.txt beside it.
#include <QWidget>

int ProgramWidgetCount() {
  return QWidget().children().size();
}
