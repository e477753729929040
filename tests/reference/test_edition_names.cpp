/*
 * Checks that names of points, channels, vessels, trigrams, stems, branches and dates follow the
 * edition chosen through ChooseEdition(), a setting shared by the whole process. One table sends a
 * kind and a key through NameOf() and compares the result in Russian, in English and in Russian
 * again. A sweep over the catalogue and calendar tables looks for names left empty or left in the
 * wrong script. A second table stores functions instead of strings, so that the text of the Ziwu,
 * Nazi, Feiteng and Tortoise methods is made after each switch. Every test may leave English
 * chosen, and cleanup() puts Russian back before the next row.
 */
#include <QTest>

#include "calendar/date_line.h"
#include "calendar/stems_branches.h"
#include "catalogue/channels.h"
#include "catalogue/confluent_vessels.h"
#include "catalogue/point_catalogue.h"
#include "catalogue/standard_points.h"
#include "catalogue/trigrams.h"
#include "feiteng/feiteng_method.h"
#include "nazi/nazi_method.h"
#include "text/edition.h"
#include "text/utf8.h"
#include "tortoise/tortoise_method.h"
#include "ziwu/ziwu_table.h"

using namespace korvel;

namespace {

// What a row of the table names, each through the function the windows call.
enum class Shown {
  // The kind decides how the key of a row is read: a catalogue key for points and vessels, the
  // code in `who` for standard points, a channel code such as "TR", a picture name for trigrams, a
  // decimal number for stems and branches. The two date kinds ignore it.
  Point,
  ShortPoint,
  StandardPoint,
  ChannelText,
  ChannelName,
  ChannelRowName,
  ChannelWithCode,
  Vessel,
  Trigram,
  Stem,
  Branch,
  Date,
  SolarDate
};

// A fixed moment keeps the date rows independent of the clock. Its last field, the seconds, does
// not appear in the expected text: 10, 15, 0 is shown as "10:15".
constexpr Moment kChristmas{2026, 12, 25, 10, 15, 0};

// Gives the name in whatever edition is chosen at the time of the call, so the same arguments give
// different text after ChooseEdition(). For the two point kinds the key must be in the catalogue,
// since the result of FindPoint() is dereferenced without a check.
QString NameOf(Shown shown, const QString& of) {
  const std::string key = of.toStdString();
  switch (shown) {
    case Shown::Point:
      return Utf8(PointName(*FindPoint(key)));
    case Shown::ShortPoint:
      return Utf8(ShortName(*FindPoint(key)));
    case Shown::StandardPoint:
      // Searched by `who`, for example "SP6". A code that is not in the table gives an empty
      // string, which then fails against the row's non-empty expectation.
      for (const StandardPoint& point : kStandardPoints)
        if (point.who == key) return Utf8(PointName(point));
      return {};
    case Shown::ChannelText:
      return Utf8(ChannelText(ChannelOfCode(key)));
    case Shown::ChannelName:
      return Utf8(ChannelName(ChannelOfCode(key)));
    case Shown::ChannelRowName:
      return Utf8(ChannelRowName(ChannelOfCode(key)));
    case Shown::ChannelWithCode:
      return QString::fromStdString(ChannelWithCode(ChannelOfCode(key)));
    case Shown::Vessel:
      return Utf8(VesselOf(key));
    case Shown::Trigram:
      return Utf8(TrigramName(key));
    case Shown::Stem:
      // toInt() gives 0 for text that is no number, and 0 lies below the first stem, so a mistyped
      // key cannot pass for stem 1.
      return Utf8(StemName(of.toInt()));
    case Shown::Branch:
      return Utf8(BranchName(of.toInt()));
    case Shown::Date:
      // Without a second moment the text is the single civil line; the next case passes one and
      // expects the solar time on a line of its own.
      return QString::fromStdString(DateLine(kChristmas, std::nullopt));
    case Shown::SolarDate:
      return QString::fromStdString(DateLines(kChristmas, Moment{2026, 12, 25, 9, 5, 0}));
  }
  return {};
}

// What a method's core gives its window, made anew in the edition of the moment.
using MethodText = QString (*)();

}  // namespace

// QTest::addColumn and QFETCH carry values through QVariant, which needs the type declared. The
// macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Shown)
Q_DECLARE_METATYPE(MethodText)

class TestEditionNames : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this after every row, also when a failed QCOMPARE has left the test early with
  // English still chosen. Without it the next row would start in the wrong edition.
  void cleanup() { ChooseEdition(Edition::Russian); }
  // Qt Test pairs a function with its table by the _data suffix: the table is filled first, then
  // the function runs once for each row. Renaming one of them alone breaks the pair.
  void inBothEditions_data();
  void inBothEditions();
  void everyNameHasAnEnglishForm();
  void methodsFollowTheEdition_data();
  void methodsFollowTheEdition();
};

// The values of a row must follow the order and the exact types of these columns. The key stays
// the same for both editions; only the expected text differs.
void TestEditionNames::inBothEditions_data() {
  QTest::addColumn<Shown>("shown");
  QTest::addColumn<QString>("of");
  QTest::addColumn<QString>("russian");
  QTest::addColumn<QString>("english");
  // The letters of the code change with the edition while the number stays: E.36 becomes ST36, and
  // the dot goes.
  QTest::newRow("point of Kzw.dll") << Shown::Point << "Zusanli"
                                    << "Цзу-сань-ли (E.36)"
                                    << "Zúsānlǐ (ST36)";
  QTest::newRow("point described last") << Shown::Point << "Hegu"
                                        << "Хэ-гу (GI.4)"
                                        << "Hégǔ (LI4)";
  QTest::newRow("point of Klg.dll") << Shown::Point << "LieQue"
                                    << "Ле-цюэ (P.7)"
                                    << "Lièquē (LU7)";
  QTest::newRow("Triple Energizer point") << Shown::Point << "WaiGuan"
                                          << "Вай-гуань (TR.5)"
                                          << "Wàiguān (TE5)";
  QTest::newRow("short name") << Shown::ShortPoint << "Shaoshang"
                              << "Шао-шан"
                              << "Shàoshāng";
  QTest::newRow("point no method opens") << Shown::StandardPoint << "SP6"
                                         << "Сань-инь-цзяо (RP.6)"
                                         << "Sānyīnjiāo (SP6)";
  QTest::newRow("conception vessel point") << Shown::StandardPoint << "CV17"
                                           << "Дань-чжун (VC.17)"
                                           << "Dànzhōng (CV17)";
  // The Russian form is in the genitive and carries its own word for channel, ready to follow a
  // heading; the row forms further down leave that word out.
  QTest::newRow("channel after a heading") << Shown::ChannelText << "TR"
                                           << "канала Сань-цзяо"
                                           << "Triple Energizer channel";
  QTest::newRow("channel by its organ") << Shown::ChannelName << "MC"
                                        << "перикард"
                                        << "Pericardium";
  QTest::newRow("channel as a row") << Shown::ChannelRowName << "V"
                                    << "мочевого пузыря"
                                    << "Bladder";
  QTest::newRow("Triple Energizer as a row") << Shown::ChannelRowName << "TR"
                                             << "Сань-цзяо"
                                             << "Triple Energizer";
  // The key is the code shown in Russian, F, even when the English text shows LR. Looking a
  // channel up does not depend on the edition.
  QTest::newRow("channel with its code") << Shown::ChannelWithCode << "F"
                                         << "печень (F)"
                                         << "Liver (LR)";
  QTest::newRow("two-word channel") << Shown::ChannelWithCode << "IG"
                                    << "тонкий кишечник (IG)"
                                    << "Small Intestine (SI)";
  QTest::newRow("vessel") << Shown::Vessel << "GongSun"
                          << "Чун-май"
                          << "Thoroughfare Vessel";
  QTest::newRow("governor vessel") << Shown::Vessel << "Houxi"
                                   << "Ду-май"
                                   << "Governor Vessel";
  // Zusanli is a point of the catalogue, as the first row shows, but has no vessel: the answer is
  // empty text in both editions, not an error.
  QTest::newRow("no vessel") << Shown::Vessel << "Zusanli"
                             << ""
                             << "";
  QTest::newRow("trigram") << Shown::Trigram << "T_QIAN"
                           << "Цянь"
                           << "Qián";
  QTest::newRow("trigram, third tone") << Shown::Trigram << "T_KAN"
                                       << "Кань"
                                       << "Kǎn";
  QTest::newRow("first stem") << Shown::Stem << "1"
                              << "Цзя (1)"
                              << "Jiǎ (1)";
  QTest::newRow("last stem") << Shown::Stem << "10"
                             << "Гуй (10)"
                             << "Guǐ (10)";
  // One past the last stem. Together with the rows for 1 and 10 this pins both ends of the range;
  // the branches are tested likewise with 8, 12 and 0.
  QTest::newRow("no stem") << Shown::Stem << "11"
                           << ""
                           << "";
  QTest::newRow("branch") << Shown::Branch << "8"
                          << "Вэй (8)"
                          << "Wèi (8)";
  QTest::newRow("last branch") << Shown::Branch << "12"
                               << "Хай (12)"
                               << "Hài (12)";
  QTest::newRow("no branch") << Shown::Branch << "0"
                             << ""
                             << "";
  QTest::newRow("date line") << Shown::Date << ""
                             << "25 декабря 2026 года   10:15"
                             << "25 December 2026   10:15";
  // The hour is written without a leading zero and the minute with one: 9 and 5 give "9:05".
  QTest::newRow("date line with the sun") << Shown::SolarDate << ""
                                          << "25 декабря 2026 года   10:15\nсолнечное время 9:05"
                                          << "25 December 2026   10:15\nsolar time 9:05";
}

// Russian as it always was, English as the English edition names things; and back.
void TestEditionNames::inBothEditions() {
  QFETCH(Shown, shown);
  QFETCH(QString, of);
  QFETCH(QString, russian);
  QFETCH(QString, english);
  // No edition is chosen before this first comparison, so it relies on Russian being in force at
  // the start of each row.
  QCOMPARE(NameOf(shown, of), russian);
  ChooseEdition(Edition::English);
  QCOMPARE(NameOf(shown, of), english);
  // Going back catches a name that was kept from the English call instead of being looked up
  // again.
  ChooseEdition(Edition::Russian);
  QCOMPARE(NameOf(shown, of), russian);
}

// Every name of the catalogue and the calendar, in every form the windows show, has an
// English form without Cyrillic: none falls back to Russian.
void TestEditionNames::everyNameHasAnEnglishForm() {
  const auto cyrillic = [](const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
  };
  QStringList russian;
  QStringList english;
  // Takes a function, not a finished string, because the name has to be made after each switch. It
  // leaves English chosen, which is harmless inside the sweep, as every call sets Russian first.
  const auto both = [&](const auto& shownName) {
    ChooseEdition(Edition::Russian);
    russian << shownName();
    ChooseEdition(Edition::English);
    english << shownName();
  };
  for (const StandardPoint& point : kStandardPoints) both([&] { return Utf8(PointName(point)); });
  for (const CataloguePoint& point : kPointCatalogue) {
    both([&] { return Utf8(PointName(point)); });
    both([&] { return Utf8(ShortName(point)); });
    both([&] { return Utf8(CataloguedResources(point).name); });
  }
  for (const Channel& channel : kChannels) {
    both([&] { return Utf8(ChannelText(channel)); });
    both([&] { return Utf8(ChannelName(channel)); });
    both([&] { return Utf8(ChannelRowName(channel)); });
    both([&] { return QString::fromStdString(ChannelWithCode(channel)); });
  }
  for (const ConfluentVessel& row : kConfluentVessels) {
    both([&] { return Utf8(VesselOf(row.key)); });
    both([&] { return Utf8(ConfluentCardResources(row.key).name); });
  }
  for (const Trigram& trigram : kTrigrams) both([&] { return Utf8(TrigramName(trigram.picture)); });
  // Stems and branches are numbered from 1, so the count itself is the last valid number and the
  // loops include it.
  for (Stem s = 1; s <= kStemCount; ++s) both([&] { return Utf8(StemName(s)); });
  for (Branch b = 1; b <= kBranchCount; ++b) both([&] { return Utf8(BranchName(b)); });
  for (int month = 1; month <= 12; ++month)
    both([&] { return QString::fromStdString(TodayText(1, month, 2026, 0, 0)); });
  // Checked here and not inside `both`, since a failing QVERIFY2 returns only from the function it
  // stands in; within the lambda the sweep would carry on.
  for (const QString& name : english) QVERIFY2(!name.isEmpty() && !cyrillic(name), qPrintable(name));
  // The opposite check keeps the one above honest: if the switch did nothing and English came out
  // both times, these names would have no Cyrillic and fail.
  for (const QString& name : russian) QVERIFY2(!name.isEmpty() && cyrillic(name), qPrintable(name));
}

void TestEditionNames::methodsFollowTheEdition_data() {
  QTest::addColumn<MethodText>("text");
  QTest::addColumn<QString>("russian");
  QTest::addColumn<QString>("english");
  // The cast turns a lambda without captures into a plain function pointer, the exact type of the
  // column. A string made here would be fixed in the edition in force while the table is filled.
  QTest::newRow("ziwu: open point") << MethodText([] { return Utf8(ZiwuCellAt(2).pointText); }) << "Син-цзянь (F.2)"
                                    << "Xíngjiān (LR2)";
  QTest::newRow("ziwu: its channel") << MethodText([] { return Utf8(ZiwuCellAt(2).channel); }) << "канала печени"
                                     << "Liver channel";
  QTest::newRow("ziwu: channel on duty") << MethodText([] { return Utf8(ZiwuCellAt(2).duty); }) << "канала почек"
                                         << "Kidney channel";
  QTest::newRow("ziwu: passing point") << MethodText([] { return Utf8(ZiwuCellAt(4).passing[0]); }) << "Тай-си (R.3)"
                                       << "Tàixī (KI3)";
  // Both expectations are empty, so the wording is left open, but the text must still be
  // non-empty, free of Cyrillic in English and the same after the return to Russian.
  QTest::newRow("ziwu: filled cell") << MethodText([] { return Utf8(ZiwuCellAt(1, ZiwuFill::Full).channel); }) << ""
                                     << "";
  QTest::newRow("ziwu: outlook") << MethodText([] { return QString::fromStdString(ZiwuOutlook(1)[0].point); })
                                 << "Син-цзянь (F.2)"
                                 << "Xíngjiān (LR2)";
  QTest::newRow("nazi: channel") << MethodText([] { return Utf8(NaziOpeningAt(2).channel); }) << "канала печени"
                                 << "Liver channel";
  QTest::newRow("nazi: point") << MethodText([] {
    return Utf8(NaziOpeningAt(2).withRole(NaziRole::Reduce).displayName);
  }) << "Син-цзянь (F.2)"
                               << "Xíngjiān (LR2)";
  // Here the `point` field of the outlook holds a channel with its code, unlike the Ziwu outlook,
  // where it holds a point.
  QTest::newRow("nazi: outlook") << MethodText([] { return QString::fromStdString(NaziOutlook(1)[0].point); })
                                 << "печень (F)"
                                 << "Liver (LR)";
  QTest::newRow("feiteng: point") << MethodText([] { return Utf8(FeitengOpeningAt(1).displayName); })
                                  << "Гун-сунь (RP.4)"
                                  << "Gōngsūn (SP4)";
  QTest::newRow("feiteng: vessel") << MethodText([] { return Utf8(FeitengOpeningAt(1).vessel); }) << "Чун-май"
                                   << "Thoroughfare Vessel";
  QTest::newRow("feiteng: trigram") << MethodText([] { return Utf8(FeitengOpeningAt(1).trigramName); }) << "Цянь"
                                    << "Qián";
  QTest::newRow("tortoise: outlook") << MethodText([] {
    return QString::fromStdString(TortoiseOutlook(DoubleHourSigns{1, 1, 1, 1})[0].point);
  }) << ""
                                     << "";
}

// Russian as before, English once the edition turns, Russian again after it: nothing a
// core keeps (the Ziwu table is made once) stays in the other edition.
void TestEditionNames::methodsFollowTheEdition() {
  QFETCH(MethodText, text);
  QFETCH(QString, russian);
  QFETCH(QString, english);
  // Each text is taken as a QString before the next switch, so the later comparisons work on what
  // the method gave at that moment.
  const QString before = text();
  ChooseEdition(Edition::English);
  const QString inEnglish = text();
  ChooseEdition(Edition::Russian);
  QCOMPARE(text(), before);
  // An empty expectation: only that English has no Russian in it.
  if (!russian.isEmpty()) QCOMPARE(before, russian);
  if (!english.isEmpty()) QCOMPARE(inEnglish, english);
  // Runs for every row, also those with an expected text, so an empty English result fails even
  // where the table says nothing about it.
  QVERIFY2(!inEnglish.isEmpty() && std::none_of(inEnglish.begin(), inEnglish.end(),
                                                [](QChar c) { return c.script() == QChar::Script_Cyrillic; }),
           qPrintable(inEnglish));
}

// Only strings are tested, so a main without a GUI application is enough and no display is needed.
// The .moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestEditionNames)
#include "test_edition_names.moc"
