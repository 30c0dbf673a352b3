#include "platform/context/QtStartup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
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
