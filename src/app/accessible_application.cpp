#include "app/accessible_application.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QGuiApplication>

namespace korvel {
namespace {

class NamedApplication : public QAccessibleApplication {
 public:
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return QGuiApplication::applicationDisplayName();
    return QAccessibleApplication::text(kind);
  }
};

// Asked for each class of an object, most derived first; answers for the application only.
QAccessibleInterface* ApplicationInterface(const QString&, QObject* object) {
  return object == QCoreApplication::instance() ? new NamedApplication : nullptr;
}

}  // namespace

void NameApplicationToScreenReaders() { QAccessible::installFactory(ApplicationInterface); }

}  // namespace korvel
