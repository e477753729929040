#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "planner/point_search.h"
#include "text/edition.h"
#include "text/utf8.h"

using namespace korvel;

namespace {

QStringList Names(const std::vector<const StandardPoint*>& points) {
  QStringList names;
  for (const StandardPoint* point : points) names << Utf8(PointName(*point));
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
  void standardTable();
  void notOpened();
  void completions_data();
  void completions();
  void eitherEditionsForms_data();
  void eitherEditionsForms();
  void englishCompletions();
};

void TestPointSearch::onePoint_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("point");
  const QString zusanli = QStringLiteral("Цзу-сань-ли (E.36)");
  QTest::newRow("display name") << "Цзу-сань-ли (E.36)" << zusanli;
  QTest::newRow("Russian name") << "Цзу-сань-ли" << zusanli;
  QTest::newRow("without hyphens, small letters") << "цзусаньли" << zusanli;
  QTest::newRow("spaces for hyphens, capitals") << "ЦЗУ САНЬ ЛИ" << zusanli;
  QTest::newRow("е where the name has е") << "е-мэнь"
                                          << "Е-мэнь (TR.2)";
  QTest::newRow("ё where the name has е") << "Ё-мэнь"
                                          << "Е-мэнь (TR.2)";
  QTest::newRow("е where the name has э") << "Ле-цюе"
                                          << "Ле-цюэ (P.7)";
  QTest::newRow("е for every э") << "шень мень"
                                 << "Шэнь-мэнь (C.7)";
  QTest::newRow("code") << "E.36" << zusanli;
  QTest::newRow("code without the dot") << "E36" << zusanli;
  QTest::newRow("code, small letter") << "e36" << zusanli;
  QTest::newRow("code with a Cyrillic е") << "е36" << zusanli;
  QTest::newRow("code with a Cyrillic Е and a dot") << "Е.36" << zusanli;
  QTest::newRow("two-letter code") << "vb41"
                                   << "Цзу-линь-ци (VB.41)";
  QTest::newRow("code with a Cyrillic Р") << "Р.7"
                                          << "Ле-цюэ (P.7)";
  QTest::newRow("WHO code") << "ST36" << zusanli;
  QTest::newRow("WHO code with a dot") << "ST.36" << zusanli;
  QTest::newRow("WHO code, small letters and a space") << "st 36" << zusanli;
  QTest::newRow("WHO code of the large intestine") << "LI4"
                                                   << "Хэ-гу (GI.4)";
  QTest::newRow("WHO code of the kidney") << "KI3"
                                          << "Тай-си (R.3)";
  QTest::newRow("WHO code of the liver") << "LR3"
                                         << "Тай-чун (F.3)";
  QTest::newRow("LV for the liver") << "LV3"
                                    << "Тай-чун (F.3)";
  QTest::newRow("WHO code of the triple energizer") << "TE3"
                                                    << "Чжун-чжу (TR.3)";
  QTest::newRow("SJ for the triple energizer") << "SJ3"
                                               << "Чжун-чжу (TR.3)";
  QTest::newRow("WHO code of the pericardium") << "PC6"
                                               << "Нэй-гуань (MC.6)";
  QTest::newRow("WHO code of the heart") << "HT7"
                                         << "Шэнь-мэнь (C.7)";
  QTest::newRow("WHO code in mixed case") << "Lu9"
                                          << "Тай-юань (P.9)";
  QTest::newRow("UB for the bladder") << "UB62"
                                      << "Шэнь-май (V.62)";
  QTest::newRow("characters") << "足三里" << zusanli;
  QTest::newRow("characters of a confluent point") << "列缺"
                                                   << "Ле-цюэ (P.7)";
  QTest::newRow("traditional characters") << "太淵"
                                          << "Тай-юань (P.9)";
  QTest::newRow("traditional characters of the liver's source") << "太衝"
                                                                << "Тай-чун (F.3)";
  QTest::newRow("pinyin") << "zusanli" << zusanli;
  QTest::newRow("pinyin in syllables") << "Zu San Li" << zusanli;
  QTest::newRow("pinyin with tone marks") << "zú sān lǐ" << zusanli;
  QTest::newRow("pinyin with the apostrophe") << "Fù'āi"
                                              << "Фу-ай (RP.16)";
  QTest::newRow("pinyin of a two-part key") << "lieque"
                                            << "Ле-цюэ (P.7)";
  QTest::newRow("whole name that begins another") << "Да-ду"
                                                  << "Да-ду (RP.2)";
  QTest::newRow("surrounding spaces") << "  Хэ-гу  "
                                      << "Хэ-гу (GI.4)";
  QTest::newRow("a point no method opens, by name") << "Сань-инь-цзяо"
                                                    << "Сань-инь-цзяо (RP.6)";
  QTest::newRow("a point no method opens, by code") << "RP.6"
                                                    << "Сань-инь-цзяо (RP.6)";
  QTest::newRow("a point no method opens, by characters") << "三阴交"
                                                          << "Сань-инь-цзяо (RP.6)";
  QTest::newRow("governor vessel, Russian code") << "VG.20"
                                                 << "Бай-хуэй (VG.20)";
  QTest::newRow("governor vessel, WHO code") << "GV20"
                                             << "Бай-хуэй (VG.20)";
  QTest::newRow("conception vessel, WHO code") << "CV12"
                                               << "Чжун-вань (VC.12)";
}

void TestPointSearch::onePoint() {
  QFETCH(QString, typed);
  QFETCH(QString, point);
  const PointSearch search = SearchPoint(typed.toStdString());
  QVERIFY2(search.point != nullptr, qPrintable(Names(search.suggestions).join(", ")));
  QCOMPARE(Utf8(PointName(*search.point)), point);
}

void TestPointSearch::notOnePoint_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("ambiguous");
  QTest::addColumn<QStringList>("suggestions");
  QTest::newRow("begins more than five names: the first five")
      << "Тай" << true
      << QStringList{"Тай-бай (RP.3)", "Тай-и (E.23)", "Тай-си (R.3)", "Тай-чун (F.3)", "Тай-юань (P.9)"};
  QTest::newRow("pinyin begun") << "taic" << false << QStringList{"Тай-чун (F.3)"};
  QTest::newRow("a single letter suggests: ё, е and э alike")
      << "ё" << true << QStringList{"Е-мэнь (TR.2)", "Эр-мэнь (TR.21)", "Эр-хэ-ляо (TR.22)", "Эр-цзянь (GI.2)"};
  QTest::newRow("a name cut short suggests") << "Цзу-сань" << false << QStringList{"Цзу-сань-ли (E.36)"};
  QTest::newRow("two points of one name") << "Фу-ту" << true << QStringList{"Фу-ту (E.32)", "Фу-ту (GI.18)"};
  QTest::newRow("misspelt pinyin") << "zusanly" << false << QStringList{"Цзу-сань-ли (E.36)"};
  QTest::newRow("misspelt name") << "Цзусонли" << false << QStringList{"Цзу-сань-ли (E.36)"};
  QTest::newRow("no such number") << "E.99" << false << QStringList{};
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

// The codes and display names are each one point's; a name, pinyin or characters that
// two points share finds both.
void TestPointSearch::everyPointByEachForm() {
  for (const StandardPoint& point : kStandardPoints) {
    for (const std::string_view typed : {point.russianName, point.who, RussianCode(point)}) {
      const PointSearch search = SearchPoint(typed);
      QVERIFY2(search.point == &point, std::string(typed).c_str());
    }
    for (const std::string_view typed :
         {RussianName(point), point.pinyin, point.pinyinTones, point.simplified, point.traditional}) {
      const PointSearch search = SearchPoint(typed);
      const bool found = search.point == &point ||
                         (search.ambiguous && std::find(search.suggestions.begin(), search.suggestions.end(), &point) !=
                                                  search.suggestions.end());
      QVERIFY2(found, std::string(typed).c_str());
    }
  }
}

// Fourteen runs of numbers from 1, each code and display name once; the catalogue's
// points are among them (the header checks that at compile time).
void TestPointSearch::standardTable() {
  QSet<QString> codes;
  QSet<QString> names;
  QString channel;
  int number = 0;
  int channels = 0;
  for (const StandardPoint& point : kStandardPoints) {
    const QString who = Utf8(point.who);
    const qsizetype digits = who.indexOf(QRegularExpression(QStringLiteral("\\d")));
    if (who.left(digits) != channel) {
      channel = who.left(digits);
      number = 0;
      ++channels;
    }
    QCOMPARE(who.mid(digits).toInt(), ++number);
    QCOMPARE(Utf8(RussianCode(point)).section(u'.', 1), who.mid(digits));
    codes.insert(who);
    names.insert(Utf8(point.russianName));
  }
  QCOMPARE(channels, 14);
  QCOMPARE(codes.size(), qsizetype{361});
  QCOMPARE(names.size(), qsizetype{361});
  for (const CataloguePoint& point : kPointCatalogue) {
    const StandardPoint* standard = StandardPointOf(point);
    QVERIFY(standard != nullptr);
    QCOMPARE(Utf8(standard->pinyin).toLower(), Utf8(point.key).toLower());
    QCOMPARE(CataloguedPoint(*standard), &point);
  }
  QCOMPARE(CataloguedPoint(*SearchPoint("SP6").point), nullptr);
}

void TestPointSearch::notOpened() {
  QCOMPARE(Utf8(NotOpenedText(*SearchPoint("RP.6").point)),
           QStringLiteral("Сань-инь-цзяо (RP.6) не открывается ни одним из четырех методов: они открывают только "
                          "пять шу-точек, точки-юань и восемь точек слияния."));
}

void TestPointSearch::completions_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QStringList>("points");
  QTest::newRow("name begun") << "шао-"
                              << QStringList{"Шао-фу (C.8)", "Шао-хай (C.3)", "Шао-цзэ (IG.1)", "Шао-чун (C.9)",
                                             "Шао-шан (P.11)"};
  QTest::newRow("code begun") << "VB.4" << QStringList{"Ди-у-хуэй (VB.42)",   "Ся-си (VB.43)",       "Хань-янь (VB.4)",
                                                       "Цзу-линь-ци (VB.41)", "Цзу-цяо-инь (VB.44)", "Цю-сюй (VB.40)"};
  QTest::newRow("characters begun") << "足"
                                    << QStringList{"Цзу-линь-ци (VB.41)", "Цзу-сань-ли (E.36)", "Цзу-тун-гу (V.66)",
                                                   "Цзу-у-ли (F.10)", "Цзу-цяо-инь (VB.44)"};
  QTest::newRow("nothing begins so") << "щ" << QStringList{};
}

void TestPointSearch::completions() {
  QFETCH(QString, typed);
  QFETCH(QStringList, points);
  QCOMPARE(Names(PointsBeginningWith(typed.toStdString())), points);
}

// Whichever edition runs, a point is found by the names both show, by its pinyin with or
// without tones and by either code; and the edition then names it in its own way.
void TestPointSearch::eitherEditionsForms_data() {
  QTest::addColumn<bool>("english");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("point");
  for (const bool english : {false, true}) {
    const char* edition = english ? "English" : "Russian";
    const QString zusanli = english ? QStringLiteral("Zúsānlǐ (ST36)") : QStringLiteral("Цзу-сань-ли (E.36)");
    QTest::addRow("%s: Russian name shown", edition) << english << "Цзу-сань-ли (E.36)" << zusanli;
    QTest::addRow("%s: English name shown", edition) << english << "Zúsānlǐ (ST36)" << zusanli;
    QTest::addRow("%s: English name without tones", edition) << english << "zusanli (st36)" << zusanli;
    QTest::addRow("%s: Russian name", edition) << english << "цзу сань ли" << zusanli;
    QTest::addRow("%s: pinyin with tones", edition) << english << "Zúsānlǐ" << zusanli;
    QTest::addRow("%s: pinyin without tones", edition) << english << "zusanli" << zusanli;
    QTest::addRow("%s: WHO code", edition) << english << "ST36" << zusanli;
    QTest::addRow("%s: WHO code with a space", edition) << english << "ST 36" << zusanli;
    QTest::addRow("%s: WHO code, small letters", edition) << english << "st36" << zusanli;
    QTest::addRow("%s: Russian code", edition) << english << "E.36" << zusanli;
    QTest::addRow("%s: Russian code, Cyrillic", edition) << english << "Е36" << zusanli;
    QTest::addRow("%s: English name of a point no method opens", edition)
        << english << "Sānyīnjiāo (SP6)" << (english ? "Sānyīnjiāo (SP6)" : "Сань-инь-цзяо (RP.6)");
    QTest::addRow("%s: Triple Energizer's WHO code", edition)
        << english << "TE5" << (english ? "Wàiguān (TE5)" : "Вай-гуань (TR.5)");
  }
}

void TestPointSearch::eitherEditionsForms() {
  QFETCH(bool, english);
  QFETCH(QString, typed);
  QFETCH(QString, point);
  ChooseEdition(english ? Edition::English : Edition::Russian);
  const PointSearch search = SearchPoint(typed.toStdString());
  const QString found = search.point ? Utf8(PointName(*search.point)) : QString();
  ChooseEdition(Edition::Russian);
  QCOMPARE(found, point);
}

// The English edition offers its names in the order of their letters, tone marks aside.
void TestPointSearch::englishCompletions() {
  ChooseEdition(Edition::English);
  const QStringList names = Names(PointsBeginningWith("tai"));
  ChooseEdition(Edition::Russian);
  QCOMPARE(names, (QStringList{"Tàibái (SP3)", "Tàichōng (LR3)", "Tàixī (KI3)", "Tàiyǐ (ST23)", "Tàiyuān (LU9)"}));
}

QTEST_GUILESS_MAIN(TestPointSearch)
#include "test_point_search.moc"
