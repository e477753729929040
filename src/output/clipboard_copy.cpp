#include "output/clipboard_copy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextDocument>
#include <array>

#include "formats/rtf/rtf_writer.h"
#include "output/tabbed_text.h"

namespace korvel {
namespace {

constexpr std::array<const char*, 2> kRtfMimeTypes{"text/rtf", "application/rtf"};

}  // namespace

QMimeData* DocumentMimeData(const QTextDocument& document) {
  auto* copy = new QMimeData;
  const QByteArray rtf = rtf::WriteRtf(document);
  for (const char* type : kRtfMimeTypes) copy->setData(QString::fromLatin1(type), rtf);
  copy->setHtml(document.toHtml());
  copy->setText(TabbedText(document));
  return copy;
}

void CopyDocument(const QTextDocument& document) {
  QGuiApplication::clipboard()->setMimeData(DocumentMimeData(document));
}

}  // namespace korvel
