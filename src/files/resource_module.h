#pragma once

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
/// for one look-up and released when it goes out of scope. The file is read as data only.
/// A module that cannot be found or parsed is not reported: its texts come out empty and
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
  bool isOpen() const { return file_ != nullptr; }
  const pe::ResourceFile* file() const { return file_.get(); }

 private:
  QString fileName_;
  std::unique_ptr<pe::ResourceFile> file_;
};

/// The longest text a caller receives; a longer string is cut, as if read through a
/// buffer of 513 UTF-16 units that holds the terminating zero.
constexpr int kModuleTextLimit = 512;

/// The string with that id, ending at its first zero character; empty when absent.
QString ModuleText(const ResourceModule& module, int id);

/// The bitmap of that name; raises MissingPictureError when it is absent or unreadable.
QImage ModulePicture(const ResourceModule& module, std::string_view name);

/// The same, ready for a picture control.
QPixmap ModulePixmap(const ResourceModule& module, std::string_view name);

}  // namespace korvel
