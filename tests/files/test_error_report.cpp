// A slot that fails, reached through a real signal emission, tells its message once and
// lets the emission go on to the next slot; the sender and its signal keep working.
#include <QObject>
#include <QTest>
#include <new>

#include "files/error_report.h"
#include "files/user_error.h"

using namespace korvel;

namespace {

class Sender : public QObject {
  Q_OBJECT

 signals:
  void pointRequested(const QString& key);
};

}  // namespace

class TestErrorReport : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    messages_.clear();
    SetErrorSink([this](const QString& message) { messages_ << message; });
  }
  void cleanup() { SetErrorSink(nullptr); }
  void failureStaysInTheSlot_data();
  void failureStaysInTheSlot();
  void argumentsReachTheSlot();
  void everyPartOfARefreshRuns();

 private:
  QStringList messages_;
};

void TestErrorReport::failureStaysInTheSlot_data() {
  QTest::addColumn<int>("failure");
  QTest::addColumn<QString>("message");
  QTest::newRow("a missing picture") << 0 << QStringLiteral("Не найден рисунок B_SHAOSHANG в Kzw.dll");
  QTest::newRow("memory running out") << 1 << QStringLiteral("Не хватило памяти: действие не выполнено");
  QTest::newRow("any other failure: in Russian") << 2 << UnexpectedErrorMessage();
}

void TestErrorReport::failureStaysInTheSlot() {
  QFETCH(int, failure);
  QFETCH(QString, message);
  Sender sender;
  int calls = 0;
  int after = 0;
  QObject::connect(&sender, &Sender::pointRequested, &sender, Guarded([&](const QString&) {
    ++calls;
    if (failure == 0) throw MissingPictureError(QStringLiteral("B_SHAOSHANG"), QStringLiteral("Kzw.dll"));
    if (failure == 1) throw std::bad_alloc();
    throw std::out_of_range("vector::at");
  }));
  QObject::connect(&sender, &Sender::pointRequested, &sender, [&] { ++after; });
  emit sender.pointRequested(QStringLiteral("Shaoshang"));
  emit sender.pointRequested(QStringLiteral("Shaoshang"));
  QCOMPARE(calls, 2);
  QCOMPARE(after, 2);
  QCOMPARE(messages_, (QStringList{message, message}));
}

void TestErrorReport::argumentsReachTheSlot() {
  Sender sender;
  QString received;
  QObject::connect(&sender, &Sender::pointRequested, &sender, Guarded([&](const QString& key) { received = key; }));
  QObject::connect(&sender, &Sender::pointRequested, &sender, Guarded([&] { received += u'!'; }));
  emit sender.pointRequested(QStringLiteral("Zusanli"));
  QCOMPARE(received, QStringLiteral("Zusanli!"));
  QVERIFY(messages_.isEmpty());
}

// A part that fails does not stop the parts after it, so none of them is left showing
// the last refresh; the failures come out afterwards, together, as one error.
void TestErrorReport::everyPartOfARefreshRuns() {
  QStringList ran;
  DeferredErrors errors;
  errors.run([&] {
    ran << "signs";
    throw MissingPictureError(QStringLiteral("DS_1"), QStringLiteral("Kwzg.dll"));
  });
  errors.run([&] { ran << "point"; });
  errors.run([&] {
    ran << "trigram";
    throw MissingPictureError(QStringLiteral("T_QIAN"), QStringLiteral("Klg.dll"));
  });
  QCOMPARE(ran, (QStringList{"signs", "point", "trigram"}));
  ReportErrors([&] { errors.raise(); });
  QCOMPARE(messages_, (QStringList{"Не найден рисунок DS_1 в Kwzg.dll\nНе найден рисунок T_QIAN в Klg.dll"}));
  messages_.clear();
  ReportErrors([] { DeferredErrors().raise(); });
  QVERIFY(messages_.isEmpty());
}

QTEST_GUILESS_MAIN(TestErrorReport)
#include "test_error_report.moc"
