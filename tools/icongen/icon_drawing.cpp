#include "icongen/icon_drawing.h"

#include <QFont>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "icongen/pixel_glyphs.h"

namespace korvel::icongen {
namespace {

// The banner's colours.
const QColor kRed(0xb0, 0x10, 0x10);
const QColor kGold(0xe8, 0xc0, 0x50);

/// How the icon is drawn from a given size up to the next row's.
struct IconStyle {
  int fromPixels;
  bool pixelGlyphs;  ///< the hand-set glyphs rather than the font's outlines
  bool innerRule;    ///< the banner's thin rule within the frame, where there is room for it
  /// How much taller than its natural proportion a character may grow to fill its
  /// cell: the cells are twice as tall as wide, and small characters need the height.
  qreal stretch;
};

constexpr std::array kStyles{
    IconStyle{0, true, false, 1.0},
    IconStyle{24, false, false, 1.5},
    IconStyle{48, false, true, 1.25},
};

// The last row whose size the icon reaches; the first row starts at 0.
const IconStyle& StyleFor(int pixels) {
  const auto style = std::find_if(kStyles.rbegin(), kStyles.rend(),
                                  [pixels](const IconStyle& row) { return pixels >= row.fromPixels; });
  return *style;
}

constexpr bool PixelGlyphsAreWellFormed() {
  for (const PixelGlyph& glyph : kPixelGlyphs)
    for (std::string_view row : glyph.rows)
      if (row.size() != kPixelGlyphWidth || row.find_first_not_of(".#") != std::string_view::npos) return false;
  return true;
}
static_assert(PixelGlyphsAreWellFormed(), "every pixel glyph row is kPixelGlyphWidth of '.' and '#'");

// Proportions of the banner (75 pixels wide): a 3-pixel frame, a rule 5 pixels in.
constexpr qreal kFrameShare = 0.04;
constexpr qreal kRuleInsetShare = 0.075;
constexpr qreal kRuleWidthShare = 1.0 / 96;
constexpr qreal kGapShare = 0.04;
// Brush strokes of a Kai face come out thinner than a pixel below about 48 pixels;
// an outline of this much (but never less than kMinOutline) keeps them solid.
constexpr qreal kOutlineShare = 0.01;
constexpr qreal kMinOutline = 0.8;

// Outlines are taken at a large size, where no hinting bends them, and then scaled.
constexpr int kOutlinePixels = 1000;

int Share(int pixels, qreal share) { return std::max(1, static_cast<int>(std::lround(pixels * share))); }

QPainterPath Square(const QRectF& rect) {
  QPainterPath path;
  path.addRect(rect);
  return path;
}

// A band between two nested squares.
QPainterPath Ring(const QRectF& outer, qreal width) {
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  path.addRect(outer);
  path.addRect(outer.adjusted(width, width, -width, -width));
  return path;
}

std::optional<QPainterPath> PixelGlyphPath(char32_t character, const QRectF& cell) {
  const auto* glyph = std::find_if(kPixelGlyphs.begin(), kPixelGlyphs.end(),
                                   [character](const PixelGlyph& row) { return row.character == character; });
  if (glyph == kPixelGlyphs.end()) return std::nullopt;
  // Whole pixels, or the strokes blur across two.
  const auto left = static_cast<int>(std::lround(cell.center().x() - kPixelGlyphWidth / 2.0));
  const auto top = static_cast<int>(std::lround(cell.center().y() - kPixelGlyphHeight / 2.0));
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  for (int y = 0; y < kPixelGlyphHeight; ++y)
    for (int x = 0; x < kPixelGlyphWidth; ++x)
      if (glyph->rows[y][x] == '#') path.addRect(left + x, top + y, 1, 1);
  return path.simplified();
}

// The character's outline, its ink centred in the cell and as large as the cell allows,
// growing taller by at most `stretch` times its natural proportion.
QPainterPath OutlineGlyphPath(char32_t character, const QRectF& cell, const QFont& font, qreal stretch) {
  QFont large(font);
  large.setPixelSize(kOutlinePixels);
  QPainterPath outline;
  outline.addText(0, 0, large, QString::fromUcs4(&character, 1));
  const QRectF ink = outline.boundingRect();
  if (ink.isEmpty()) return outline;
  const qreal across = std::min(cell.width() / ink.width(), cell.height() / ink.height());
  const qreal down = std::min(cell.height() / ink.height(), across * stretch);
  QTransform transform;
  transform.translate(cell.center().x(), cell.center().y());
  transform.scale(across, down);
  transform.translate(-ink.center().x(), -ink.center().y());
  return transform.map(outline);
}

}  // namespace

IconDrawing DrawIcon(int pixels, const QFont& font, const QString& text) {
  const IconStyle& style = StyleFor(pixels);
  IconDrawing drawing{pixels, {}};
  const QRectF whole(0, 0, pixels, pixels);
  const int frame = Share(pixels, kFrameShare);
  const QRectF field = whole.adjusted(frame, frame, -frame, -frame);
  drawing.shapes.push_back({Square(whole), kRed});
  drawing.shapes.push_back({Square(field), kGold});

  // Without the rule, one pixel of gold keeps the characters off the frame.
  qreal textInset = frame + 1;
  if (style.innerRule) {
    const int ruleInset = Share(pixels, kRuleInsetShare);
    const int ruleWidth = Share(pixels, kRuleWidthShare);
    drawing.shapes.push_back({Ring(whole.adjusted(ruleInset, ruleInset, -ruleInset, -ruleInset), ruleWidth), kRed});
    textInset = ruleInset + ruleWidth + Share(pixels, kGapShare);
  }

  const QRectF area = whole.adjusted(textInset, textInset, -textInset, -textInset);
  const QList<uint> characters = text.toUcs4();
  if (characters.isEmpty()) return drawing;
  const auto count = static_cast<qreal>(characters.size());
  const int gap = Share(pixels, kGapShare);
  const qreal cellWidth = (area.width() - gap * (count - 1)) / count;
  const qreal outline = std::max(kMinOutline, pixels * kOutlineShare);
  for (qsizetype i = 0; i < characters.size(); ++i) {
    const auto character = static_cast<char32_t>(characters[i]);
    const QRectF cell(area.left() + static_cast<qreal>(i) * (cellWidth + gap), area.top(), cellWidth, area.height());
    const std::optional<QPainterPath> pixelGlyph = style.pixelGlyphs ? PixelGlyphPath(character, cell) : std::nullopt;
    if (pixelGlyph)
      drawing.shapes.push_back({*pixelGlyph, kRed});
    else
      drawing.shapes.push_back({OutlineGlyphPath(character, cell, font, style.stretch), kRed, outline});
  }
  return drawing;
}

}  // namespace korvel::icongen
