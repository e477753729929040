#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

#include "files/resource_module.h"

namespace korvel {

/// One look-up of a window in one module: it opens the module once, gives each text and
/// picture that can be had, and leaves the rest empty, telling what could not be had in
/// one message at the end. So a window shows whatever it can, always in the same way.
class PictureLookup {
 public:
  explicit PictureLookup(std::string_view module);

  /// The string with that id in the edition's language, else in Russian; empty when absent
  /// or when the module cannot be read.
  QString text(int id) const;
  /// The picture cut to the control's size, as ModulePixmap chooses it for the control's
  /// device pixel ratio, or a null pixmap after noting why not.
  QPixmap pixmap(std::string_view name, QSize shown, qreal devicePixelRatio = 1);
  /// Raises one UserError for all that could not be had: the module's own failure, or
  /// the pictures it lacks. Nothing when all was had.
  void finish() const;

 private:
  ResourceModule module_;
  std::optional<QString> moduleFailure_;  ///< told once: every picture would repeat it
  QStringList missing_;
};

}  // namespace korvel
