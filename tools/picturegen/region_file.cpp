#include "picturegen/region_file.h"

#include <algorithm>
#include <array>

#include "picturegen/data_lines.h"
#include "picturegen/point_text.h"
#include "picturegen/shape_styles.h"

namespace korvel::picturegen {
namespace {

struct FormName {
  std::string_view name;
  Shape::Form form;
  /// How many points the form needs at least, and at most (0: no limit).
  qsizetype minPoints;
  qsizetype maxPoints;
};

constexpr std::array kForms{
    FormName{"line", Shape::Form::Line, 2, 0},       FormName{"curve", Shape::Form::Curve, 2, 0},
    FormName{"loop", Shape::Form::Loop, 3, 0},       FormName{"polygon", Shape::Form::Polygon, 3, 0},
    FormName{"ellipse", Shape::Form::Ellipse, 2, 2}, FormName{"text", Shape::Form::Text, 1, 1},
};

const FormName* FindForm(QStringView name) {
  const auto* found = std::find_if(kForms.begin(), kForms.end(), [name](const FormName& form) {
    return name == QLatin1StringView(form.name.data(), form.name.size());
  });
  return found == kForms.end() ? nullptr : found;
}

// The shape of one line, or the reason it is not one.
QString ParseShape(const QStringList& words, Shape& shape) {
  shape.style = FindShapeStyle(words[0]);
  if (shape.style == nullptr) {
    return QStringLiteral("unknown style '%1'").arg(words[0]);
  }
  const FormName* form = words.size() > 1 ? FindForm(words[1]) : nullptr;
  if (form == nullptr) {
    return QStringLiteral("expected a form (line, curve, loop, polygon, ellipse, text) after the style");
  }
  shape.form = form->form;
  // A note's words follow its one point.
  const qsizetype end = shape.form == Shape::Form::Text ? std::min<qsizetype>(words.size(), 3) : words.size();
  shape.text = words.mid(end).join(u' ');
  if (shape.form == Shape::Form::Text && shape.text.isEmpty()) {
    return QStringLiteral("a note without words");
  }
  for (qsizetype i = 2; i < end; ++i) {
    QPointF point;
    if (!ParsePoint(words[i], point)) {
      return QStringLiteral("bad point '%1', expected X,Y").arg(words[i]);
    }
    shape.points.append(point);
  }
  const qsizetype count = shape.points.size();
  if (count < form->minPoints || (form->maxPoints > 0 && count > form->maxPoints)) {
    return QStringLiteral("%1 points for a %2").arg(count).arg(words[1]);
  }
  return {};
}

// Adds the region or shape of one line to `file`, or says why the line is neither.
QString TakeLine(const QString& line, RegionFile& file) {
  const QStringList words = line.trimmed().split(u' ', Qt::SkipEmptyParts);
  if (words[0] == u"region") {
    if (words.size() < 3) {
      return QStringLiteral("expected: region NAME CAPTION");
    }
    file.regions.append({words[1], words.mid(2).join(u' '), {}});
    return {};
  }
  if (file.regions.isEmpty()) {
    return QStringLiteral("a shape before the first region line");
  }
  Shape shape;
  QString reason = ParseShape(words, shape);
  if (reason.isEmpty()) {
    file.regions.last().shapes.append(shape);
  }
  return reason;
}

}  // namespace

RegionFile ReadRegionFile(const QString& path) {
  RegionFile file;
  file.error = ReadDataLines(path, [&file](const QString& line) { return TakeLine(line, file); });
  return file;
}

}  // namespace korvel::picturegen
