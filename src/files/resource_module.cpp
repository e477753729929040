#include "files/resource_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <optional>
#include <span>

#include "files/user_error.h"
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

}  // namespace

/// The open file, its mapping and the module parsed over it. The mapping ends with the
/// file, which is declared first, so it outlives the parsed module that reads it.
struct ResourceModule::Mapping {
  QFile file;
  std::optional<pe::ResourceFile> resources;
  FileProblem problem = FileProblem::None;

  explicit Mapping(const QString& path) {
    if (path.isEmpty()) return;
    problem = OpenRegularFile(file, path, kMaxModuleSize);
    if (problem != FileProblem::None || file.size() == 0) return;
    const uchar* start = file.map(0, file.size());
    if (start == nullptr) return;
    auto parsed = pe::ResourceFile::Parse(std::span(start, static_cast<std::size_t>(file.size())));
    if (parsed) resources.emplace(std::move(*parsed));
  }
};

ResourceModule::ResourceModule(const QString& fileName)
    : fileName_(fileName), mapping_(std::make_unique<Mapping>(FindModule(fileName))) {}

ResourceModule::ResourceModule(const QString& path, ExactPath)
    : fileName_(QFileInfo(path).fileName()), mapping_(std::make_unique<Mapping>(path)) {}

ResourceModule::~ResourceModule() = default;

const pe::ResourceFile* ResourceModule::file() const { return mapping_->resources ? &*mapping_->resources : nullptr; }

bool ResourceModule::tooLarge() const { return mapping_->problem == FileProblem::TooLarge; }

QString ModuleText(const ResourceModule& module, int id) {
  if (!module.isOpen() || id < 0) return {};
  const auto text = module.file()->String(static_cast<std::uint32_t>(id));
  if (!text) return {};
  std::u16string_view view = *text;
  view = view.substr(0, view.find(u'\0'));
  view = view.substr(0, kModuleTextLimit);
  return QString(reinterpret_cast<const QChar*>(view.data()), static_cast<qsizetype>(view.size()));
}

QImage ModulePicture(const ResourceModule& module, std::string_view name) {
  const QString pictureName = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  if (module.tooLarge()) throw FileTooLargeError(module.fileName(), kMaxModuleSize);
  if (!module.isOpen()) throw MissingPictureError(pictureName, module.fileName());
  const auto bmp = module.file()->BitmapFile(name);
  if (!bmp) throw MissingPictureError(pictureName, module.fileName());
  QImage image = QImage::fromData(bmp->data(), static_cast<int>(bmp->size()), "BMP");
  if (image.isNull()) throw MissingPictureError(pictureName, module.fileName());
  return image;
}

QPixmap ModulePixmap(const ResourceModule& module, std::string_view name, QSize shown) {
  const QImage picture = ModulePicture(module, name);
  return QPixmap::fromImage(picture.copy(picture.rect().intersected(QRect(QPoint(0, 0), shown))));
}

}  // namespace korvel
