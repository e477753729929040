#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace korvel::rcstrings {

/// The longest text the program shows: it reads a string through a buffer of 513 UTF-16
/// units that holds the terminating zero. Longer texts would be cut, so they are refused.
constexpr qsizetype kTextLimit = 512;

/// One line of a description table: id, key and text, split by tabs. The key names the
/// point for a person reading the table; the string table needs only id and text.
struct StringRow {
  int id = 0;
  QString text;  ///< as the module holds it, its channel codes joined (JoinChannelCodes)
};

/// Why a line of the table was refused.
struct RowFault {
  enum class Kind {
    NotUtf8,           ///< the file is not valid UTF-8 (line 0)
    Malformed,         ///< not exactly three tab-separated fields, or an empty key
    BadId,             ///< the id is not a number from 0 to 65535
    Empty,             ///< the text is empty
    TooLong,           ///< the joined text has more than kTextLimit UTF-16 units; value is its length
    ControlCharacter,  ///< the text holds a control character, invisible in a review
    Duplicate,         ///< the id came before; value is the line where it did
  };
  Kind kind;
  int line = 0;
  /// The length for TooLong, the earlier line for Duplicate.
  qsizetype value = 0;
};

struct StringTable {
  QList<StringRow> rows;
  QList<RowFault> faults;
};

/// Reads a UTF-8 table; blank lines and lines starting with '#' are skipped. Every faulty
/// line is reported, so one run shows everything an editor has to fix.
StringTable ReadStringRows(QByteArrayView bytes);

/// The fault as a person reads it, without the file name.
QString Describe(const RowFault& fault);

}  // namespace korvel::rcstrings
