#pragma once

#include <QStringList>
#include <string_view>

class QAbstractButton;
class QColor;
class QComboBox;
class QLabel;
class QPushButton;
class QSize;
class QString;
class QWidget;

namespace korvel {

class PictureLookup;

/// A label with the given objectName, text and text colour.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QColor& colour);

/// Keeps labels of one font wide enough for the widest of the texts they may show, and as
/// tall as a line of it while still empty, so that no text is clipped, the window is laid
/// out for them before it first shows them, and the layout never moves with what they show.
void ReserveWidthFor(const QList<QLabel*>& labels, const QStringList& texts);

/// The same for buttons that carry the texts, such as a list of choices.
void ReserveButtonWidthFor(const QList<QAbstractButton*>& buttons, const QStringList& texts);

/// Keeps a widget's place in its layout while it is hidden, so that what the window shows
/// never moves and the window is laid out for the most it can show.
void KeepPlaceWhenHidden(QWidget* widget);

/// Shows, in a label whose buddy is the field, what is wrong with the field (or nothing
/// when empty). A screen reader finds the message among the field's labels and hears it as
/// the field's description when it changes.
void TellAboutField(QLabel* message, QWidget* field, const QString& text);

/// Sets a label's text colour.
void SetTextColour(QLabel* label, const QColor& colour);

/// Makes a text bold.
void SetBold(QWidget* widget);

/// A picture control: shows a bitmap at its own size from the top left, never stretched.
QLabel* MakePicture(QWidget* parent, const char* name, QSize size);

/// Shows a module's picture in a picture control, at its device pixel ratio, or nothing when the look-up cannot
/// have it (and tells so when it finishes).
void ShowPicture(QLabel& picture, PictureLookup& lookup, std::string_view name);

/// A drop-down list of choices with the given objectName, the first chosen.
QComboBox* MakeChoiceBox(QWidget* parent, const char* name, const QStringList& choices);

/// A push button with the given objectName.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text);

}  // namespace korvel
