#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include "text/edition.h"

namespace korvel {

bool InstallQtTranslation() {
  if (CurrentEdition() != Edition::Russian) return false;
  // The application owns the translator, so that it lasts as long as the texts.
  auto* translator = new QTranslator(QCoreApplication::instance());
  for (const QString& folder : {QStringLiteral(":/translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)})
    if (translator->load(QStringLiteral("qtbase_ru"), folder)) return QCoreApplication::installTranslator(translator);
  delete translator;
  return false;
}

QList<QTranslator*> InstallProgramTranslations() {
  QList<QTranslator*> installed;
  if (CurrentEdition() != Edition::English) return installed;
  const QDir folder(QStringLiteral(":/translations/en"));
  for (const QString& name : folder.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(folder.filePath(name)) && QCoreApplication::installTranslator(translator))
      installed << translator;
    else
      delete translator;
  }
  return installed;
}

}  // namespace korvel
