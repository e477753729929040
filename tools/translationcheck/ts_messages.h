#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace korvel::translationcheck {

/// One text of a translation file, as lupdate found it in the sources and a translator
/// left it.
struct TsMessage {
  QString context;
  QString source;
  QString comment;        ///< the disambiguation, part of what tells two texts apart
  bool finished = false;  ///< translated, and not marked unfinished, vanished or obsolete
};

struct TsFile {
  QList<TsMessage> messages;
  QString error;  ///< why the XML could not be read; empty when it could
};

/// The messages of a .ts file.
TsFile ReadTsMessages(const QByteArray& xml);

/// What tells a text apart from every other: its context, source and disambiguation.
QString MessageKey(const TsMessage& message);

}  // namespace korvel::translationcheck
