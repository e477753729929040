// The generated help texts and ten-day templates as LibreOffice Writer reads them: every
// character of their text is marked in their language, for Writer's spelling and
// hyphenation: Russian, and English in the English edition's files (Ziwu.en.dat). Writer
// saves each as flat ODT (.fodt, the XML of an .odt in one file), whose styles give each
// run of text its language. Needs LibreOffice (soffice), and is skipped without it; it
// is not installed where CI runs, as it would add minutes:
//   apt-get install libreoffice-writer-nogui && ctest --test-dir build -R libreoffice_language
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

namespace {

/// A style of the document: the language its text properties give, and the style it
/// takes the rest from.
struct Style {
  QString language;
  QString parent;
};

/// Styles by family and name; the family's default style has an empty name.
using Styles = QMap<QPair<QString, QString>, Style>;

/// Characters of the text by the language Writer gives them.
using Languages = QMap<QString, int>;

/// A style's language: its own, else its parent's, else the family's default.
QString LanguageOf(const Styles& styles, const QString& family, QString name) {
  for (int depth = 0; depth < 32; ++depth) {  // a loop of parents would end here
    const auto found = styles.constFind({family, name});
    if (found == styles.constEnd()) break;
    if (!found->language.isEmpty()) return found->language;
    if (found->parent.isEmpty()) break;
    name = found->parent;
  }
  return name.isEmpty() ? QString() : LanguageOf(styles, family, QString());
}

/// Counts the characters of each language in a flat ODT: a span's text style gives its
/// language where it has one, else the paragraph's style.
Languages TextLanguages(const QString& fodt) {
  QFile file(fodt);
  if (!file.open(QIODevice::ReadOnly)) return {{QStringLiteral("no file"), 1}};
  QXmlStreamReader xml(&file);
  Styles styles;
  QPair<QString, QString> style;  ///< the style being read
  struct Element {
    QString family;  ///< of its style: "paragraph", "text", or none
    QString style;
  };
  std::vector<Element> open;
  Languages languages;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const QXmlStreamAttributes attributes = xml.attributes();
      const QStringView name = xml.qualifiedName();
      if (name == u"style:style" || name == u"style:default-style") {
        style = {attributes.value("style:family").toString(), attributes.value("style:name").toString()};
        styles[style].parent = attributes.value("style:parent-style-name").toString();
      } else if (name == u"style:text-properties" && attributes.hasAttribute("fo:language")) {
        styles[style].language = attributes.value("fo:language").toString();
      }
      const bool paragraph = name == u"text:p" || name == u"text:h";
      const QString family = paragraph              ? QStringLiteral("paragraph")
                             : name == u"text:span" ? QStringLiteral("text")
                                                    : "";
      open.push_back({family, attributes.value("text:style-name").toString()});
    } else if (xml.isEndElement()) {
      open.pop_back();
    } else if (xml.isCharacters() && !xml.isWhitespace()) {
      const auto inParagraph = [](const Element& element) { return element.family == u"paragraph"; };
      if (std::none_of(open.begin(), open.end(), inParagraph)) continue;  // no text of the document's
      QString language;
      for (auto it = open.rbegin(); it != open.rend() && language.isEmpty(); ++it)
        if (!it->family.isEmpty()) language = LanguageOf(styles, it->family, it->style);
      languages[language.isEmpty() ? QStringLiteral("none") : language] += static_cast<int>(xml.text().size());
    }
  }
  return languages;
}

}  // namespace

class TestLibreOfficeLanguage : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void everyCharacterInItsLanguage_data();
  void everyCharacterInItsLanguage();

 private:
  QTemporaryDir converted_;
};

// One run of Writer converts all files, with a profile of its own, so that a Writer the
// user has open is not disturbed.
void TestLibreOfficeLanguage::initTestCase() {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty())
    QSKIP("LibreOffice (soffice) is not installed; apt-get install libreoffice-writer-nogui to run this test");
  QVERIFY(converted_.isValid());
  const QDir app(QStringLiteral(KORVEL_APP_DIR));
  QStringList arguments{QStringLiteral("-env:UserInstallation=file://") + converted_.filePath("profile"),
                        QStringLiteral("--headless"),
                        QStringLiteral("--convert-to"),
                        QStringLiteral("fodt"),
                        QStringLiteral("--outdir"),
                        converted_.path()};
  for (const QString& data : app.entryList({QStringLiteral("*.dat")}, QDir::Files)) {
    const QString rtf = converted_.filePath(QFileInfo(data).completeBaseName() + QStringLiteral(".rtf"));
    QVERIFY(QFile::copy(app.filePath(data), rtf));
    arguments << rtf;
  }
  QProcess writer;
  writer.start(soffice, arguments);
  QVERIFY(writer.waitForFinished(120'000));
  QCOMPARE(writer.exitCode(), 0);
}

void TestLibreOfficeLanguage::everyCharacterInItsLanguage_data() {
  QTest::addColumn<QString>("fodt");
  QTest::addColumn<QString>("language");
  const QDir app(QStringLiteral(KORVEL_APP_DIR));
  const QStringList files = app.entryList({QStringLiteral("*.dat")}, QDir::Files);
  QVERIFY(!files.isEmpty());
  for (const QString& data : files)
    QTest::newRow(qPrintable(data)) << converted_.filePath(QFileInfo(data).completeBaseName() + QStringLiteral(".fodt"))
                                    << (data.endsWith(QStringLiteral(".en.dat")) ? "en" : "ru");
}

void TestLibreOfficeLanguage::everyCharacterInItsLanguage() {
  QFETCH(QString, fodt);
  QFETCH(QString, language);
  const Languages languages = TextLanguages(fodt);
  QStringList counts;
  for (auto it = languages.begin(); it != languages.end(); ++it)
    counts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
  QVERIFY2(languages.keys() == QStringList{language}, qPrintable(QStringLiteral("characters: ") + counts.join(", ")));
}

QTEST_GUILESS_MAIN(TestLibreOfficeLanguage)
#include "test_libreoffice_language.moc"
