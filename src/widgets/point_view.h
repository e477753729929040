#pragma once

#include <QString>
#include <string_view>

#include "widgets/description_box.h"

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace korvel {

class PictureLookup;
struct PointResources;

/// How every window shows a point: the picture of its characters, the picture of where it
/// lies, and its description, named charactersPicture, locationPicture and descriptionBox.
/// The window places the three in its own layout. Filling loads them always in the same
/// order, description first; whatever cannot be had stays empty, and the look-up tells it
/// in one message.
class PointView {
 public:
  PointView(QWidget* parent, DescriptionPlace place);

  QLabel* charactersPicture() const { return charactersPicture_; }
  QLabel* locationPicture() const { return locationPicture_; }
  /// Only to be placed: what it shows is the view's to fill.
  QWidget* descriptionBox() const;

  /// Fills the view from the point's module, and raises what could not be had.
  void show(const PointResources& point);
  /// The same, within a look-up of the caller's, which finishes it.
  void fill(const PointResources& point, PictureLookup& lookup);

  void setVisible(bool visible);

  /// Where the reader is in the description. Shown again, the same description comes
  /// back to that place rather than to its start; another one stays at its start.
  struct ReadingPlace {
    QString text;
    int scroll = 0;
  };
  ReadingPlace readingPlace() const;
  void returnTo(const ReadingPlace& place);

 private:
  QLabel* charactersPicture_;
  QLabel* locationPicture_;
  QPlainTextEdit* descriptionBox_;
};

}  // namespace korvel
