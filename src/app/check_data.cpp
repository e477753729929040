#include "app/check_data.h"

#include <QImage>
#include <QTextDocument>
#include <map>
#include <new>
#include <optional>
#include <set>
#include <string>

#include "calendar/stems_branches.h"
#include "catalogue/point_catalogue.h"
#include "files/resource_module.h"
#include "files/rich_text_file.h"
#include "files/user_error.h"
#include "formats/pe/limits.h"
#include "formats/pe/resource_file.h"
#include "formats/rtf/build_budget.h"
#include "formats/rtf/rich_text_file.h"
#include "reference/help_topics.h"
#include "text/utf8.h"
#include "tortoise/tortoise_method.h"
#include "ziwu/ten_day_report.h"

namespace korvel {
namespace {

// A module or data file refused for its size.
QString LargerThan(qint64 limit) { return QStringLiteral("файл больше %1 МБ").arg(limit / (1024 * 1024)); }

/// What the windows read from one module. Sets, because several tables name the same
/// resource (the tortoise and the catalogue share the confluent points' pictures).
struct ModuleNeeds {
  std::set<int> strings;
  std::set<std::string> pictures;
};

using Needs = std::map<std::string, ModuleNeeds>;

Needs WhatTheWindowsRead() {
  Needs needs;
  ModuleNeeds& kwzg = needs["Kwzg.dll"];
  for (const StemRow& stem : kStems) kwzg.pictures.emplace(stem.picture);
  for (const BranchRow& branch : kBranches) kwzg.pictures.emplace(branch.picture);
  for (const CataloguePoint& point : kPointCatalogue) {
    ModuleNeeds& module = needs[std::string(ModuleFileName(point.module))];
    module.strings.insert(point.descriptionId);
    module.pictures.insert(CharactersPicture(point.key));
    module.pictures.insert(LocationPicture(point.key));
  }
  ModuleNeeds& klg = needs["Klg.dll"];
  for (const ConfluentPoint& point : kConfluentPoints) {
    klg.strings.insert(point.descriptionId);
    for (const std::string_view picture : {point.figure, point.characters, point.trigram})
      klg.pictures.emplace(picture);
  }
  return needs;
}

// The raw string, not ModuleText, which would cut a long one to the limit.
void CheckString(const ResourceModule& module, int id, DataCheck& check) {
  ++check.strings;
  const auto text = module.file()->String(static_cast<std::uint32_t>(id));
  if (!text) {
    check.problems << QStringLiteral("%1: нет строки %2").arg(module.fileName()).arg(id);
    return;
  }
  const std::size_t shown = text->find(u'\0') == std::u16string::npos ? text->size() : text->find(u'\0');
  if (shown > static_cast<std::size_t>(kModuleTextLimit))
    check.problems << QStringLiteral("%1: строка %2 длиннее %3 знаков (%4)")
                          .arg(module.fileName())
                          .arg(id)
                          .arg(kModuleTextLimit)
                          .arg(shown);
}

// Only a picture that fails is looked at again, for why: too large, or not there.
void CheckPicture(const ResourceModule& module, const std::string& name, DataCheck& check) {
  ++check.pictures;
  try {
    ModulePicture(module, name);
  } catch (const MissingPictureError&) {
    const QString picture = QString::fromStdString(name);
    const auto header = module.file()->Bitmap(name);
    if (!header && header.error().code == pe::ErrorCode::BitmapTooLarge)
      check.problems << QStringLiteral("%1: рисунок %2 больше %3 × %3 точек")
                            .arg(module.fileName(), picture)
                            .arg(pe::kMaxBitmapSide);
    else
      check.problems << QStringLiteral("%1: нет рисунка %2").arg(module.fileName(), picture);
  }
}

void CheckModule(const std::string& fileName, const ModuleNeeds& needs, DataCheck& check) {
  ++check.modules;
  const ResourceModule module(QString::fromStdString(fileName));
  if (module.tooLarge()) {
    check.problems << module.fileName() + QStringLiteral(": ") + LargerThan(kMaxModuleSize);
    return;
  }
  if (!module.isOpen()) {
    check.problems << QStringLiteral("%1: модуль не найден или не читается").arg(module.fileName());
    return;
  }
  for (const int id : needs.strings) CheckString(module, id, check);
  for (const std::string& picture : needs.pictures) CheckPicture(module, picture, check);
}

// Why a document was cut, in the words of its limit.
QString CutReason(rtf::BudgetLimit limit) {
  const auto allowed = static_cast<qlonglong>(rtf::Allowed(limit));
  switch (limit) {
    case rtf::BudgetLimit::Characters:
      return QStringLiteral("больше %1 знаков").arg(allowed);
    case rtf::BudgetLimit::Paragraphs:
      return QStringLiteral("больше %1 абзацев").arg(allowed);
    case rtf::BudgetLimit::TableCells:
      return QStringLiteral("больше %1 ячеек таблиц").arg(allowed);
    case rtf::BudgetLimit::PicturePixels:
      return QStringLiteral("в рисунках больше %1 точек").arg(allowed);
  }
  return {};
}

// What went wrong with a file the windows read, or nothing.
std::optional<QString> LoadProblem(const rtf::LoadResult& loaded) {
  switch (loaded.problem) {
    case FileProblem::None:
      break;
    case FileProblem::CannotOpen:
      return QStringLiteral("файл не найден или не читается");
    case FileProblem::TooLarge:
      return LargerThan(rtf::kMaxFileSize);
  }
  if (!loaded.rtf) return QStringLiteral("не в формате RTF (не начинается с {\\rtf)");
  if (loaded.cutBy) return QStringLiteral("окно покажет файл не весь: %1").arg(CutReason(*loaded.cutBy));
  return std::nullopt;
}

// The document as the windows would show it, or nothing after a problem.
std::optional<QString> LoadRtf(const QString& fileName, DataCheck& check) {
  ++check.files;
  QTextDocument document;
  std::optional<QString> problem;
  try {
    problem = LoadProblem(rtf::LoadFile(FindDataFile(fileName), document));
  } catch (const std::bad_alloc&) {
    problem = QStringLiteral("не хватило памяти, чтобы прочитать файл");
  }
  if (problem) {
    check.problems << fileName + QStringLiteral(": ") + *problem;
    return std::nullopt;
  }
  return document.toPlainText();
}

// The names the report itself reads and writes, so the check and the report agree.
void CheckTemplate(Stem stem, DataCheck& check) {
  const QString fileName = ReportTemplateName(stem);
  const std::optional<QString> text = LoadRtf(fileName, check);
  if (!text) return;
  for (int day = 1; day <= kReportDays; ++day) {
    const qsizetype count = text->count(ReportPlaceholder(day));
    if (count != 1)
      check.problems << QStringLiteral("%1: %2 должен встречаться ровно один раз, а встречается: %3")
                            .arg(fileName, ReportPlaceholder(day))
                            .arg(count);
  }
}

}  // namespace

DataCheck CheckData() {
  DataCheck check;
  for (const auto& [fileName, needs] : WhatTheWindowsRead()) CheckModule(fileName, needs, check);
  for (const HelpTopic* topic : kHelpTopics) LoadRtf(Utf8(topic->file), check);
  for (const StemRow& stem : kStems) CheckTemplate(stem.stem, check);
  return check;
}

QString Summary(const DataCheck& check) {
  return QStringLiteral("Данные в порядке. Проверено модулей: %1, строк: %2, рисунков: %3, файлов: %4.")
      .arg(check.modules)
      .arg(check.strings)
      .arg(check.pictures)
      .arg(check.files);
}

}  // namespace korvel
