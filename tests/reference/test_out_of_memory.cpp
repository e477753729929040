// Memory that runs out while a help text is read: one allocation of the reader fails, as
// a large one does when the machine has no memory left for it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <atomic>
#include <cstdlib>
#include <new>

#include "app/method_registry.h"
#include "calendar/double_hour_times.h"
#include "files/error_report.h"
#include "files/rich_text_file.h"
#include "files/saved_file.h"
#include "files/user_error.h"
#include "output/saved_document.h"
#include "reference/help_topics.h"
#include "reference/help_window.h"
#include "support/window_test.h"
#include "ziwu/report_document.h"

namespace {

std::atomic<long> allocations{0};
std::atomic<long> failingAllocation{-1};  ///< the number of the one that fails; negative: none

void* Allocate(std::size_t size) {
  if (++allocations == failingAllocation.load()) throw std::bad_alloc();
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

// How many allocations an operation makes.
template <class Operation>
long AllocationsOf(Operation&& operation) {
  const long before = allocations;
  operation();
  return allocations - before;
}

// The allocation `count` from now fails, while this lasts.
class MemoryRunsOut {
 public:
  explicit MemoryRunsOut(long count) { failingAllocation = allocations + count; }
  ~MemoryRunsOut() { failingAllocation = -1; }
  MemoryRunsOut(const MemoryRunsOut&) = delete;
  MemoryRunsOut& operator=(const MemoryRunsOut&) = delete;
};

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// The standard library asks for some memory without exceptions (std::stable_sort's buffer);
// it must come from the same heap as what it is given back to.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

using namespace korvel;
using namespace korvel::testing;

class TestOutOfMemory : public QObject {
  Q_OBJECT

 private slots:
  void init() { folder_ = std::make_unique<DataFolder>(); }
  void cleanup() { folder_.reset(); }
  void everyPartOfTheReading_data();
  void everyPartOfTheReading();
  void theViewKeepsItsTopic();
  void elsewhereTheMessageIsRussian();
  void savingKeepsTheOldFile_data();
  void savingKeepsTheOldFile();

 private:
  std::unique_ptr<DataFolder> folder_;
};

void TestOutOfMemory::everyPartOfTheReading_data() {
  QTest::addColumn<double>("share");
  for (const double share : {0.0, 0.1, 0.25, 0.5, 0.75, 0.9, 0.99, 1.0})
    QTest::addRow("after %.0f%% of its allocations", share * 100) << share;
}

// Wherever in the reading the memory runs out, the message names the file, and the file
// reads whole once the memory is back.
void TestOutOfMemory::everyPartOfTheReading() {
  QFETCH(double, share);
  const QString whole = ReadRichTextFile(QStringLiteral("Ziwu.dat"))->toPlainText();
  const long total = AllocationsOf([] { ReadRichTextFile(QStringLiteral("Ziwu.dat")); });
  try {
    const MemoryRunsOut memory(std::min(total, static_cast<long>(share * static_cast<double>(total)) + 1));
    ReadRichTextFile(QStringLiteral("Ziwu.dat"));
    QFAIL("the reading did not notice the memory run out");
  } catch (const UserError& error) {
    QCOMPARE(error.message(), QStringLiteral("Не хватило памяти, чтобы прочитать файл Ziwu.dat"));
  }
  QCOMPARE(ReadRichTextFile(QStringLiteral("Ziwu.dat"))->toPlainText(), whole);
}

// The help window shows the message and keeps the topic it showed.
void TestOutOfMemory::theViewKeepsItsTopic() {
  ErrorRecorder errors;
  HelpWindow help;
  help.show();
  help.showTopic(MethodOf("tortoise").help);
  const QString shown = Find<QTextEdit>(&help, "textView")->toPlainText();
  // What the window does before it reads: all of it but the reading, as with no file.
  QFile::rename(QStringLiteral("Ziwu.dat"), QStringLiteral("Ziwu.dat.away"));
  const long beforeReading = AllocationsOf([&] { ReportErrors([&] { help.showTopic(MethodOf("ziwu").help); }); });
  QFile::rename(QStringLiteral("Ziwu.dat.away"), QStringLiteral("Ziwu.dat"));
  errors.messages.clear();
  {
    const MemoryRunsOut memory(beforeReading + 100);
    ReportErrors([&] { help.showTopic(MethodOf("ziwu").help); });
  }
  QCOMPARE(errors.messages, QStringList{"Не хватило памяти, чтобы прочитать файл Ziwu.dat"});
  QCOMPARE(Find<QTextEdit>(&help, "textView")->toPlainText(), shown);
  QVERIFY(help.isVisible());
}

void TestOutOfMemory::elsewhereTheMessageIsRussian() {
  ErrorRecorder errors;
  ReportErrors([] { throw std::bad_alloc(); });
  QCOMPARE(errors.messages, QStringList{"Не хватило памяти: действие не выполнено"});
}

void TestOutOfMemory::savingKeepsTheOldFile_data() { everyPartOfTheReading_data(); }

// Wherever in the making of a PDF the memory runs out, the file saved before stays as it
// was, and nothing is left beside it.
void TestOutOfMemory::savingKeepsTheOldFile() {
  QFETCH(double, share);
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath(QStringLiteral("report.pdf"));
  const QByteArray old("saved before");
  SaveFile(path, old);
  const Moment now{2004, 3, 1, 10, 0, 0};
  const auto save = [&](const QString& file) {
    SaveDocument(*TenDayReport(now, ZiwuFill::None, DoubleHourTimes()), SavedFormat::Pdf, file,
                 TenDayReportPeriod(now));
  };
  const long total = AllocationsOf([&] { save(QDir(dir.path()).filePath(QStringLiteral("whole.pdf"))); });
  QVERIFY(QFile::remove(QDir(dir.path()).filePath(QStringLiteral("whole.pdf"))));
  bool failed = false;
  try {
    const MemoryRunsOut memory(std::min(total, static_cast<long>(share * static_cast<double>(total)) + 1));
    save(path);
  } catch (const std::bad_alloc&) {
    failed = true;
  } catch (const UserError&) {
    failed = true;
  }
  QFile saved(path);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  if (failed)
    QCOMPARE(bytes, old);
  else
    QVERIFY(bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF"));
  QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
           QStringList{QStringLiteral("report.pdf")});
}

QTEST_MAIN(TestOutOfMemory)
#include "test_out_of_memory.moc"
