/*
 * Reads the primary screen's size at each call, falling back to 640 x 480 when there is none.
 */
#include "platform/gdi/ScreenSize.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QSize PrimaryScreenSize() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize(640, 480);
}

}  // namespace

int ScreenWidth() {
  return PrimaryScreenSize().width();
}

int ScreenHeight() {
  return PrimaryScreenSize().height();
}
