#pragma once
// How a failure reaches a person. An operation that meets a missing picture or a broken
// file raises a UserError; whoever started it in answer to the user (a slot, an event)
// runs it through ReportErrors, which tells the message to the one error sink and lets
// the program go on. The application sets the sink to a message box; the snapshot tour
// and the tests listen instead. Nothing here shows anything itself.

#include <QString>
#include <concepts>
#include <functional>

namespace korvel {

using ErrorSink = std::function<void(const QString& message)>;

/// Where the messages go from now on; without a sink they go to stderr.
void SetErrorSink(ErrorSink sink);

/// What the user is told when an operation fails by anything but a UserError or memory
/// running out: a fault of the program, whose own (English) text goes to stderr only.
QString UnexpectedErrorMessage();

/// Runs an operation; a failure it raises is told to the sink, and only it stops.
void ReportErrors(const std::function<void()>& operation);

/// The slot to connect in place of `slot`: it runs `slot` through ReportErrors, so that no
/// exception unwinds through Qt's signal machinery, which does not allow it.
template <class Slot>
auto Guarded(Slot slot) {
  return [slot = std::move(slot)]<class... Arguments>(
      Arguments && ... arguments) requires std::invocable<const Slot&, Arguments...> {
    ReportErrors([&] { slot(std::forward<Arguments>(arguments)...); });
  };
}

}  // namespace korvel
