#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

namespace korvel {

bool InstallQtTranslation() {
  // The application owns the translator, so that it lasts as long as the texts.
  auto* translator = new QTranslator(QCoreApplication::instance());
  for (const QString& folder : {QStringLiteral(":/translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)})
    if (translator->load(QStringLiteral("qtbase_ru"), folder)) return QCoreApplication::installTranslator(translator);
  delete translator;
  return false;
}

}  // namespace korvel
