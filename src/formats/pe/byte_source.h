#pragma once

#include <cstdint>
#include <span>

namespace korvel::pe {

/// Where a module's bytes come from: a buffer in memory, or a file read piece by piece
/// (the files layer's), so that a file changed underneath fails a read instead of the
/// program. A read fills all of `bytes` or reports that it could not.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::uint64_t size() const = 0;
  virtual bool readAt(std::uint64_t offset, std::span<std::uint8_t> bytes) const = 0;
};

/// Bytes that are already in memory, which must outlive the source.
class MemoryBytes final : public ByteSource {
 public:
  explicit MemoryBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint64_t size() const override { return bytes_.size(); }
  bool readAt(std::uint64_t offset, std::span<std::uint8_t> bytes) const override;

 private:
  std::span<const std::uint8_t> bytes_;
};

}  // namespace korvel::pe
