#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "output/saved_document.h"

class QTextDocument;
class QWidget;

namespace korvel {

/// Qt's print dialog with its preview, for a document printed as PrintDocument prints it,
/// on paper set up by SetUpPaper. Its print and page set-up come first in its tool bar,
/// so that a narrow screen still shows them, and take the keyboard's focus; Ctrl+P
/// prints, Esc closes. Printing to a file offers `fileName`.pdf in the home folder;
/// without a printer, printing asks for a PDF file and saves it as SaveDocument does.
/// Returns when the person has printed or cancelled.
void PreviewAndPrint(QWidget* parent, const QTextDocument& document, const QString& period, const QString& fileName);

/// A place to save to, and the format it is saved in.
struct SavePlace {
  QString path;
  SavedFormat format;
};

/// One of the formats offered in a save dialog: "PDF (*.pdf)".
struct OfferedFormat {
  SavedFormat format;
  const char* filter;
  const char* suffix;
};

/// Asks for a file to save to, in one of the offered formats, the first of them chosen
/// first. A name with the extension of an offered format is saved in that format;
/// any other name gets the extension of the chosen filter. Nothing when the
/// person cancels.
std::optional<SavePlace> AskWhereToSave(QWidget* parent, const QString& caption, const QString& suggestedName,
                                        const std::vector<OfferedFormat>& formats);

}  // namespace korvel
