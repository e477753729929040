#include "widgets/picture_names.h"

#include <QCoreApplication>
#include <QLabel>

#include "text/utf8.h"

namespace korvel {

void NameSignPicture(QLabel* picture, std::string_view character, std::string_view signName) {
  // The number in parentheses is the program's, not part of the reading.
  const std::string_view reading = signName.substr(0, signName.find(" ("));
  picture->setAccessibleName(Utf8(character) + QStringLiteral(", ") + Utf8(reading));
}

void NamePointPictures(QLabel* characters, QLabel* location, std::string_view pointCharacters,
                       std::string_view pointName) {
  characters->setAccessibleName(Utf8(pointCharacters) + QStringLiteral(", ") + Utf8(pointName));
  location->setAccessibleName(
      QCoreApplication::translate("korvel::PictureNames", "%1, расположение").arg(Utf8(pointName)));
}

}  // namespace korvel
