#pragma once

#include <QDir>
#include <QString>

class QAbstractButton;
class QWidget;

namespace korvel {

struct WindowSet;

/// Takes the pictures of a snapshot tour: clicks as a user would and saves each window as
/// a compressed PNG into the folder, once it is laid out whole, so that the same moment
/// always gives the same file.
class Camera {
 public:
  explicit Camera(const QString& folder) : folder_(folder) {}

  /// A handler's failure (a missing picture) is reported as a click would report it.
  void click(QAbstractButton* button);
  /// The button of that objectName in the window, as the user sees it there.
  void click(QWidget* window, const char* buttonName);
  void take(QWidget* window, const QString& fileName);

  bool failed() const { return failed_; }

 private:
  QDir folder_;
  bool failed_ = false;
};

/// Walks through the windows as a user would, by clicking their buttons, and saves each
/// one into the folder: the main window and the about box, each method's window (named
/// as its planner row is, "<name>.png") with the windows it opens, the planner. Returns
/// the exit status: 0, or 1 when a file could not be written.
int RunSnapshot(WindowSet& windows, const QString& folder);

}  // namespace korvel
