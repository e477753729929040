#include "translationcheck/ts_messages.h"

#include <QXmlStreamReader>

namespace korvel::translationcheck {
namespace {

// A translation counts when it is final and says something: lrelease leaves out the
// others, and the program shows the source text instead.
bool Finished(QXmlStreamReader& xml) {
  const QStringView type = xml.attributes().value(QStringLiteral("type"));
  const bool final = type.isEmpty();
  bool said = false;
  while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"translation") {
    if (xml.atEnd()) return false;
    if (xml.isCharacters() && !xml.isWhitespace()) said = true;
  }
  return final && said;
}

TsMessage ReadMessage(QXmlStreamReader& xml, const QString& context) {
  TsMessage message{context, {}, {}, false};
  while (xml.readNextStartElement()) {
    if (xml.name() == u"source")
      message.source = xml.readElementText();
    else if (xml.name() == u"comment")
      message.comment = xml.readElementText();
    else if (xml.name() == u"translation")
      message.finished = Finished(xml);
    else
      xml.skipCurrentElement();
  }
  return message;
}

void ReadContext(QXmlStreamReader& xml, TsFile& file) {
  QString name;
  while (xml.readNextStartElement()) {
    if (xml.name() == u"name")
      name = xml.readElementText();
    else if (xml.name() == u"message")
      file.messages << ReadMessage(xml, name);
    else
      xml.skipCurrentElement();
  }
}

}  // namespace

TsFile ReadTsMessages(const QByteArray& bytes) {
  TsFile file;
  QXmlStreamReader xml(bytes);
  if (!xml.readNextStartElement() || xml.name() != u"TS") {
    file.error = QStringLiteral("not a translation file (no <TS>)");
    return file;
  }
  while (xml.readNextStartElement()) {
    if (xml.name() == u"context")
      ReadContext(xml, file);
    else
      xml.skipCurrentElement();
  }
  if (xml.hasError()) file.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
  return file;
}

QString MessageKey(const TsMessage& message) {
  return message.context + u'\x1f' + message.source + u'\x1f' + message.comment;
}

}  // namespace korvel::translationcheck
