#include "output/html_document.h"

#include <QString>
#include <QTextDocument>

#include "text/edition.h"

namespace korvel {

QByteArray HtmlOf(const QTextDocument& document) {
  QString html = document.toHtml();
  // The language of the edition, for screen readers, hyphenation and a browser's translation.
  const QString language = CurrentEdition() == Edition::English ? QStringLiteral("en") : QStringLiteral("ru");
  html.replace(QStringLiteral("<html>"), QStringLiteral("<html lang=\"%1\">").arg(language));
  // Qt writes a header row (QTextTableFormat::headerRowCount) inside <thead>, as <td>.
  for (qsizetype head = html.indexOf(QStringLiteral("<thead>")); head >= 0;
       head = html.indexOf(QStringLiteral("<thead>"), head + 1)) {
    const qsizetype end = html.indexOf(QStringLiteral("</thead>"), head);
    if (end < 0) break;
    QString rows = html.mid(head, end - head);
    rows.replace(QStringLiteral("<td"), QStringLiteral("<th scope=\"col\""));
    rows.replace(QStringLiteral("</td>"), QStringLiteral("</th>"));
    html.replace(head, end - head, rows);
  }
  return html.toUtf8();
}

}  // namespace korvel
