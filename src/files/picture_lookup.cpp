#include "files/picture_lookup.h"

#include <QImage>

#include "files/user_error.h"
#include "text/edition.h"

namespace korvel {

PictureLookup::PictureLookup(std::string_view module)
    : module_(QString::fromUtf8(module.data(), static_cast<qsizetype>(module.size()))) {}

// The English edition reads the English string, which ModuleText replaces by the Russian
// one where the module lacks it.
QString PictureLookup::text(int id) const {
  return ModuleText(module_, id, CurrentEdition() == Edition::English ? pe::Language::English : pe::Language::Russian);
}

QPixmap PictureLookup::pixmap(std::string_view name, QSize shown, qreal devicePixelRatio) {
  if (moduleFailure_) return {};
  try {
    return ModulePixmap(module_, name, shown, devicePixelRatio);
  } catch (const MissingPictureError&) {
    missing_ << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  } catch (const UserError& failure) {
    moduleFailure_ = failure.message();
  }
  return {};
}

void PictureLookup::finish() const {
  if (moduleFailure_) throw UserError(*moduleFailure_);
  if (!missing_.isEmpty()) throw MissingPictureError(missing_, module_.fileName());
}

}  // namespace korvel
