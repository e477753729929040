#pragma once
// For a test of the English edition: chooses it and installs the program's English texts
// as the program does at start, before the test makes any window or text; at the end it
// takes them away and chooses the Russian edition again, for the tests after it.

#include <QCoreApplication>
#include <QList>
#include <QMetaType>
#include <QTranslator>

#include "app/qt_translation.h"
#include "text/edition.h"

namespace korvel::testing {

class EnglishEdition {
 public:
  EnglishEdition() {
    ChooseEdition(Edition::English);
    translators_ = InstallProgramTranslations();
  }
  ~EnglishEdition() {
    for (QTranslator* translator : translators_) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
    ChooseEdition(Edition::Russian);
  }
  EnglishEdition(const EnglishEdition&) = delete;
  EnglishEdition& operator=(const EnglishEdition&) = delete;

  /// How many of the program's translation files were installed: one per area.
  qsizetype files() const { return translators_.size(); }

 private:
  QList<QTranslator*> translators_;
};

}  // namespace korvel::testing

// An edition as a column of a test's table.
Q_DECLARE_METATYPE(korvel::Edition)
