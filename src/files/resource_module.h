#pragma once

#include <QSize>
#include <QString>
#include <memory>
#include <optional>
#include <string_view>

#include "formats/pe/language.h"

class QImage;
class QPixmap;

namespace korvel {

namespace pe {
class ResourceFile;
}

/// One of the resource modules beside the program (Kzw.dll, Klg.dll, Kwzg.dll), opened
/// for one look-up and released when it goes out of scope, so a module replaced while the
/// program runs is read afresh at the next look-up. It is read as data only, piece by
/// piece as the look-up needs it (ModuleFile), never mapped: a module cut short or
/// rewritten meanwhile fails that look-up with a message, not the program. Only a regular
/// file of at most kMaxModuleSize is opened. A module that cannot be opened gives empty
/// texts, and each of its pictures fails naming the cause.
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
  bool tooLarge() const { return tooLarge_; }
  /// Why the module is not open, in words for the user ("нет такого файла"); nothing
  /// when it is open or refused for its size.
  const std::optional<QString>& problem() const { return problem_; }
  /// The parsed module, valid while this object lives.
  const pe::ResourceFile* file() const { return resources_.get(); }

 private:
  void open(const QString& path);

  QString fileName_;
  std::unique_ptr<pe::ResourceFile> resources_;
  bool tooLarge_ = false;
  std::optional<QString> problem_;
};

/// Far above any real module (the largest is under 3 MB): a larger file is not read.
constexpr qint64 kMaxModuleSize = 64 * 1024 * 1024;

/// The longest text a caller receives; a longer string is cut, as if read through a
/// buffer of 513 UTF-16 units that holds the terminating zero.
constexpr int kModuleTextLimit = 512;

/// The string with that id in that language, or in Russian where the module has none in
/// it (pe::ResourceFile::string), ending at its first zero character; empty when absent or
/// when the module cannot be read.
QString ModuleText(const ResourceModule& module, int id, pe::Language language = pe::Language::Russian);

/// The string as ModuleText shows it, but only as stored in that language, for the tools
/// that check a translation: empty where that language lacks it.
QString ModuleTextIn(const ResourceModule& module, int id, pe::Language language);

/// The bitmap of that name. Raises MissingPictureError when the module lacks it or holds
/// it broken, ModuleUnavailableError naming the cause when the module cannot be read, and
/// FileTooLargeError when it is too large.
QImage ModulePicture(const ResourceModule& module, std::string_view name);

/// The picture's double-size copy (DoubleSizeName), decoded, with a device pixel ratio of
/// kDoubleSizeScale, so that it covers as much of a screen as the picture itself. Raises
/// as ModulePicture does, naming the copy.
QImage ModuleDoubleSizePicture(const ResourceModule& module, std::string_view name);

/// The picture for a control of that size, which shows its top left corner: only that much
/// is kept. At a device pixel ratio above 1, the double-size copy, when the module holds
/// one that reads and is no larger than twice the control; otherwise, without a word, the
/// picture itself, which shows the same, only less sharply. Raises as ModulePicture does.
QPixmap ModulePixmap(const ResourceModule& module, std::string_view name, QSize shown, qreal devicePixelRatio = 1);

}  // namespace korvel
