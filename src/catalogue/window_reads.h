#pragma once
// What each window reads from the files beside the program: the modules with the string
// ids and picture names it asks of them, and the data files it loads. Every method and
// reference library states its windows' reads in one table built from the same
// functions the windows call, and the data check reads the same tables, so a name is
// written in one place only.

#include <string>
#include <string_view>
#include <vector>

namespace korvel {

struct PointResources;

/// The strings and pictures read from one module.
struct ModuleReads {
  std::string_view module;
  std::vector<int> strings;
  std::vector<std::string> pictures;
};

/// Everything one window reads, as the data check checks it.
class WindowReads {
 public:
  void addString(std::string_view module, int id);
  void addPicture(std::string_view module, std::string picture);
  /// The description and both pictures of a point.
  void addPoint(const PointResources& point);
  /// The pictures of every stem and branch, which the signs groups show.
  void addSignPictures();
  void addDataFile(std::string fileName);

  const std::vector<ModuleReads>& modules() const { return modules_; }
  const std::vector<std::string>& dataFiles() const { return dataFiles_; }

 private:
  ModuleReads& readsOf(std::string_view module);

  std::vector<ModuleReads> modules_;
  std::vector<std::string> dataFiles_;
};

}  // namespace korvel
