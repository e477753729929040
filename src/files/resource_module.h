#pragma once

#include <QSize>
#include <QString>
#include <memory>
#include <string_view>

class QImage;
class QPixmap;

namespace korvel {

namespace pe {
class ResourceFile;
}

/// One of the resource modules beside the program (Kzw.dll, Klg.dll, Kwzg.dll), opened
/// for one look-up and released when it goes out of scope, so a module replaced while the
/// program runs is read afresh at the next look-up. The file is mapped into memory and
/// read in place as data only; a look-up touches just the pages it reads, whatever the
/// module's size. Only a regular file of at most kMaxModuleSize is opened. A module that
/// cannot be found, opened, mapped or parsed is not reported: its texts come out empty and
/// each of its pictures fails.
class ResourceModule {
 public:
  /// Looks in the program's own folder first, then in the working directory.
  explicit ResourceModule(const QString& fileName);
  /// Opens exactly that file, for tools that are given a path.
  struct ExactPath {};
  ResourceModule(const QString& path, ExactPath);
  ~ResourceModule();
  ResourceModule(const ResourceModule&) = delete;
  ResourceModule& operator=(const ResourceModule&) = delete;

  const QString& fileName() const { return fileName_; }
  bool isOpen() const { return file() != nullptr; }
  /// The file was refused for its size alone.
  bool tooLarge() const;
  /// The parsed module, valid while this object lives (it reads the mapping in place).
  const pe::ResourceFile* file() const;

 private:
  struct Mapping;

  QString fileName_;
  std::unique_ptr<Mapping> mapping_;
};

/// Far above any real module (the largest is under 3 MB): a larger file is not mapped.
constexpr qint64 kMaxModuleSize = 64 * 1024 * 1024;

/// The longest text a caller receives; a longer string is cut, as if read through a
/// buffer of 513 UTF-16 units that holds the terminating zero.
constexpr int kModuleTextLimit = 512;

/// The string with that id, ending at its first zero character; empty when absent.
QString ModuleText(const ResourceModule& module, int id);

/// The bitmap of that name; raises MissingPictureError when it is absent or unreadable,
/// and a UserError naming the limit when the module is too large.
QImage ModulePicture(const ResourceModule& module, std::string_view name);

/// The same for a picture control of that size, which shows the picture's top left
/// corner: only that much is kept.
QPixmap ModulePixmap(const ResourceModule& module, std::string_view name, QSize shown);

}  // namespace korvel
