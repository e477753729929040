#include "app/settings_problem.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

namespace korvel {

void ShowSettingsProblem(QWidget* parent, const QString& problem) {
  QTimer::singleShot(0, parent, [parent, problem] {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("korvel::SettingsWindow", "Настройки"), problem,
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("settingsProblemBox"));
    box.exec();
  });
}

}  // namespace korvel
