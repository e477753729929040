#pragma once

#include <QAbstractButton>

namespace korvel {

/// A cell of the reference tables: a flat button with a white face and its caption
/// centred on one line. Under the pointer it turns navy with a white caption, while
/// pressed grey with a black one; it never stays down.
class ColourButton : public QAbstractButton {
 public:
  ColourButton(QWidget* parent, const QString& name, const QString& caption);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace korvel
