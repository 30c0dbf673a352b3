#include "platform/context/QtStartup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <cmath>
#include <cstdlib>
#include <string>

void QtStartup::BeforeApplication() {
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
