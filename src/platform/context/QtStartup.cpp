#include "platform/context/QtStartup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0];
}

}  // namespace

void QtStartup::BeforeApplication() {
  // In a Wayland session with XWayland the program is an X client unless asked otherwise
  // (QT_QPA_PLATFORM=wayland): only there can the clock window keep its place at the top left
  // and stay above the other windows; a Wayland compositor lets a client do neither.
  const char* session = std::getenv("XDG_SESSION_TYPE");
  const bool wayland = Set("WAYLAND_DISPLAY") || (session && std::string(session) == "wayland");
  if (!Set("QT_QPA_PLATFORM") && wayland && Set("DISPLAY")) setenv("QT_QPA_PLATFORM", "xcb", 1);
  // Surfaces are shown scaled by whole factors only; 1.25 becomes 1 and 1.5 becomes 2.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  if (const char* asked = std::getenv("QT_SCALE_FACTOR"); asked && asked[0]) {
    const double factor = std::atof(asked);
    if (factor > 0) {
      const std::string whole = std::to_string(std::max(1L, std::lround(factor)));
      setenv("QT_SCALE_FACTOR", whole.c_str(), 1);
    }
  }
}

void QtStartup::AfterApplication() {
  // Qt's own menus and dialogs speak the program's language.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QLocale(QLocale::German), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}
