#include "platform/context/QtStartup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void QtStartup::BeforeApplication() {
  // The desktop's text scale is followed as it is, fractions included (Xft.dpi 120, or
  // QT_SCALE_FACTOR 1.25, makes every window 1.25 times as large); the client views keep their
  // pictures crisp at any factor.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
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
