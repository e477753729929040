#pragma once

#include <QStringList>
#include <stdexcept>
#include <string>

namespace korvel {

/// A failure a person must be told about: a picture or a data file that is missing or
/// broken. The operation that meets it stops, the error is shown where it is caught (the
/// application's handler, or the guard around a slot), and the program goes on.
class UserError : public std::runtime_error {
 public:
  explicit UserError(const QString& message);
  QString message() const;
};

/// Bitmaps that a resource module does not hold, or holds broken.
class MissingPictureError : public UserError {
 public:
  MissingPictureError(const QString& picture, const QString& module);
  MissingPictureError(const QStringList& pictures, const QString& module);
};

/// A module that cannot be read at all: missing, not a plain file, not a module, or
/// changed while it was read. `reason` says which.
class ModuleUnavailableError : public UserError {
 public:
  ModuleUnavailableError(const QString& module, const QString& reason);
};

/// Runs each part of one refresh even when an earlier part fails, so that no part is
/// left showing the last refresh; the failures are then raised together, as one error.
class DeferredErrors {
 public:
  template <class Part>
  void run(Part&& part) {
    try {
      part();
    } catch (const UserError& error) {
      messages_ << error.message();
    }
  }
  /// One UserError of all messages, a line each; nothing when every part succeeded.
  void raise() const;

 private:
  QStringList messages_;
};

/// A module or data file over the size its reader accepts, `limit` bytes.
class FileTooLargeError : public UserError {
 public:
  FileTooLargeError(const QString& file, long long limit);
};

}  // namespace korvel
