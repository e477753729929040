#include "files/resource_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <algorithm>

#include "files/double_size_name.h"
#include "files/module_file.h"
#include "files/open_failure_reason.h"
#include "files/user_error.h"
#include "formats/pe/limits.h"
#include "formats/pe/resource_file.h"
#include "io/regular_file.h"

namespace korvel {
namespace {

QString FindModule(const QString& fileName) {
  QStringList folders;
  if (QCoreApplication::instance() != nullptr) folders << QCoreApplication::applicationDirPath();
  folders << QDir::currentPath();
  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(fileName);
    if (QFile::exists(path)) return path;
  }
  return {};
}

QString Utf8Name(std::string_view name) { return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())); }

}  // namespace

ResourceModule::ResourceModule(const QString& fileName) : fileName_(fileName) { open(FindModule(fileName)); }

ResourceModule::ResourceModule(const QString& path, ExactPath) : fileName_(QFileInfo(path).fileName()) { open(path); }

ResourceModule::~ResourceModule() = default;

void ResourceModule::open(const QString& path) {
  auto file = std::make_unique<RegularFile>();
  const FileProblem opened = path.isEmpty() ? FileProblem::CannotOpen : file->open(path, kMaxModuleSize);
  if (opened == FileProblem::TooLarge) {
    tooLarge_ = true;
    return;
  }
  if (opened != FileProblem::None) {
    problem_ = OpenFailureReason(file->openFailure());
    return;
  }
  if (file->size() == 0) {
    problem_ = QCoreApplication::translate("korvel::ResourceModule", "файл пуст");
    return;
  }
  auto parsed = pe::ResourceFile::parse(std::make_unique<ModuleFile>(std::move(file)));
  if (!parsed) {
    problem_ =
        parsed.error().code == pe::ErrorCode::Unreadable
            ? QCoreApplication::translate("korvel::ResourceModule", "файл не читается")
            : QCoreApplication::translate("korvel::ResourceModule", "файл поврежден или не является модулем ресурсов");
    return;
  }
  resources_ = std::make_unique<pe::ResourceFile>(std::move(*parsed));
}

namespace {

// What a caller receives of a string read: up to its first zero, at most the limit.
QString Shown(const pe::Result<std::u16string>& text) {
  if (!text) return {};
  std::u16string_view view = *text;
  view = view.substr(0, view.find(u'\0'));
  view = view.substr(0, kModuleTextLimit);
  return QString(reinterpret_cast<const QChar*>(view.data()), static_cast<qsizetype>(view.size()));
}

}  // namespace

QString ModuleText(const ResourceModule& module, int id, pe::Language language) {
  if (!module.isOpen() || id < 0) return {};
  return Shown(module.file()->string(static_cast<std::uint32_t>(id), language));
}

QString ModuleTextIn(const ResourceModule& module, int id, pe::Language language) {
  if (!module.isOpen() || id < 0) return {};
  return Shown(module.file()->stringIn(static_cast<std::uint32_t>(id), language));
}

namespace {

// A module that cannot be read fails each of its pictures, saying why.
void RequireReadable(const ResourceModule& module) {
  if (module.tooLarge()) throw FileTooLargeError(module.fileName(), kMaxModuleSize);
  if (!module.isOpen()) throw ModuleUnavailableError(module.fileName(), module.problem().value_or(QString()));
}

// The picture of that name decoded from the file the reader gave, or the reader's error raised.
QImage Decoded(const ResourceModule& module, std::string_view name, const pe::Result<std::vector<std::uint8_t>>& file,
               const char* format) {
  if (!file && file.error().code == pe::ErrorCode::Unreadable)
    throw ModuleUnavailableError(
        module.fileName(), QCoreApplication::translate("korvel::ResourceModule", "файл изменился, пока его читали"));
  if (!file) throw MissingPictureError(Utf8Name(name), module.fileName());
  QImage image = QImage::fromData(file->data(), static_cast<int>(file->size()), format);
  if (image.isNull()) throw MissingPictureError(Utf8Name(name), module.fileName());
  return image;
}

// The picture's top `rows` rows, decoded; the module's errors raised.
QImage DecodedTop(const ResourceModule& module, std::string_view name, std::uint64_t rows) {
  RequireReadable(module);
  return Decoded(module, name, module.file()->bitmapFile(name, rows), "BMP");
}

// The double-size copy when it is at most `most` large. Its header is read first, so a copy
// larger than that is never read whole nor decoded; it counts as missing.
QImage DecodedCopy(const ResourceModule& module, std::string_view name, QSize most) {
  RequireReadable(module);
  const std::string copy = DoubleSizeName(name);
  const auto header = module.file()->png(copy);
  if (header && (header->width > most.width() || header->height > most.height()))
    throw MissingPictureError(Utf8Name(copy), module.fileName());
  QImage image = Decoded(module, copy, header ? module.file()->pngFile(copy) : header.error(), "PNG");
  image.setDevicePixelRatio(kDoubleSizeScale);
  return image;
}

}  // namespace

QImage ModulePicture(const ResourceModule& module, std::string_view name) {
  return DecodedTop(module, name, pe::kAllRows);
}

QImage ModuleDoubleSizePicture(const ResourceModule& module, std::string_view name) {
  constexpr auto kSide = static_cast<int>(pe::kMaxBitmapSide);
  return DecodedCopy(module, name, QSize(kSide, kSide));
}

// Only the rows the control shows are read and decoded: a module may hold pictures of
// 4096 rows for a control of 24. A copy is no larger than the control at its scale, so
// it needs no cutting.
QPixmap ModulePixmap(const ResourceModule& module, std::string_view name, QSize shown, qreal devicePixelRatio) {
  if (devicePixelRatio > 1) {
    try {
      return QPixmap::fromImage(DecodedCopy(module, name, shown * kDoubleSizeScale));
    } catch (const UserError&) {
      // The picture itself follows, and its own look-up tells what the window must say.
    }
  }
  const QImage picture = DecodedTop(module, name, static_cast<std::uint64_t>(std::max(shown.height(), 0)));
  return QPixmap::fromImage(picture.copy(picture.rect().intersected(QRect(QPoint(0, 0), shown))));
}

}  // namespace korvel
