// The lightest Qt Widgets program with a window like ours: a main window with a menu bar. The
// start-up and memory figures of Zellwart are measured against it in the same run.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Minimal");
  QMenu* menu = window.menuBar()->addMenu("&Datei");
  menu->addAction("&Beenden", &app, &QApplication::quit);
  window.resize(325, 200);
  window.show();
  return app.exec();
}
