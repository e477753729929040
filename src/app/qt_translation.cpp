#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include "text/edition.h"

namespace korvel {
namespace {

// The name every translator of the program's texts goes by, to be found again.
constexpr char kProgramTranslation[] = "programTranslation";

}  // namespace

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
    translator->setObjectName(QLatin1String(kProgramTranslation));
    if (translator->load(folder.filePath(name)) && QCoreApplication::installTranslator(translator))
      installed << translator;
    else
      delete translator;
  }
  return installed;
}

void SpeakRussianFromNowOn() {
  ChooseEdition(Edition::Russian);
  if (QCoreApplication::instance() == nullptr) return;
  // A translator takes itself away from the application as it is deleted.
  const QString name = QLatin1String(kProgramTranslation);
  for (QTranslator* translator :
       QCoreApplication::instance()->findChildren<QTranslator*>(name, Qt::FindDirectChildrenOnly))
    delete translator;
}

}  // namespace korvel
