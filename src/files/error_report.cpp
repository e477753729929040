#include "files/error_report.h"

#include <QCoreApplication>
#include <new>

#include "files/user_error.h"
#include "io/console.h"

namespace korvel {
namespace {

void PrintOnStandardError(const QString& message) { WriteTo(Stream::Error, message + u'\n'); }

ErrorSink& Sink() {
  static ErrorSink sink = PrintOnStandardError;
  return sink;
}

}  // namespace

QString UnexpectedErrorMessage() {
  return QCoreApplication::translate("korvel::ErrorReport", "Внутренняя ошибка программы: действие не выполнено");
}

void SetErrorSink(ErrorSink sink) { Sink() = sink ? std::move(sink) : PrintOnStandardError; }

void ReportErrors(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const UserError& error) {
    Sink()(error.message());
  } catch (const std::bad_alloc&) {
    // A file's reader names the file itself; this is memory running out anywhere else.
    Sink()(QCoreApplication::translate("korvel::ErrorReport", "Не хватило памяти: действие не выполнено"));
  } catch (const std::exception& error) {
    // Anything else is our fault, but the user's other windows must survive it. The
    // library's own words are English and mean little to the user; they are kept on
    // stderr for whoever looks into it.
    WriteTo(Stream::Error, QCoreApplication::translate("korvel::ErrorReport", "Непредвиденная ошибка: %1\n")
                               .arg(QString::fromUtf8(error.what())));
    Sink()(UnexpectedErrorMessage());
  }
}

}  // namespace korvel
