#include "picturegen/location_layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "picturegen/location_table.h"
#include "picturegen/region_file.h"

namespace korvel::picturegen {
namespace {

// Between the ring and the nearest edge of the label.
constexpr qreal kLabelGap = 3;
constexpr int kLabelPixels = 12;
constexpr int kCaptionPixels = 10;
constexpr int kNotePixels = 9;
constexpr qreal kCaptionHeight = 13;
// The ring's outer edge, and the white around the label's letters, which would wipe out
// what lies under it.
constexpr qreal kRingReach = kRingRadius + kRingWidth / 2;
constexpr qreal kLabelHalo = kHaloWidth / 2;

QFont SizedFont(const QFont& family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// The label's ink box beside the ring on the given side, moved back inside the frame.
QRectF LabelBox(QPointF at, QPoint side, QSizeF size, const QRectF& frame) {
  const qreal reach = kRingReach + kLabelGap;
  const QPointF centre(at.x() + side.x() * (reach + size.width() / 2), at.y() + side.y() * (reach + size.height() / 2));
  QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
  box.moveLeft(std::clamp(box.left(), frame.left(), frame.right() - box.width()));
  box.moveTop(std::clamp(box.top(), frame.top(), frame.bottom() - box.height()));
  return box;
}

PlacedText PlaceLabel(const Location& location, const QFont& font, const QRectF& frame) {
  const QRectF ink = QFontMetricsF(font).tightBoundingRect(location.code);
  const QRectF box = LabelBox(location.at, location.labelSide, ink.size(), frame);
  return {location.code, box.topLeft() - ink.topLeft(), box};
}

// A note or the caption is centred on a point as one line of text: its advance across,
// and its ascent and descent down.
PlacedText CentreText(const QString& text, QPointF centre, const QFont& font) {
  const QFontMetricsF metrics(font);
  const QPointF origin(centre.x() - metrics.horizontalAdvance(text) / 2,
                       centre.y() + (metrics.ascent() - metrics.descent()) / 2);
  return {text, origin, metrics.tightBoundingRect(text).translated(origin)};
}

// One thing on the picture that nothing else may cover.
struct Item {
  QString name;
  QRectF box;
  /// A round item is the circle inscribed in its box.
  bool round = false;
};

bool CircleMeetsBox(const QRectF& circle, const QRectF& box) {
  const QPointF centre = circle.center();
  const qreal dx = centre.x() - std::clamp(centre.x(), box.left(), box.right());
  const qreal dy = centre.y() - std::clamp(centre.y(), box.top(), box.bottom());
  return std::hypot(dx, dy) < circle.width() / 2;
}

bool Overlap(const Item& a, const Item& b) {
  if (a.round) return CircleMeetsBox(a.box, b.box);
  if (b.round) return CircleMeetsBox(b.box, a.box);
  return a.box.intersects(b.box);
}

QList<Item> Items(const LocationLayout& layout) {
  const QRectF ring(layout.mark - QPointF(kRingReach, kRingReach), QSizeF(2 * kRingReach, 2 * kRingReach));
  QList<Item> items{
      {QStringLiteral("the label «%1»").arg(layout.label.text),
       layout.label.ink.adjusted(-kLabelHalo, -kLabelHalo, kLabelHalo, kLabelHalo)},
      {QStringLiteral("the point's mark"), ring, true},
  };
  for (const PlacedText& note : layout.notes) items.append({QStringLiteral("the note «%1»").arg(note.text), note.ink});
  items.append({QStringLiteral("the caption «%1»").arg(layout.caption.text), layout.caption.ink});
  return items;
}

}  // namespace

QFont LabelFont(const QFont& family) { return SizedFont(family, kLabelPixels, true); }
QFont NoteFont(const QFont& family) { return SizedFont(family, kNotePixels, false); }
QFont CaptionFont(const QFont& family) { return SizedFont(family, kCaptionPixels, false); }

LocationLayout LayOutLocation(const QRectF& frame, const Region& region, const Location& location,
                              const QFont& family) {
  LocationLayout layout;
  // The label and the caption keep a pixel clear of the picture's edge.
  const QRectF area = frame.adjusted(1, 1, -1, -1);
  layout.captionBand = QRectF(area.left(), area.bottom() - kCaptionHeight, area.width(), kCaptionHeight);
  layout.caption = CentreText(region.caption, layout.captionBand.center(), CaptionFont(family));
  layout.mark = location.at;
  layout.label = PlaceLabel(location, LabelFont(family), area.adjusted(0, 0, 0, -kCaptionHeight));
  const QFont noteFont = NoteFont(family);
  for (const Shape& shape : region.shapes) {
    if (shape.form == Shape::Form::Text) layout.notes.append(CentreText(shape.text, shape.points[0], noteFont));
  }
  return layout;
}

QString FindClash(const LocationLayout& layout) {
  const QList<Item> items = Items(layout);
  for (qsizetype i = 0; i < items.size(); ++i) {
    for (qsizetype j = i + 1; j < items.size(); ++j) {
      if (Overlap(items[i], items[j])) return QStringLiteral("%1 overlaps %2").arg(items[i].name, items[j].name);
    }
  }
  // The band is cleared after the drawing, so it would cut off a note.
  for (const PlacedText& note : layout.notes) {
    if (note.ink.intersects(layout.captionBand))
      return QStringLiteral("the note «%1» runs into the caption band").arg(note.text);
  }
  return {};
}

}  // namespace korvel::picturegen
