#include "files/resource_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

#include "files/user_error.h"
#include "formats/pe/resource_file.h"

namespace korvel {
namespace {

// Far above any real module; a larger file is not a module and is not read into memory.
constexpr qint64 kMaxModuleSize = 64 * 1024 * 1024;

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

std::unique_ptr<pe::ResourceFile> OpenModule(const QString& path) {
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > kMaxModuleSize) return nullptr;
  const QByteArray bytes = file.readAll();
  auto parsed = pe::ResourceFile::Parse(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  if (!parsed) return nullptr;
  return std::make_unique<pe::ResourceFile>(std::move(*parsed));
}

}  // namespace

ResourceModule::ResourceModule(const QString& fileName)
    : fileName_(fileName), file_(OpenModule(FindModule(fileName))) {}

ResourceModule::ResourceModule(const QString& path, ExactPath)
    : fileName_(QFileInfo(path).fileName()), file_(OpenModule(path)) {}

ResourceModule::~ResourceModule() = default;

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
  if (!module.isOpen()) throw MissingPictureError(pictureName, module.fileName());
  const auto bmp = module.file()->BitmapFile(name);
  if (!bmp) throw MissingPictureError(pictureName, module.fileName());
  QImage image = QImage::fromData(bmp->data(), static_cast<int>(bmp->size()), "BMP");
  if (image.isNull()) throw MissingPictureError(pictureName, module.fileName());
  return image;
}

QPixmap ModulePixmap(const ResourceModule& module, std::string_view name) {
  return QPixmap::fromImage(ModulePicture(module, name));
}

}  // namespace korvel
