#include "widgets/window_role.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "widgets/fixed_dialog.h"

namespace korvel {
namespace {

// Asked for each class of an object, most derived first; answers for our windows only.
QAccessibleInterface* WindowInterface(const QString&, QObject* object) {
  auto* window = dynamic_cast<FixedDialog*>(object);
  if (window == nullptr) return nullptr;
  return new QAccessibleWidget(window, window->isProgramWindow() ? QAccessible::Window : QAccessible::Dialog);
}

}  // namespace

void AnnounceWindowRoles() { QAccessible::installFactory(WindowInterface); }

}  // namespace korvel
