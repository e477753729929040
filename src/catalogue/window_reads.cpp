#include "catalogue/window_reads.h"

#include <algorithm>

#include "calendar/stems_branches.h"
#include "catalogue/modules.h"
#include "catalogue/point_resources.h"

namespace korvel {

void WindowReads::addString(std::string_view module, int id) { readsOf(module).strings.push_back(id); }

void WindowReads::addPicture(std::string_view module, std::string picture) {
  readsOf(module).pictures.push_back(std::move(picture));
}

void WindowReads::addPoint(const PointResources& point) {
  addString(point.module, point.descriptionId);
  addPicture(point.module, point.charactersPicture);
  addPicture(point.module, point.locationPicture);
}

void WindowReads::addSignPictures() {
  for (const StemRow& stem : kStems) addPicture(ModuleFileName(Module::Kwzg), std::string(stem.picture));
  for (const BranchRow& branch : kBranches) addPicture(ModuleFileName(Module::Kwzg), std::string(branch.picture));
}

void WindowReads::addDataFile(std::string fileName) { dataFiles_.push_back(std::move(fileName)); }

ModuleReads& WindowReads::readsOf(std::string_view module) {
  const auto found =
      std::find_if(modules_.begin(), modules_.end(), [&](const ModuleReads& reads) { return reads.module == module; });
  if (found != modules_.end()) return *found;
  return modules_.emplace_back(ModuleReads{module, {}, {}});
}

}  // namespace korvel
