#pragma once

#include <stdexcept>
#include <string>

class QString;

namespace korvel {

/// A failure a person must be told about: a picture or a data file that is missing or
/// broken. The operation that meets it stops, the application's handler shows the
/// message, and the program goes on.
class UserError : public std::runtime_error {
 public:
  explicit UserError(const QString& message);
  QString message() const;
};

/// A bitmap that a resource module does not hold (or a module that could not be read).
class MissingPictureError : public UserError {
 public:
  MissingPictureError(const QString& picture, const QString& module);
};

/// A module or data file over the size its reader accepts, `limit` bytes.
class FileTooLargeError : public UserError {
 public:
  FileTooLargeError(const QString& file, long long limit);
};

}  // namespace korvel
