#include "picturegen/palette.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <vector>

#include "picturegen/oklab.h"

namespace korvel::picturegen {
namespace {

// The drawings settle within a few rounds; this only bounds a pathological one.
constexpr int kMaxRounds = 16;
// How far (in Oklab) a rare blend on an anti-aliased edge may lie from the table's nearest
// colour before it takes a place in the table of its own, and how many it may take.
constexpr float kFarthestBlend = 0.04f;
constexpr int kMaxBlendSwaps = 32;

/// One distinct colour of the drawing and how many pixels have it.
struct Colour {
  QRgb rgb;
  Oklab lab;
  double weight;
};

using Members = std::vector<std::size_t>;  ///< indices into the distinct colours

QRgb Opaque(QRgb rgb) { return rgb | 0xff000000u; }

// Sorted by value, so that the result never depends on a hash's order.
std::vector<Colour> DistinctColours(const QImage& image) {
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) ++counts[Opaque(row[x])];
  }
  std::vector<Colour> colours;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    colours.push_back({it.key(), ToOklab(it.key()), static_cast<double>(it.value())});
  std::sort(colours.begin(), colours.end(), [](const Colour& x, const Colour& y) { return x.rgb < y.rgb; });
  return colours;
}

float Axis(const Oklab& lab, int axis) { return axis == 0 ? lab.L : axis == 1 ? lab.a : lab.b; }

Oklab Mean(const std::vector<Colour>& colours, const Members& members) {
  double weight = 0, L = 0, a = 0, b = 0;
  for (const std::size_t i : members) {
    const Colour& c = colours[i];
    weight += c.weight;
    L += c.weight * c.lab.L;
    a += c.weight * c.lab.a;
    b += c.weight * c.lab.b;
  }
  return {static_cast<float>(L / weight), static_cast<float>(a / weight), static_cast<float>(b / weight)};
}

/// A box of the median cut: its colours, how far they lie from their mean in all (weighted
/// squared distances), and the axis along which they spread most.
struct Box {
  Members members;
  double error = 0;
  int widestAxis = 0;
};

Box MakeBox(const std::vector<Colour>& colours, Members members) {
  const Oklab mean = Mean(colours, members);
  std::array<double, 3> spread{};
  for (const std::size_t i : members)
    for (int axis = 0; axis < 3; ++axis) {
      const double d = Axis(colours[i].lab, axis) - Axis(mean, axis);
      spread[static_cast<std::size_t>(axis)] += colours[i].weight * d * d;
    }
  Box box{std::move(members), spread[0] + spread[1] + spread[2], 0};
  box.widestAxis = static_cast<int>(std::max_element(spread.begin(), spread.end()) - spread.begin());
  return box;
}

// Splits a box of at least two colours at the weighted median of its widest axis.
std::pair<Box, Box> Split(const std::vector<Colour>& colours, Box box) {
  Members& members = box.members;
  std::sort(members.begin(), members.end(), [&](std::size_t x, std::size_t y) {
    return Axis(colours[x].lab, box.widestAxis) < Axis(colours[y].lab, box.widestAxis);
  });
  double total = 0;
  for (const std::size_t i : members) total += colours[i].weight;
  std::size_t cut = 1;
  for (double below = colours[members[0]].weight; cut + 1 < members.size() && below < total / 2; ++cut)
    below += colours[members[cut]].weight;
  Members upper(members.begin() + static_cast<std::ptrdiff_t>(cut), members.end());
  members.resize(cut);
  return {MakeBox(colours, std::move(members)), MakeBox(colours, std::move(upper))};
}

// A box of one colour cannot be split.
double SplitPriority(const Box& box) { return box.members.size() < 2 ? -1 : box.error; }

// The starting centres: boxes split, the most scattered first, until there are `count`.
std::vector<Oklab> MedianCut(const std::vector<Colour>& colours, int count) {
  Members all(colours.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  std::vector<Box> boxes = {MakeBox(colours, std::move(all))};
  while (boxes.size() < static_cast<std::size_t>(count)) {
    const auto widest = std::max_element(
        boxes.begin(), boxes.end(), [](const Box& x, const Box& y) { return SplitPriority(x) < SplitPriority(y); });
    if (SplitPriority(*widest) < 0) break;
    auto [lower, upper] = Split(colours, std::move(*widest));
    *widest = std::move(lower);
    boxes.push_back(std::move(upper));
  }
  std::vector<Oklab> centres;
  for (const Box& box : boxes) centres.push_back(Mean(colours, box.members));
  return centres;
}

std::size_t Nearest(const Oklab& lab, const std::vector<Oklab>& centres) {
  std::size_t best = 0;
  float bestDistance = SquaredDistance(lab, centres[0]);
  for (std::size_t i = 1; i < centres.size(); ++i) {
    const float distance = SquaredDistance(lab, centres[i]);
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

std::vector<Members> Clusters(const std::vector<Colour>& colours, const std::vector<Oklab>& centres) {
  std::vector<Members> clusters(centres.size());
  for (std::size_t i = 0; i < colours.size(); ++i) clusters[Nearest(colours[i].lab, centres)].push_back(i);
  return clusters;
}

// Lloyd's rounds: each colour to its nearest centre, each centre to its colours' mean.
std::vector<Members> KMeans(const std::vector<Colour>& colours, std::vector<Oklab> centres) {
  std::vector<Members> clusters = Clusters(colours, centres);
  for (int round = 0; round < kMaxRounds; ++round) {
    for (std::size_t c = 0; c < centres.size(); ++c)
      if (!clusters[c].empty()) centres[c] = Mean(colours, clusters[c]);
    std::vector<Members> next = Clusters(colours, centres);
    if (next == clusters) break;
    clusters = std::move(next);
  }
  return clusters;
}

// The cluster's own colour nearest its weighted mean.
const Colour& Representative(const std::vector<Colour>& colours, const Members& cluster) {
  const Oklab mean = Mean(colours, cluster);
  const auto nearest = std::min_element(cluster.begin(), cluster.end(), [&](std::size_t x, std::size_t y) {
    return SquaredDistance(colours[x].lab, mean) < SquaredDistance(colours[y].lab, mean);
  });
  return colours[*nearest];
}

std::vector<Oklab> Centres(const std::vector<Colour>& palette) {
  std::vector<Oklab> centres;
  for (const Colour& c : palette) centres.push_back(c.lab);
  return centres;
}

// The drawing's colour furthest from the table's nearest one, with that squared distance.
std::pair<std::size_t, float> WorstServed(const std::vector<Colour>& colours, const std::vector<Oklab>& centres) {
  std::pair<std::size_t, float> worst{0, -1.0f};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const float distance = SquaredDistance(colours[i].lab, centres[Nearest(colours[i].lab, centres)]);
    if (distance > worst.second) worst = {i, distance};
  }
  return worst;
}

// The two table colours nearest each other, the lighter by pixels second.
std::pair<std::size_t, std::size_t> ClosestPair(const std::vector<Colour>& palette) {
  std::pair<std::size_t, std::size_t> pair{0, 1};
  float closest = SquaredDistance(palette[0].lab, palette[1].lab);
  for (std::size_t i = 0; i < palette.size(); ++i)
    for (std::size_t j = i + 1; j < palette.size(); ++j)
      if (const float distance = SquaredDistance(palette[i].lab, palette[j].lab); distance < closest) {
        closest = distance;
        pair = {i, j};
      }
  if (palette[pair.first].weight < palette[pair.second].weight) std::swap(pair.first, pair.second);
  return pair;
}

// k-means serves the many pixels of a drawing and may leave a rare blend, one pixel on
// the edge of the point's mark, far from every colour of the table. While the worst-served
// colour lies further than kFarthestBlend, it takes the place of the lighter of the two
// table colours nearest each other, which lie closer together than it lies from the
// table, and their pixels go to the heavier one.
void ServeRareBlends(const std::vector<Colour>& colours, std::vector<Colour>& palette) {
  if (palette.size() < 2) return;
  for (int swap = 0; swap < kMaxBlendSwaps; ++swap) {
    const auto [worst, distance] = WorstServed(colours, Centres(palette));
    if (distance <= kFarthestBlend * kFarthestBlend) return;
    const auto [kept, dropped] = ClosestPair(palette);
    if (SquaredDistance(palette[kept].lab, palette[dropped].lab) >= distance) return;
    palette[kept].weight += palette[dropped].weight;
    palette[dropped] = colours[worst];
  }
}

/// The colours the table keeps, with the pixels each stands for.
std::vector<Colour> ChoosePalette(const std::vector<Colour>& colours, int count) {
  if (colours.size() <= static_cast<std::size_t>(count)) return colours;
  std::vector<Colour> palette;
  for (const Members& cluster : KMeans(colours, MedianCut(colours, count))) {
    if (cluster.empty()) continue;
    Colour chosen = Representative(colours, cluster);
    chosen.weight = 0;
    for (const std::size_t i : cluster) chosen.weight += colours[i].weight;
    palette.push_back(chosen);
  }
  ServeRareBlends(colours, palette);
  return palette;
}

}  // namespace

QImage ToPalette(const QImage& image, int colours) {
  const QImage drawing = image.convertToFormat(QImage::Format_RGB32);
  const std::vector<Colour> distinct = DistinctColours(drawing);
  std::vector<Colour> palette = ChoosePalette(distinct, std::clamp(colours, 1, kMaxPaletteColours));
  // The commonest colours first, for a table that reads well in a dump.
  std::stable_sort(palette.begin(), palette.end(),
                   [](const Colour& x, const Colour& y) { return x.weight > y.weight; });

  QList<QRgb> table;
  std::vector<Oklab> centres;
  for (const Colour& c : palette) {
    table.push_back(c.rgb);
    centres.push_back(c.lab);
  }
  // A colour the table holds maps to itself; any other to the nearest the table holds.
  QHash<QRgb, uchar> index;
  for (qsizetype i = 0; i < table.size(); ++i) index.insert(table[i], static_cast<uchar>(i));
  for (const Colour& c : distinct)
    if (!index.contains(c.rgb)) index.insert(c.rgb, static_cast<uchar>(Nearest(c.lab, centres)));

  QImage indexed(drawing.size(), QImage::Format_Indexed8);
  indexed.setColorTable(table);
  for (int y = 0; y < drawing.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
    uchar* out = indexed.scanLine(y);
    for (int x = 0; x < drawing.width(); ++x) out[x] = index.value(Opaque(in[x]));
  }
  return indexed;
}

}  // namespace korvel::picturegen
