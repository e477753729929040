#include "io/regular_file.h"

namespace korvel {

RegularFile::~RegularFile() { close(); }

FileProblem RegularFile::refuse(OpenFailure failure) {
  close();
  failure_ = failure;
  return FileProblem::CannotOpen;
}

FileBytes ReadRegularFile(const QString& path, qint64 limit) {
  RegularFile file;
  if (const FileProblem problem = file.open(path, limit); problem != FileProblem::None) return {problem, {}};
  QByteArray bytes(file.size(), Qt::Uninitialized);
  const std::span<std::uint8_t> whole(reinterpret_cast<std::uint8_t*>(bytes.data()),
                                      static_cast<std::size_t>(bytes.size()));
  if (!file.readAt(0, whole)) return {FileProblem::CannotOpen, {}};
  return {FileProblem::None, std::move(bytes)};
}

}  // namespace korvel
