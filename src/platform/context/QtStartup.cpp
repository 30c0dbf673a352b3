#include "platform/context/QtStartup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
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
  // The desktop's text scale is followed as it is, fractions included (Xft.dpi 120, or
  // QT_SCALE_FACTOR 1.25, makes every window 1.25 times as large); the client views keep their
  // pictures crisp at any factor.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void QtStartup::FollowLanguage(Language language) {
  // Qt's German translation, loaded once; English is Qt's own language.
  static QPointer<QTranslator> german;
  if (language == Language::German) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (!german) {
      auto* translator = new QTranslator(QCoreApplication::instance());
      if (translator->load(QLocale(QLocale::German), "qtbase", "_",
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        german = translator;
      } else {
        delete translator;
      }
    }
    if (german) {
      QCoreApplication::removeTranslator(german);  // installed once, not once per context
      QCoreApplication::installTranslator(german);
    }
    return;
  }
  const QLocale system = QLocale::system();
  QLocale::setDefault(system.language() == QLocale::English ? system : QLocale(QLocale::English));
  if (german) QCoreApplication::removeTranslator(german);
}
