#pragma once

#include <QAbstractButton>

namespace korvel {

/// A cell of the reference tables: a flat button with a white face and its caption
/// centred on one line. Under the pointer it turns navy with a white caption, while
/// pressed grey with a black one; it never stays down. It takes the keyboard focus as any
/// button does, shows it by a dotted frame in the caption's colour, and the arrow keys
/// move the focus to the nearest cell of its table in their direction. A table (the cells
/// of one parent) is one Tab stop: Tab enters it at the cell last focused, or its first,
/// and leaves it for the control after it.
class ColourButton : public QAbstractButton {
  Q_OBJECT

 public:
  /// The three ways a cell is drawn.
  enum class Look { AtRest, UnderPointer, Pressed };
  struct Face {
    QColor background;
    QColor caption;
  };

  ColourButton(QWidget* parent, const QString& name, const QString& caption);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  /// The colours of a look, from the button's palette.
  Face face(Look look) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  Look look() const;
  ColourButton* neighbour(Qt::Key direction) const;
  /// The cells of this one's table, this one included, in the order they were made.
  QList<ColourButton*> table() const;
  /// The cell Tab enters the table at.
  ColourButton* currentCell() const;
  void makeCurrent();

  bool current_ = false;
};

}  // namespace korvel
