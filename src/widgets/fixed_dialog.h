#pragma once
// The shared widgets every window is built from: the fixed dialog itself, its controls
// (controls.h), the headed frames of the method windows (headed_frame.h) with the signs
// groups and the outlook group inside them, the description box, the colour buttons and
// raised frames of the tables, and the colours that carry meaning across the program.
// Windows fill these from the tables; none of them computes anything.

#include <QWidget>

class QAbstractButton;

namespace korvel {

/// Every window of the program: a fixed-size dialog centred on the desktop when first
/// shown. Its refresh runs each time it turns from hidden to visible; showing a window
/// that is already visible only raises it (ShowOrRaise).
class FixedDialog : public QWidget {
 public:
  enum class TitleButtons { None, Close };
  enum class Background { System, Silver, Grey, ToolTip };

  FixedDialog(const QString& caption, QSize clientSize, TitleButtons buttons, Background background);

  /// Recomputes what the window shows. Windows that never change keep the empty default.
  virtual void refresh() {}

  /// The control that holds the keyboard focus whenever the window opens.
  void setFocusOnShow(QWidget* control) { focusOnShow_ = control; }

  /// The window's own button that closing it from the window system stands for (Alt+F4,
  /// the task bar's «Закрыть»): the window leaves as that button makes it leave, so the
  /// program is never left without a window.
  void setCloseButton(QAbstractButton* button) { closeButton_ = button; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool placed_ = false;
  QWidget* focusOnShow_ = nullptr;
  QAbstractButton* closeButton_ = nullptr;
};

/// Shows a hidden window (which refreshes it) or brings a visible one to the front.
void ShowOrRaise(QWidget* window);

}  // namespace korvel
