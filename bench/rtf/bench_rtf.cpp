// Parse and build time of the RTF reader per MiB of input, for a text-heavy and a
// table-heavy document of about 1 MiB each, generated here the way Word writes them:
// within what the reader builds of one file, so that neither is cut. Then the time to
// read, lay out at the help window's width and paint nested tables, whose layout costs
// Qt more with each level.
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/support/measure.h"
#include "formats/rtf/rich_text_file.h"
#include "rtf_probes.h"

namespace {

constexpr qsizetype kTargetSize = 1 * 1024 * 1024;
constexpr int kRounds = 7;

const QByteArray kHeader =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\froman\\fcharset204 Times New Roman;}"
    "{\\f1\\fswiss\\fcharset204 Arial;}}{\\colortbl;\\red0\\green0\\blue0;\\red192\\green0\\blue0;}\r\n";

// Paragraphs of Cyrillic in \'hh and \uN with runs of bold, italic and colour.
QByteArray TextHeavy() {
  QByteArray rtf = kHeader;
  while (rtf.size() < kTargetSize)
    rtf +=
        "\\pard\\qj\\fi709\\sa120\\f0\\fs24 \\'d2\\'ee\\'f7\\'ea\\'e8 {\\b\\cf2 \\'f6\\'e7\\'e8\\'ed} "
        "\\u1080\\'e8\\u1085\\'ed, {\\i \\u1096\\'f8\\u1091\\'f3} and plain words between them, "
        "{\\f1\\fs20 Arial text}\\par\r\n";
  return rtf + "}";
}

// Rows of five bordered cells, each row defined before its cells as Word does.
QByteArray TableHeavy() {
  QByteArray row = "\\trowd\\trgaph108\\trleft-108";
  for (int c = 1; c <= 5; ++c)
    row +=
        "\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrs\\brdrw10 \\clbrdrb\\brdrs\\brdrw10 \\clbrdrr\\brdrs\\brdrw10 "
        "\\cellx" +
        QByteArray::number(c * 1900);
  row += "\r\n\\pard\\intbl\\f0\\fs20 ";
  for (int c = 1; c <= 5; ++c) row += "\\'d6\\'e7\\'fb {\\b 23:00}\\cell ";
  row += "\\row\r\n";
  QByteArray rtf = kHeader;
  // One table of a few hundred rows, then a paragraph, as the ten-day templates are laid out.
  int rows = 0;
  while (rtf.size() < kTargetSize) {
    rtf += row;
    if (++rows % 300 == 0) rtf += "\\pard\\par\r\n";
  }
  return rtf + "}";
}

void Report(const char* name, const QByteArray& rtf) {
  std::vector<double> perMiB;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    QTextDocument document;
    korvel::rtf::LoadBytes(rtf, document);
    korvel::bench::Keep(document);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    perMiB.push_back(elapsed.count() / (static_cast<double>(rtf.size()) / (1024 * 1024)));
  }
  std::sort(perMiB.begin(), perMiB.end());
  std::printf("%-28s %10.2f ms per MiB (%.2f MiB, median of %d rounds)\n", name, perMiB[perMiB.size() / 2],
              static_cast<double>(rtf.size()) / (1024 * 1024), kRounds);
}

void ReportShown(const char* name, const NestedTables& shape) {
  const QByteArray rtf = NestedTablesRtf(shape);
  std::vector<double> times;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    QTextDocument document;
    korvel::rtf::LoadBytes(rtf, document);
    document.setTextWidth(600);
    korvel::bench::Keep(document.size());
    QImage screen(600, 340, QImage::Format_RGB32);
    QPainter painter(&screen);
    document.drawContents(&painter, QRectF(0, 0, 600, 340));
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    times.push_back(elapsed.count());
  }
  std::sort(times.begin(), times.end());
  std::printf("%-44s %10.2f ms read, laid out, painted (%.1f kB, median of %d rounds)\n", name, times[times.size() / 2],
              static_cast<double>(rtf.size()) / 1024, kRounds);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  Report("rtf text-heavy", TextHeavy());
  Report("rtf table-heavy", TableHeavy());
  ReportShown("rtf tables 16 deep, 6 cells each", NestedTables{.depth = 16, .cells = 6});
  ReportShown("rtf tables 5 deep, 6 cells, a table in each", NestedTables{.depth = 5, .cells = 6, .inEveryCell = true});
  ReportShown("rtf tables 3 deep, 4 rows of 5 cells, in each",
              NestedTables{.depth = 3, .cells = 5, .rows = 4, .inEveryCell = true});
  return 0;
}
