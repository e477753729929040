#pragma once
// A translator that marks every text it translates, so that a test sees which texts go
// through the translation and which do not, whatever the program's translations hold.
// Installed last, it is asked first.

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace korvel::testing {

/// Translates every text to "<en>" and the text; installed for its lifetime.
class MarkingTranslator : public QTranslator {
 public:
  MarkingTranslator() { QCoreApplication::installTranslator(this); }
  ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
  MarkingTranslator(const MarkingTranslator&) = delete;
  MarkingTranslator& operator=(const MarkingTranslator&) = delete;

  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* source, const char*, int) const override {
    return QStringLiteral("<en>") + QString::fromUtf8(source);
  }
};

}  // namespace korvel::testing
