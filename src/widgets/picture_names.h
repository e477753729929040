#pragma once
// What a screen reader says for each picture, so that a window can be read whole: the
// character and its reading for a sign, the characters and the name of a point, the
// point and «расположение» for where it lies.

#include <string_view>

class QLabel;

namespace korvel {

/// "甲, Цзя" for the stem "Цзя (1)" drawn as 甲.
void NameSignPicture(QLabel* picture, std::string_view character, std::string_view signName);

/// "少海, Шао-хай (C.3)" and "Шао-хай (C.3), расположение".
void NamePointPictures(QLabel* characters, QLabel* location, std::string_view pointCharacters,
                       std::string_view pointName);

}  // namespace korvel
