#include "formats/rtf/picture_placeholder.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QSize>

namespace korvel::rtf {

namespace {

const QColor kFill(0xF4, 0xF4, 0xF4);
const QColor kFrame(0x80, 0x80, 0x80);
const QColor kWord(0x60, 0x60, 0x60);

}  // namespace

QString PictureWord() { return QStringLiteral("рисунок"); }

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

}  // namespace korvel::rtf
