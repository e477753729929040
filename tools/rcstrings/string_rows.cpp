#include "rcstrings/string_rows.h"

#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <optional>

#include "rcstrings/channel_codes.h"

namespace korvel::rcstrings {

namespace {

// String ids are 16-bit in a Windows string table.
constexpr int kMaxId = 0xFFFF;

// Digits only: toUInt alone would also take signs and surrounding blanks.
std::optional<int> ParseId(QStringView field) {
  const bool digits = !field.isEmpty() && std::all_of(field.begin(), field.end(), [](QChar c) { return c.isDigit(); });
  bool ok = false;
  const uint id = digits ? field.toUInt(&ok, 10) : 0;
  if (!ok || id > kMaxId) return std::nullopt;
  return static_cast<int>(id);
}

bool HasControlCharacter(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// The fault of one row's text, if any.
std::optional<RowFault::Kind> TextFault(const QString& text) {
  if (text.isEmpty()) return RowFault::Kind::Empty;
  if (text.size() > kTextLimit) return RowFault::Kind::TooLong;
  if (HasControlCharacter(text)) return RowFault::Kind::ControlCharacter;
  return std::nullopt;
}

class Reader {
 public:
  void readLine(int line, QStringView content) {
    if (content.endsWith(u'\r')) content.chop(1);
    if (content.isEmpty() || content.startsWith(u'#')) return;
    const QList<QStringView> fields = content.split(u'\t');
    if (fields.size() != 3 || fields[1].isEmpty()) return addFault(RowFault::Kind::Malformed, line);
    const std::optional<int> id = ParseId(fields[0]);
    if (!id) return addFault(RowFault::Kind::BadId, line);
    // An id counts as given even when its text is refused, so a repeat is still reported.
    if (const auto earlier = firstLine_.constFind(*id); earlier != firstLine_.cend())
      return addFault(RowFault::Kind::Duplicate, line, *earlier);
    firstLine_.insert(*id, line);
    // The limit holds for the text as the module keeps it, joiners included.
    const QString text = JoinChannelCodes(fields[2].toString());
    if (const auto fault = TextFault(text)) return addFault(*fault, line, text.size());
    table_.rows.append({*id, text});
  }

  void addFault(RowFault::Kind kind, int line, qsizetype value = 0) { table_.faults.append({kind, line, value}); }

  StringTable take() { return std::move(table_); }

 private:
  StringTable table_;
  QHash<int, int> firstLine_;
};

}  // namespace

StringTable ReadStringRows(QByteArrayView bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString content = decoder(bytes);
  Reader reader;
  if (decoder.hasError()) {
    reader.addFault(RowFault::Kind::NotUtf8, 0);
    return reader.take();
  }
  int line = 0;
  for (const QStringView row : QStringView(content).split(u'\n')) reader.readLine(++line, row);
  return reader.take();
}

QString Describe(const RowFault& fault) {
  switch (fault.kind) {
    case RowFault::Kind::NotUtf8:
      return QStringLiteral("not valid UTF-8");
    case RowFault::Kind::Malformed:
      return QStringLiteral("expected id, key and text separated by tabs");
    case RowFault::Kind::BadId:
      return QStringLiteral("the id is not a number from 0 to %1").arg(kMaxId);
    case RowFault::Kind::Empty:
      return QStringLiteral("the text is empty");
    case RowFault::Kind::TooLong:
      return QStringLiteral("the text is %1 UTF-16 units long, more than %2, with a word joiner in each channel code")
          .arg(fault.value)
          .arg(kTextLimit);
    case RowFault::Kind::ControlCharacter:
      return QStringLiteral("the text holds a control character");
    case RowFault::Kind::Duplicate:
      return QStringLiteral("the id was already given on line %1").arg(fault.value);
  }
  return {};
}

}  // namespace korvel::rcstrings
