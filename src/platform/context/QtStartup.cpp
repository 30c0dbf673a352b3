#include "platform/context/QtStartup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

void QtStartup::BeforeApplication() {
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
