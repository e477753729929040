#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace korvel {

/// A raised frame whose green bold heading stands on its upper edge, as the groups of
/// the method windows are drawn. The heading is written with a space at either end
/// (" ДЕНЬ: "); its accessible name is without them.
class HeadedFrame : public QWidget {
 public:
  /// headingName is the heading label's objectName ("dayHeading"), or empty.
  HeadedFrame(QWidget* parent, const QString& heading, const char* headingName = "");

  QVBoxLayout* body() const { return body_; }
  QLabel* heading() const { return heading_; }

  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* heading_;
  QVBoxLayout* body_;
};

}  // namespace korvel
