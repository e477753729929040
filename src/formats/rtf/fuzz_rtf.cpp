// libFuzzer entry point for the RTF reader: bytes in, a built document, laid out at the
// width of the help window and its first screen painted, offscreen, as the program shows
// it; so that a file slow to lay out or draw is found, as well as one the reader fails on.
#include <QByteArray>
#include <QByteArrayView>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>

#include "formats/rtf/rich_text_file.h"

namespace {

/// About the help window's text view.
constexpr int kViewWidth = 600;
constexpr int kViewHeight = 340;

void LayOutAndPaint(QTextDocument& document) {
  document.setTextWidth(kViewWidth);
  (void)document.size();  // lays the whole document out, as the view's scroll bar needs
  QImage screen(kViewWidth, kViewHeight, QImage::Format_RGB32);
  screen.fill(Qt::white);
  QPainter painter(&screen);
  document.drawContents(&painter, QRectF(0, 0, kViewWidth, kViewHeight));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication application(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QTextDocument document;
  korvel::rtf::LoadBytes(QByteArrayView(data, static_cast<qsizetype>(size)), document);
  LayOutAndPaint(document);
  return 0;
}
