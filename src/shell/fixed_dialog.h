#pragma once

#include <QWidget>

class QLabel;
class QLayout;
class QPlainTextEdit;
class QPushButton;

namespace korvel {

/// Every window of the program: a fixed-size dialog centred on the desktop when first
/// shown. Its refresh, FormCreate, runs each time it turns from hidden to visible;
/// showing a window that is already visible only raises it (ShowOrRaise).
class FixedDialog : public QWidget {
 public:
  enum class TitleButtons { None, Close };
  enum class Background { System, Silver, Grey, ToolTip };

  FixedDialog(const QString& caption, QSize clientSize, TitleButtons buttons, Background background);

  /// Recomputes what the window shows. Windows that never change keep the empty default.
  virtual void FormCreate() {}

  /// The control that holds the keyboard focus whenever the window opens.
  void SetFocusOnShow(QWidget* control) { focusOnShow_ = control; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool placed_ = false;
  QWidget* focusOnShow_ = nullptr;
};

/// Shows a hidden window (which refreshes it) or brings a visible one to the front.
void ShowOrRaise(QWidget* window);

/// A label with the given objectName, text and text colour.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QColor& colour);

/// Sets a label's text colour.
void SetTextColour(QLabel* label, const QColor& colour);

/// A picture control: shows a bitmap at its own size from the top left, never stretched.
QLabel* MakePicture(QWidget* parent, const char* name, QSize size);

/// The description box of the method windows, "Memo2": editable, word-wrapped, without
/// scroll bars, in a smaller font so that a whole description fits beneath the pictures.
QPlainTextEdit* MakeMemo(QWidget* parent, int width);

/// The three columns of a method window: signs and point at the left, pictures and
/// description in the middle, the following double-hours at the right.
void LayOutMethodColumns(QWidget* window, QLayout* left, QLayout* middle, QLayout* right);

/// A push button with the given objectName.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text);

}  // namespace korvel
