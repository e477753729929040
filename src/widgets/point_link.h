#pragma once

#include <QLabel>

namespace korvel {

/// A point's name that opens its card: blue and underlined, the pointing hand over it; it
/// takes the keyboard focus, shown by a dotted frame, and a click, Enter or Space asks for
/// the point by its key. Empty or without a key, it is neither a link nor in the tab
/// order, and not underlined.
class PointLink : public QLabel {
  Q_OBJECT

 public:
  PointLink(QWidget* parent, const char* name);

  /// The point's name and its key in the catalogue; an empty key leaves the name plain.
  void showPoint(const QString& name, const QString& key);
  void clearPoint() { showPoint({}, {}); }
  const QString& key() const { return key_; }

 signals:
  void pointRequested(const QString& key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void follow();

  QString key_;
};

}  // namespace korvel
