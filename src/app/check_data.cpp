#include "app/check_data.h"

#include <QCoreApplication>
#include <QImage>
#include <QTextDocument>
#include <algorithm>
#include <cstdint>
#include <map>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/method_registry.h"
#include "catalogue/window_reads.h"
#include "files/double_size_name.h"
#include "files/resource_module.h"
#include "files/rich_text_file.h"
#include "files/user_error.h"
#include "formats/pe/limits.h"
#include "formats/pe/resource_file.h"
#include "formats/rtf/build_budget.h"
#include "formats/rtf/picture_placeholder.h"
#include "formats/rtf/rich_text_file.h"
#include "reference/reference_reads.h"

namespace korvel {
namespace {

// The check's texts, in the run's edition.
struct DataCheckText {
  Q_DECLARE_TR_FUNCTIONS(korvel::DataCheck)
};

// A module or data file refused for its size.
QString LargerThan(qint64 limit) { return DataCheckText::tr("файл больше %1 МБ").arg(limit / (1024 * 1024)); }

/// What the windows read from one module. Sets, because several windows read the same
/// resource (a method window and the card may share a point's pictures).
struct ModuleNeeds {
  std::set<int> strings;
  std::set<std::string> pictures;
};

/// Every module and data file some window reads, each once, in the order first named.
struct Needs {
  std::map<std::string, ModuleNeeds> modules;
  std::vector<std::string> dataFiles;
};

// The method windows and their help topics as the registry lists them, then the others.
std::vector<WindowReads> EveryWindowsReads() {
  std::vector<WindowReads> windows{MainWindowReads()};
  for (const MethodEntry& method : Methods()) windows.push_back(method.reads());
  WindowReads help = HelpWindowReads();
  for (const MethodEntry& method : Methods()) help.addDataFile(HelpFileIn(method.help));
  windows.insert(windows.end(), {PointCardReads(), help});
  for (const MethodEntry& method : Methods())
    if (method.report != nullptr) windows.push_back(method.report->reads());
  return windows;
}

Needs WhatTheWindowsRead() {
  Needs needs;
  for (const WindowReads& window : EveryWindowsReads()) {
    for (const ModuleReads& module : window.modules()) {
      ModuleNeeds& merged = needs.modules[std::string(module.module)];
      merged.strings.insert(module.strings.begin(), module.strings.end());
      merged.pictures.insert(module.pictures.begin(), module.pictures.end());
    }
    for (const std::string& file : window.dataFiles())
      if (std::find(needs.dataFiles.begin(), needs.dataFiles.end(), file) == needs.dataFiles.end())
        needs.dataFiles.push_back(file);
  }
  return needs;
}

// The raw string, not ModuleText, which would cut a long one to the limit.
void CheckString(const ResourceModule& module, int id, DataCheck& check) {
  ++check.strings;
  const auto text = module.file()->string(static_cast<std::uint32_t>(id));
  if (!text) {
    check.problems << DataCheckText::tr("%1: нет строки %2").arg(module.fileName()).arg(id);
    return;
  }
  const std::size_t shown = text->find(u'\0') == std::u16string::npos ? text->size() : text->find(u'\0');
  if (shown > static_cast<std::size_t>(kModuleTextLimit))
    check.problems << DataCheckText::tr("%1: строка %2 длиннее %3 знаков (%4)")
                          .arg(module.fileName())
                          .arg(id)
                          .arg(kModuleTextLimit)
                          .arg(shown);
}

// Decoding is the one costly part of the check, so only this many pixels of a module's
// pictures are decoded, four of the largest the reader takes and five times what Kzw.dll's
// pictures hold at both sizes; past it the header must pass the reader's checks, after
// which Qt's decoders have never refused a picture.
constexpr std::int64_t kDecodedPixelBudget = 4 * pe::kMaxBitmapSide * pe::kMaxBitmapSide;

/// The pictures of one module checked so far, and the pixels decoded for that.
struct PictureCheck {
  const ResourceModule& module;
  DataCheck& check;
  std::int64_t decodedPixels = 0;
};

// Why a picture's header fails, in words for the user.
QString HeaderProblem(const pe::Error& error) {
  switch (error.code) {
    case pe::ErrorCode::BitmapTooLarge:
      return DataCheckText::tr("рисунок %2 больше %1 × %1 точек").arg(pe::kMaxBitmapSide);
    case pe::ErrorCode::Unreadable:
      return DataCheckText::tr("рисунок %2 не читается: файл изменился");
    default:
      return DataCheckText::tr("нет рисунка %2");
  }
}

// One size of a picture, as `resource`: the header first, which tells most failures
// without decoding; then the picture itself, by `decode`, while the budget lasts. The
// header when it passes.
template <class Decode>
std::optional<pe::BitmapInfo> CheckSize(PictureCheck& pictures, const std::string& resource,
                                        const pe::Result<pe::BitmapInfo>& header, Decode&& decode) {
  ++pictures.check.pictures;
  const QString picture = QString::fromStdString(resource);
  const QString module = pictures.module.fileName();
  if (!header) {
    pictures.check.problems << module + QStringLiteral(": ") + HeaderProblem(header.error()).arg(picture);
    return std::nullopt;
  }
  const std::int64_t pixels = std::int64_t{header->width} * header->height;
  if (pictures.decodedPixels + pixels > kDecodedPixelBudget) return *header;
  pictures.decodedPixels += pixels;
  try {
    decode();
  } catch (const UserError&) {
    pictures.check.problems << DataCheckText::tr("%1: рисунок %2 не читается").arg(module, picture);
  }
  return *header;
}

// The largest picture a copy of twice its size can be made of, within the reader's limit.
constexpr std::int64_t kLargestCopied = pe::kMaxBitmapSide / kDoubleSizeScale;

// The picture and its double-size copy, which must be twice as wide and twice as tall:
// a window at a higher pixel density shows the copy in the picture's place. A copy is
// asked only of a picture that is there and small enough to have one.
void CheckPicture(PictureCheck& pictures, const std::string& name) {
  const ResourceModule& module = pictures.module;
  const auto picture = CheckSize(pictures, name, module.file()->bitmap(name), [&] { ModulePicture(module, name); });
  if (!picture || picture->width > kLargestCopied || picture->height > kLargestCopied) return;
  const std::string copyName = DoubleSizeName(name);
  const auto copy =
      CheckSize(pictures, copyName, module.file()->png(copyName), [&] { ModuleDoubleSizePicture(module, name); });
  if (!copy) return;
  const QSize expected = QSize(picture->width, picture->height) * kDoubleSizeScale;
  if (QSize(copy->width, copy->height) != expected)
    pictures.check.problems << DataCheckText::tr("%1: рисунок %2 не вдвое больше %3: %4 × %5 точек вместо %6 × %7")
                                   .arg(module.fileName(), QString::fromStdString(copyName),
                                        QString::fromStdString(name))
                                   .arg(copy->width)
                                   .arg(copy->height)
                                   .arg(expected.width())
                                   .arg(expected.height());
}

void CheckModule(const std::string& fileName, const ModuleNeeds& needs, DataCheck& check) {
  ++check.modules;
  const ResourceModule module(QString::fromStdString(fileName));
  if (module.tooLarge()) {
    check.problems << module.fileName() + QStringLiteral(": ") + LargerThan(kMaxModuleSize);
    return;
  }
  if (!module.isOpen()) {
    check.problems << DataCheckText::tr("%1: модуль не открывается: %2").arg(module.fileName(), *module.problem());
    return;
  }
  for (const int id : needs.strings) CheckString(module, id, check);
  PictureCheck pictures{module, check};
  for (const std::string& picture : needs.pictures) CheckPicture(pictures, picture);
}

// Why a document was cut, in the words of its limit.
QString CutReason(rtf::BudgetLimit limit) {
  const auto allowed = static_cast<qlonglong>(rtf::Allowed(limit));
  switch (limit) {
    case rtf::BudgetLimit::Characters:
      return DataCheckText::tr("больше %1 знаков").arg(allowed);
    case rtf::BudgetLimit::Paragraphs:
      return DataCheckText::tr("больше %1 абзацев").arg(allowed);
    case rtf::BudgetLimit::TableCells:
      return DataCheckText::tr("больше %1 ячеек таблиц").arg(allowed);
    case rtf::BudgetLimit::TextRuns:
      return DataCheckText::tr("больше %1 смен оформления текста").arg(allowed);
    case rtf::BudgetLimit::PicturePixels:
      return DataCheckText::tr("в рисунках больше %1 точек").arg(allowed);
  }
  return {};
}

// What went wrong with a file the windows read, or nothing.
std::optional<QString> LoadProblem(const rtf::LoadResult& loaded) {
  switch (loaded.problem) {
    case FileProblem::None:
      break;
    case FileProblem::CannotOpen:
      return DataCheckText::tr("файл не найден или не читается");
    case FileProblem::TooLarge:
      return LargerThan(rtf::kMaxFileSize);
  }
  if (const std::optional<QString> damage = DamageOf(loaded)) return damage;
  if (!loaded.rtf) return DataCheckText::tr("не в формате RTF (не начинается с {\\rtf)");
  if (loaded.cutBy) return DataCheckText::tr("окно покажет файл не весь: %1").arg(CutReason(*loaded.cutBy));
  return std::nullopt;
}

// The document as the windows would show it, or nothing after a problem. A picture the
// window would show as an empty frame is a problem of its own.
std::optional<QString> LoadRtf(const QString& fileName, DataCheck& check) {
  ++check.files;
  QTextDocument document;
  std::optional<QString> problem;
  try {
    problem = LoadProblem(rtf::LoadFile(FindDataFile(fileName), document));
  } catch (const std::bad_alloc&) {
    problem = DataCheckText::tr("не хватило памяти, чтобы прочитать файл");
  }
  if (problem) {
    check.problems << fileName + QStringLiteral(": ") + *problem;
    return std::nullopt;
  }
  for (const int picture : rtf::PicturesNotShown(document))
    check.problems
        << DataCheckText::tr("%1: рисунок %2 не читается, окно покажет вместо него рамку").arg(fileName).arg(picture);
  return document.toPlainText();
}

// A file a method's report is filled from is checked by that report as well.
void CheckDataFile(const QString& fileName, DataCheck& check) {
  const std::optional<QString> text = LoadRtf(fileName, check);
  if (!text) return;
  for (const MethodEntry& method : Methods())
    if (method.report != nullptr) check.problems << method.report->templateProblems(fileName, *text);
}

}  // namespace

DataCheck CheckData() {
  DataCheck check;
  const Needs needs = WhatTheWindowsRead();
  for (const auto& [fileName, module] : needs.modules) CheckModule(fileName, module, check);
  for (const std::string& file : needs.dataFiles) CheckDataFile(QString::fromStdString(file), check);
  return check;
}

QString Summary(const DataCheck& check) {
  return DataCheckText::tr("Данные в порядке. Проверено модулей: %1, строк: %2, рисунков: %3, файлов: %4.")
      .arg(check.modules)
      .arg(check.strings)
      .arg(check.pictures)
      .arg(check.files);
}

}  // namespace korvel
