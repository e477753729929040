#pragma once
// The shared widgets every window is built from: the fixed dialog itself, its controls
// (controls.h), the headed frames of the method windows (headed_frame.h) with the signs
// groups and the outlook group inside them, the description box, the colour buttons and
// raised frames of the tables, and the colours that carry meaning across the program.
// The keyboard is theirs too: the dialog's Tab order and keys (screen_order.h), the colour
// buttons' arrows and the focus ring of the text views (focus_mark.h).
// Windows fill these from the tables; none of them computes anything.

#include <QKeySequence>
#include <QWidget>

class QAbstractButton;
class QKeyEvent;

namespace korvel {

/// Every window of the program: a dialog laid out by its layouts and centred on the desktop
/// when first shown. Its design size is what it measures at the desktop's usual font; a
/// larger font or a longer text makes it as much larger as its layout needs, so no text is
/// cut. A window whose content can grow (Sizing::Resizable) may also be resized, and opens
/// no larger than the screen. Its refresh runs each time it turns from hidden to visible;
/// showing a window that is already visible only raises it (ShowOrRaise).
///
/// The keyboard works in it as in any dialog: Tab goes round the controls in the order of
/// the screen (screen_order.h), Enter or Space presses the button that has the focus, and
/// Esc leaves the window as its own close button does. A screen reader meets its widgets
/// in the same order.
class FixedDialog : public QWidget {
 public:
  enum class TitleButtons { None, Close };
  enum class Background { System, Silver, Grey, ToolTip };
  enum class Sizing { Fixed, Resizable };

  FixedDialog(const QString& caption, QSize designSize, TitleButtons buttons, Background background,
              Sizing sizing = Sizing::Fixed);

  /// Recomputes what the window shows. Windows that never change keep the empty default.
  virtual void refresh() {}

  /// A new moment has begun while the window is open: it shows what the moment changes
  /// and nothing else, so a reader keeps the place and the focus. Windows that do not
  /// show the present keep the empty default.
  virtual void followPresent() {}

  /// Whether this is the program's own window, which a screen reader announces as a
  /// window; every other one is a dialog of it, however many buttons its title bar has.
  virtual bool isProgramWindow() const { return false; }

  /// The control that holds the keyboard focus whenever the window opens; Tab starts its
  /// round there.
  void setFocusOnShow(QWidget* control) { focusOnShow_ = control; }

  /// The window's own button that closing it from the window system (Alt+F4, the task
  /// bar's «Закрыть») and Esc stand for: the window leaves as that button makes it leave,
  /// so the program is never left without a window.
  void setCloseButton(QAbstractButton* button) { closeButton_ = button; }

  /// A key that presses one of the window's buttons wherever the focus is in the window:
  /// F1 its help, Ctrl+P, Ctrl+S and Ctrl+C its printing, saving and copying. A button
  /// that is disabled or hidden is not pressed; a text field keeps its own copy key.
  void pressOnKey(QKeySequence::StandardKey key, QAbstractButton* button);

  /// Places the window beside `opener` (ShowBeside) for its next showing.
  void placeBeside(const QWidget* opener);

  /// The first showing settles the window's size and place and its Tab order.
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  /// What the focused control leaves to the window: Enter and Esc.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  /// The button a key presses: the focused one for Enter, the close button for Esc.
  QAbstractButton* buttonFor(const QKeyEvent& key) const;
  /// What the first showing does once: the size, from the design size, the layout and
  /// the screen, then Tab and the mnemonics.
  void prepare();
  void settleSize();
  /// Puts what the window holds into a scroll area, at most `room` large.
  void scrollInside(QSize room);

  Sizing sizing_;
  bool prepared_ = false;
  QWidget* focusOnShow_ = nullptr;
  QAbstractButton* closeButton_ = nullptr;
};

/// Shows a hidden window (which refreshes it) or brings a visible one to the front.
void ShowOrRaise(QWidget* window);

/// Shows a hidden window beside the window it is opened from, on that window's screen and
/// wholly on it: to its right where there is room, else to its left, else as far to the
/// side with more room as the screen allows. A visible window is raised where it stands.
void ShowBeside(FixedDialog* window, const QWidget* opener);

/// Where a window whose frame has `size` stands beside the frame `opener` on the
/// available area `screen`: the top left of its frame.
QPoint PlaceBeside(const QRect& opener, QSize size, const QRect& screen);

/// Moves the windows that open in the middle of the screen by `offset` from it, so that a
/// second copy of the program does not open exactly over the first.
void OffsetCentredWindows(QPoint offset);

}  // namespace korvel
