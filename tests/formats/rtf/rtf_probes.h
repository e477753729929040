#pragma once

// What the RTF tests share: the fixtures' folder, and probes that tell what a built
// document shows (a character's or a block's property, a table's depth, its pictures).

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QVariant>
#include <optional>

#include "formats/rtf/build_budget.h"
#include "formats/rtf/rich_text_file.h"

using namespace korvel;

/// The limit that cut a document, if one did.
using Cut = std::optional<rtf::BudgetLimit>;
Q_DECLARE_METATYPE(Cut)

namespace korvel::rtf {

// Names the limit in a failed comparison.
char* toString(const Cut& cut);

}  // namespace korvel::rtf

QString CorpusPath(const QString& name);
QByteArray ReadCorpus(const QString& name);
QString PlainText(const QByteArray& bytes);

/// The format of the first character of the first occurrence of `text`.
QTextCharFormat FormatAt(const QTextDocument& document, const QString& text);
QString UnderlineName(QTextCharFormat::UnderlineStyle style);
QVariant CharProperty(const QTextCharFormat& format, const QString& name);
QVariant BlockProperty(const QTextBlockFormat& format, const QString& name);
QString TabPositions(const QTextBlockFormat& format);
/// How each tab of a block is underlined, which is how its leader is drawn.
QString TabLeaders(const QTextBlock& block);
/// A side of a table cell's border: style, width in pixels, colour.
QString CellBorder(const QTextTableCellFormat& cell, QTextFormat::Property width, QTextFormat::Property style,
                   QTextFormat::Property brush);
bool IsRule(const QTextBlock& block);
int TableDepth(const QTextCursor& cursor);
/// Lengths as RTF keeps them, in whole twips.
int Twips(double pixels);
/// Every picture in document order: its size in twips and the word it stands for, if any.
QString Images(const QTextDocument& document);
/// The text of the block where the bookmark `name` begins.
QString BookmarkedBlock(const QTextDocument& document, const QString& name);

/// One fact about a document: a property of the first occurrence of `probe`, or with
/// an empty probe a property of the whole document; for "bookmark", the block that the
/// bookmark `probe` marks.
struct Check {
  QString probe;
  QString property;
  QVariant expected;
};
Q_DECLARE_METATYPE(Check)

QVariant Probe(const QTextDocument& document, const Check& check);
void VerifyChecks(const QTextDocument& document, const QList<Check>& checks);
QTextTable* FirstTable(const QTextDocument& document);
/// Everything a round trip must keep, one line per block, cell or picture.
QStringList Signature(const QTextDocument& document);

/// RTF with `inner` in `depth` nested groups, between the letters a and b.
QByteArray Nested(int depth, const QByteArray& inner);
QByteArray Rtf(const QByteArray& body);
/// The definition of a table row of `cells` cells.
QByteArray RowOf(int cells);
/// A picture of one colour as RTF embeds it, in PNG; by default a bit a pixel, quick to
/// write and to decode.
QByteArray PngPicture(QSize size, QImage::Format format = QImage::Format_Mono);
/// The first picture in document order.
QTextImageFormat FirstImage(const QTextDocument& document);
/// Cells of all tables in and under `frame`, nested ones included.
qint64 TableCells(QTextFrame* frame);
/// The most characters in a row with no place for a line to break.
int LongestUnbrokenRun(const QString& text);
/// A cut document ends with the line that says so; any other shows no such line.
void VerifyCutLine(const QTextDocument& document, const Cut& cut);

/// Tables nested in one another as Word writes them: each of `rows` rows of `cells`
/// cells, with the next table in the first cell of each table or in every cell. A cell's
/// own text is one letter c, so that none lost goes unseen.
struct NestedTables {
  int depth = 1;
  int cells = 1;
  int rows = 1;
  bool inEveryCell = false;
};
Q_DECLARE_METATYPE(NestedTables)
QByteArray NestedTablesRtf(const NestedTables& shape);
/// The deepest nesting of tables in and under `frame`.
int DeepestTable(QTextFrame* frame);
