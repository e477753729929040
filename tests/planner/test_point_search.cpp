#include <QTest>

#include "planner/point_search.h"
#include "text/utf8.h"

using namespace korvel;

namespace {

QStringList Names(const std::vector<const CataloguePoint*>& points) {
  QStringList names;
  for (const CataloguePoint* point : points) names << Utf8(point->displayName);
  return names;
}

}  // namespace

class TestPointSearch : public QObject {
  Q_OBJECT

 private slots:
  void onePoint_data();
  void onePoint();
  void notOnePoint_data();
  void notOnePoint();
  void everyPointByEachForm();
  void completions_data();
  void completions();
};

void TestPointSearch::onePoint_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("point");
  QTest::newRow("display name") << "Цзу-сань-ли (E.36)"
                                << "Цзу-сань-ли (E.36)";
  QTest::newRow("Russian name") << "Цзу-сань-ли"
                                << "Цзу-сань-ли (E.36)";
  QTest::newRow("without hyphens, small letters") << "цзусаньли"
                                                  << "Цзу-сань-ли (E.36)";
  QTest::newRow("spaces for hyphens, capitals") << "ЦЗУ САНЬ ЛИ"
                                                << "Цзу-сань-ли (E.36)";
  QTest::newRow("е where the name has е") << "е-мэнь"
                                          << "Е-мэнь (TR.2)";
  QTest::newRow("ё where the name has е") << "Ё-мэнь"
                                          << "Е-мэнь (TR.2)";
  QTest::newRow("code") << "E.36"
                        << "Цзу-сань-ли (E.36)";
  QTest::newRow("code without the dot") << "E36"
                                        << "Цзу-сань-ли (E.36)";
  QTest::newRow("code, small letter") << "e36"
                                      << "Цзу-сань-ли (E.36)";
  QTest::newRow("code with a Cyrillic е") << "е36"
                                          << "Цзу-сань-ли (E.36)";
  QTest::newRow("code with a Cyrillic Е and a dot") << "Е.36"
                                                    << "Цзу-сань-ли (E.36)";
  QTest::newRow("two-letter code") << "vb41"
                                   << "Цзу-линь-ци (VB.41)";
  QTest::newRow("code with a Cyrillic Р") << "Р.7"
                                          << "Ле-цюэ (P.7)";
  QTest::newRow("characters") << "足三里"
                              << "Цзу-сань-ли (E.36)";
  QTest::newRow("characters of a confluent point") << "列缺"
                                                   << "Ле-цюэ (P.7)";
  QTest::newRow("pinyin") << "zusanli"
                          << "Цзу-сань-ли (E.36)";
  QTest::newRow("pinyin in syllables") << "Zu San Li"
                                       << "Цзу-сань-ли (E.36)";
  QTest::newRow("pinyin with tone marks") << "zú sān lǐ"
                                          << "Цзу-сань-ли (E.36)";
  QTest::newRow("pinyin of a two-part key") << "lieque"
                                            << "Ле-цюэ (P.7)";
  QTest::newRow("name cut short, one point so") << "Цзу-сань"
                                                << "Цзу-сань-ли (E.36)";
  QTest::newRow("pinyin cut short, one point so") << "zusan"
                                                  << "Цзу-сань-ли (E.36)";
  QTest::newRow("whole name that begins another") << "Да-ду"
                                                  << "Да-ду (RP.2)";
  QTest::newRow("surrounding spaces") << "  Хэ-гу  "
                                      << "Хэ-гу (GI.4)";
}

void TestPointSearch::onePoint() {
  QFETCH(QString, typed);
  QFETCH(QString, point);
  const PointSearch search = SearchPoint(typed.toStdString());
  QVERIFY2(search.point != nullptr, qPrintable(Names(search.suggestions).join(", ")));
  QCOMPARE(Utf8(search.point->displayName), point);
}

void TestPointSearch::notOnePoint_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("ambiguous");
  QTest::addColumn<QStringList>("suggestions");
  QTest::newRow("begins four names") << "Тай" << true
                                     << QStringList{"Тай-бай (RP.3)", "Тай-си (R.3)", "Тай-чун (F.3)",
                                                    "Тай-юань (P.9)"};
  QTest::newRow("begins more than five: the first five")
      << "Ян" << true
      << QStringList{"Ян-гу (IG.5)", "Ян-лин-цюань (VB.34)", "Ян-си (GI.5)", "Ян-фу (VB.38)", "Ян-чи (TR.4)"};
  QTest::newRow("pinyin begins several") << "tai" << true
                                         << QStringList{"Тай-бай (RP.3)", "Тай-си (R.3)", "Тай-чун (F.3)",
                                                        "Тай-юань (P.9)"};
  QTest::newRow("misspelt pinyin") << "zusanly" << false << QStringList{"Цзу-сань-ли (E.36)"};
  QTest::newRow("misspelt name") << "Цзусонли" << false << QStringList{"Цзу-сань-ли (E.36)"};
  QTest::newRow("code cut short is no code") << "E3" << false << QStringList{};
  QTest::newRow("uncatalogued code") << "E.1" << false << QStringList{};
  QTest::newRow("nothing like a point") << "qwertyuiop" << false << QStringList{};
  QTest::newRow("empty") << "" << false << QStringList{};
  QTest::newRow("only hyphens") << "- -" << false << QStringList{};
  QTest::newRow("broken UTF-8") << QString::fromLatin1("\xff\xfe") << false << QStringList{};
}

void TestPointSearch::notOnePoint() {
  QFETCH(QString, typed);
  QFETCH(bool, ambiguous);
  QFETCH(QStringList, suggestions);
  const PointSearch search = SearchPoint(typed.toStdString());
  QCOMPARE(search.point, nullptr);
  QCOMPARE(search.ambiguous, ambiguous);
  QCOMPARE(Names(search.suggestions), suggestions);
}

// No two points share a name, pinyin, characters or code, so each form finds its own point.
void TestPointSearch::everyPointByEachForm() {
  for (const CataloguePoint& point : kPointCatalogue) {
    const std::string_view name = point.displayName;
    const std::string code(name.substr(name.find('(') + 1, name.size() - name.find('(') - 2));
    for (const std::string& typed : {std::string(point.displayName), std::string(ShortName(point)),
                                     std::string(point.key), std::string(point.characters), code}) {
      const PointSearch search = SearchPoint(typed);
      QVERIFY2(search.point == &point, typed.c_str());
    }
  }
}

void TestPointSearch::completions_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QStringList>("points");
  QTest::newRow("name begun") << "шао-"
                              << QStringList{"Шао-фу (C.8)", "Шао-хай (C.3)", "Шао-цзэ (IG.1)", "Шао-чун (C.9)",
                                             "Шао-шан (P.11)"};
  QTest::newRow("code begun") << "VB.4"
                              << QStringList{"Ся-си (VB.43)", "Цзу-линь-ци (VB.41)", "Цзу-цяо-инь (VB.44)",
                                             "Цю-сюй (VB.40)"};
  QTest::newRow("characters begun") << "足"
                                    << QStringList{"Цзу-линь-ци (VB.41)", "Цзу-сань-ли (E.36)", "Цзу-тун-гу (V.66)",
                                                   "Цзу-цяо-инь (VB.44)"};
  QTest::newRow("nothing begins so") << "щ" << QStringList{};
}

void TestPointSearch::completions() {
  QFETCH(QString, typed);
  QFETCH(QStringList, points);
  QCOMPARE(Names(PointsBeginningWith(typed.toStdString())), points);
}

QTEST_GUILESS_MAIN(TestPointSearch)
#include "test_point_search.moc"
