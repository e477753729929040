#include <QTest>
#include <QTimeZone>
#include <algorithm>

#include "places/place_search.h"
#include "text/edition.h"
#include "text/utf8.h"

using namespace korvel;

namespace {

QStringList RussianNames(const std::vector<const Place*>& places) {
  QStringList names;
  for (const Place* place : places) names << Utf8(place->russian);
  return names;
}

// The English edition for one test, the Russian again after it, whatever it ends with.
// The places have no sentences, so no translation is needed.
struct EnglishChosen {
  EnglishChosen() { ChooseEdition(Edition::English); }
  ~EnglishChosen() { ChooseEdition(Edition::Russian); }
  EnglishChosen(const EnglishChosen&) = delete;
  EnglishChosen& operator=(const EnglishChosen&) = delete;
};

QString Title(const Place& place) { return Utf8(ShownName(place)) + QStringLiteral(", ") + Utf8(ShownCountry(place)); }

}  // namespace

class TestPlaces : public QObject {
  Q_OBJECT

 private slots:
  // The capitals the list must hold whatever the gazetteer's populations say.
  void holdsCapital_data() {
    QTest::addColumn<QString>("capital");
    QTest::addColumn<QString>("country");
    const char* const capitals[][2] = {{"Москва", "RU"},  {"Минск", "BY"},   {"Киев", "UA"},      {"Кишинёв", "MD"},
                                       {"Ереван", "AM"},  {"Баку", "AZ"},    {"Астана", "KZ"},    {"Бишкек", "KG"},
                                       {"Душанбе", "TJ"}, {"Ашхабад", "TM"}, {"Ташкент", "UZ"},   {"Таллин", "EE"},
                                       {"Рига", "LV"},    {"Вильнюс", "LT"}, {"Тбилиси", "GE"},   {"Иерусалим", "IL"},
                                       {"Берлин", "DE"},  {"Париж", "FR"},   {"Вашингтон", "US"}, {"Пекин", "CN"}};
    for (const auto& [capital, country] : capitals)
      QTest::newRow(capital) << QString::fromUtf8(capital) << QString::fromUtf8(country);
  }
  void holdsCapital() {
    QFETCH(QString, capital);
    QFETCH(QString, country);
    const auto places = AllPlaces();
    const auto found =
        std::find_if(places.begin(), places.end(), [&](const Place& place) { return Utf8(place.russian) == capital; });
    QVERIFY(found != places.end());
    QCOMPARE(Utf8(found->countryCode), country);
  }

  // A wrong sign or a swapped pair would put a city in the sea or in the wrong zone.
  void everyRowIsAPlace() {
    const auto places = AllPlaces();
    QVERIFY(places.size() >= 250);
    for (const Place& place : places) {
      const QString name = Utf8(place.russian);
      QVERIFY2(place.longitude >= -180 && place.longitude <= 180, qPrintable(name));
      QVERIFY2(place.latitude >= -90 && place.latitude <= 90, qPrintable(name));
      QVERIFY2(
          !place.english.empty() && !place.country.empty() && !place.englishCountry.empty() && place.population > 0,
          qPrintable(name));
    }
    const auto moscow =
        std::find_if(places.begin(), places.end(), [](const Place& p) { return p.english == "Moscow"; });
    QVERIFY(moscow != places.end());
    QVERIFY(std::abs(moscow->longitude - 37.62) < 0.01 && std::abs(moscow->latitude - 55.75) < 0.01);
    QCOMPARE(Utf8(moscow->zone), QStringLiteral("Europe/Moscow"));
  }

  // Every zone is one the system's time zone database knows by that name. Qt 6.4 on
  // Windows knows some zones only by their former names (Europe/Kiev for Europe/Kyiv);
  // nothing at run time reads a place's zone, so there the check is left to the table's
  // maker, which takes each name from tzdata.
  void everyZoneIsKnown() {
    if (!QTimeZone("Europe/Kyiv").isValid()) QSKIP("this system's time zones predate the current names");
    QStringList unknown;
    for (const Place& place : AllPlaces()) {
      const QByteArray zone(place.zone.data(), qsizetype(place.zone.size()));
      if (!QTimeZone(zone).isValid()) unknown << QString::fromLatin1(zone);
    }
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(u' ')));
  }

  void search_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("first");
    QTest::newRow("Russian, as written") << "Москва"
                                         << "Москва";
    QTest::newRow("Russian, in capitals") << "МОСКВА"
                                          << "Москва";
    QTest::newRow("English, in small letters") << "moscow"
                                               << "Москва";
    QTest::newRow("ё typed as е") << "кишинев"
                                  << "Кишинёв";
    QTest::newRow("е where the name has ё") << "Кельн"
                                            << "Кёльн";
    QTest::newRow("ё where the name has е") << "ёкатеринбург"
                                            << "Екатеринбург";
    QTest::newRow("English without its accents") << "sao paulo"
                                                 << "Сан-Паулу";
    QTest::newRow("English with its umlaut") << "KÖLN"
                                             << "Кёльн";
    QTest::newRow("a space for the hyphen") << "санкт петербург"
                                            << "Санкт-Петербург";
    QTest::newRow("spaces around") << "  рига "
                                   << "Рига";
    QTest::newRow("the larger of two beginnings") << "нов"
                                                  << "Новосибирск";
    QTest::newRow("a beginning before a middle") << "ОМ"
                                                 << "Омск";
    QTest::newRow("a country: its largest city") << "германия"
                                                 << "Берлин";
  }
  void search() {
    QFETCH(QString, query);
    QFETCH(QString, first);
    const QStringList found = RussianNames(FindPlaces(query));
    QVERIFY2(!found.isEmpty(), qPrintable(query));
    QCOMPARE(found.first(), first);
  }

  // A name that begins with the query, then a word of one that does, then one that holds it.
  void searchRanksBeginningsFirst() {
    const QStringList found = RussianNames(FindPlaces(u"нов"));
    QVERIFY(found.indexOf(u"Новокузнецк") < found.indexOf(u"Нижний Новгород"));
    const QStringList middle = RussianNames(FindPlaces(u"град"));
    QVERIFY(middle.indexOf(u"Волгоград") >= 0);
    QVERIFY(middle.indexOf(u"Белград") >= 0);
  }

  void searchFindsNothingOrEverything() {
    QVERIFY(FindPlaces(u"Атлантида").empty());
    QVERIFY(FindPlaces(u"zzz").empty());
    const auto every = FindPlaces(u"");
    QCOMPARE(every.size(), AllPlaces().size());
    QCOMPARE(every.front(), &AllPlaces().front());
    QCOMPARE(FindPlaces(u"   ").size(), AllPlaces().size());
  }

  // The English edition shows a place by its English name and country, finds it by
  // those and by its Russian ones, and lists the places in the order of their English names.
  void englishEdition_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("first");
    QTest::newRow("English name") << "Rostov-on-Don"
                                  << "Rostov-on-Don, Russia";
    QTest::newRow("English name, without the apostrophe GeoNames gives it") << "arkhangelsk"
                                                                            << "Arkhangelsk, Russia";
    QTest::newRow("English name, without its umlaut") << "koln"
                                                      << "Köln, Germany";
    QTest::newRow("Russian name") << "москва"
                                  << "Moscow, Russia";
    QTest::newRow("a country in English: its largest city") << "germany"
                                                            << "Berlin, Germany";
    QTest::newRow("a country in Russian") << "Германия"
                                          << "Berlin, Germany";
  }
  void englishEdition() {
    QFETCH(QString, query);
    QFETCH(QString, first);
    const EnglishChosen english;
    const std::vector<const Place*> found = FindPlaces(query);
    QVERIFY2(!found.empty(), qPrintable(query));
    QCOMPARE(Title(*found.front()), first);
  }

  void englishEditionListsInEnglishOrder() {
    QCOMPARE(Title(AllPlaces().front()), QStringLiteral("Абу-Даби, ОАЭ"));
    const EnglishChosen english;
    const auto places = AllPlaces();
    QCOMPARE(places.size(), size_t(310));
    QCOMPARE(Title(places.front()), QStringLiteral("Abu Dhabi, United Arab Emirates"));
    for (std::size_t i = 1; i < places.size(); ++i)
      QVERIFY2(PlaceSearchKey(Utf8(places[i - 1].english)) <= PlaceSearchKey(Utf8(places[i].english)),
               qPrintable(Utf8(places[i].english)));
    // The list's order is the one a chosen place is found again in, by its Russian name as kept.
    const auto every = FindPlaces(u"");
    QCOMPARE(every.front(), &places.front());
    const Place* moscow = FindPlaces(u"Moscow").front();
    QCOMPARE(PlaceAt(u"Москва", moscow->longitude), moscow);
  }

  void placeAtItsLongitude() {
    const Place* moscow = PlaceAt(u"Москва", FindPlaces(u"Москва").front()->longitude);
    QVERIFY(moscow);
    QCOMPARE(Utf8(moscow->english), QStringLiteral("Moscow"));
    QVERIFY(!PlaceAt(u"Москва", 30.0));
    QVERIFY(!PlaceAt(u"Атлантида", 0.0));
    // Two cities share the name; the longitude tells which.
    const auto towns = FindPlaces(u"Джорджтаун");
    QCOMPARE(towns.size(), size_t(2));
    for (const Place* town : towns) QCOMPARE(PlaceAt(u"Джорджтаун", town->longitude), town);
  }
};

QTEST_GUILESS_MAIN(TestPlaces)
#include "test_places.moc"
