// The code pages of RTF files beyond the two our own tables hold, decoded by the system's
// converters (ICU through Qt on Linux, Windows' own on Windows): the same bytes give the
// same text on both systems, whether the decoder is asked directly or a document names
// the code page with \ansicpg.
#include <QTest>
#include <QTextDocument>

#include "formats/rtf/platform_decoder.h"
#include "formats/rtf/rich_text_file.h"

using namespace korvel;

namespace {

// Bytes of 0x80 and above as \'hh, as word processors write them; the rest as they are.
QByteArray RtfOf(int codePage, const QByteArray& bytes) {
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg" + QByteArray::number(codePage) + ' ';
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80)
      rtf += "\\'" + QByteArray::number(byte, 16);
    else if (c == '\\' || c == '{' || c == '}')
      rtf += QByteArray("\\") + c;
    else
      rtf += c;
  }
  return rtf + '}';
}

// The same text in each code page; 1251 and 1252 are read by our own tables on both systems.
void CodePageTable() {
  QTest::addColumn<int>("codePage");
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("text");

  QTest::newRow("1250, Central European: Czech")
      << 1250
      << QByteArray(
             "\x50\xf8\xed\x6c\x69\x9a\x20\x9e\x6c\x75\x9d\x6f\x75\xe8\x6b\xfd\x20\x6b\xf9\xf2\x20\xfa\x70\xec\x6c"
             "\x20\xef\xe1\x62\x65\x6c\x73\x6b\xe9\x20\xf3\x64\x79")
      << QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy");
  QTest::newRow("1251, Cyrillic, by our own table")
      << 1251
      << QByteArray(
             "\xd1\xfa\xe5\xf8\xfc\x20\xe6\xe5\x20\xe5\xf9\xb8\x20\xfd\xf2\xe8\xf5\x20\xec\xff\xe3\xea\xe8\xf5\x20"
             "\xf4\xf0\xe0\xed\xf6\xf3\xe7\xf1\xea\xe8\xf5\x20\xe1\xf3\xeb\xee\xea\x2c\x20\xe4\xe0\x20\xe2\xfb"
             "\xef\xe5\xe9\x20\xf7\xe0\xfe")
      << QStringLiteral("Съешь же ещё этих мягких французских булок, да выпей чаю");
  QTest::newRow("1252, Western, by our own table")
      << 1252
      << QByteArray(
             "\x46\x61\xe7\x61\x64\x65\x2c\x20\x6e\x61\xef\x76\x65\x20\x63\x61\x66\xe9\x20\x97\x20\x93\x8c\x75\x76"
             "\x72\x65\x94\x20\x80\x20\x35")
      << QStringLiteral("Façade, naïve café — “Œuvre” € 5");
  QTest::newRow("1253, Greek")
      << 1253
      << QByteArray(
             "\xce\xe5\xf3\xea\xe5\xf0\xdc\xe6\xf9\x20\xf4\xe7\xed\x20\xf8\xf5\xf7\xef\xf6\xe8\xfc\xf1\xe1\x20\xe2"
             "\xe4\xe5\xeb\xf5\xe3\xec\xdf\xe1")
      << QStringLiteral("Ξεσκεπάζω την ψυχοφθόρα βδελυγμία");
  // 子 is 8E 71: its second byte is an ASCII letter, which only the pair makes a character.
  QTest::newRow("932, Japanese: kana, kanji, half-width katakana")
      << 932
      << QByteArray(
             "\x82\xa2\x82\xeb\x82\xcd\x82\xc9\x82\xd9\x82\xd6\x82\xc6\x20\x8e\x71\x8c\xdf\x97\xac\x92\x8d\x20\xb6"
             "\xc0\xb6\xc5")
      << QStringLiteral("いろはにほへと 子午流注 ｶﾀｶﾅ");
  QTest::newRow("936, Simplified Chinese")
      << 936 << QByteArray("\xd7\xd3\xce\xe7\xc1\xf7\xd7\xa2\xa3\xba\xd5\xeb\xbe\xc4\xb5\xc4\xca\xb1\xb3\xbd")
      << QStringLiteral("子午流注：针灸的时辰");
}

}  // namespace

class TestCodePages : public QObject {
  Q_OBJECT

 private slots:
  void decodedByTheDecoder_data() { CodePageTable(); }
  void decodedByTheDecoder();
  void decodedInADocument_data() { CodePageTable(); }
  void decodedInADocument();
};

void TestCodePages::decodedByTheDecoder() {
  QFETCH(int, codePage);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, text);
  rtf::PlatformDecoder decoder;
  std::u16string decoded;
  decoder.decode(codePage, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), decoded);
  QCOMPARE(QString::fromStdU16String(decoded), text);
}

void TestCodePages::decodedInADocument() {
  QFETCH(int, codePage);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, text);
  QTextDocument document;
  rtf::LoadBytes(RtfOf(codePage, bytes), document);
  QCOMPARE(document.toPlainText(), text);
}

QTEST_GUILESS_MAIN(TestCodePages)
#include "test_code_pages.moc"
