#include "formats/rtf/picture_placeholder.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QSize>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFormat>

namespace korvel::rtf {

namespace {

const QColor kFill(0xF4, 0xF4, 0xF4);
const QColor kFrame(0x80, 0x80, 0x80);
const QColor kWord(0x60, 0x60, 0x60);

}  // namespace

QString PictureWord() { return QCoreApplication::translate("korvel::rtf::PicturePlaceholder", "рисунок"); }

QImage PicturePlaceholder(const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(kFill);
  QPainter painter(&image);
  painter.setPen(kFrame);
  painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    painter.setPen(kWord);
    painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap, PictureWord());
  }
  return image;
}

namespace {

constexpr int kPlaceholderProperty = QTextFormat::UserProperty + 1;

}  // namespace

void MarkAsPlaceholder(QTextFormat& format) { format.setProperty(kPlaceholderProperty, true); }

std::vector<int> PicturesNotShown(const QTextDocument& document) {
  std::vector<int> notShown;
  int picture = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextCharFormat format = fragment.fragment().charFormat();
      if (!format.isImageFormat()) continue;
      // A fragment of several characters holds as many pictures of one format.
      for (int i = 0; i < fragment.fragment().length(); ++i) {
        ++picture;
        if (format.boolProperty(kPlaceholderProperty)) notShown.push_back(picture);
      }
    }
  return notShown;
}

}  // namespace korvel::rtf
