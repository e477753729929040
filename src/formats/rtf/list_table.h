#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace korvel::rtf {

/// The \listtable and \listoverridetable destinations, read for what a list item's
/// marker (\listtext) cannot say itself: whether its level draws one at all. A paragraph
/// names an override by \lsN, which names a list by its \listid, and the list's level by
/// \ilvlN.
class ListTable {
 public:
  // \listtable: {\list {\listlevel \levelnfcN \levelfollowN …} … \listidN}
  void startList();
  void startLevel();
  void setNumberFormat(int format);
  void setFollow(int follow);
  void setListId(int id);

  // \listoverridetable: {\listoverride \listidN … \lsN}
  void startOverride();
  void setOverrideListId(int id);
  void setOverrideNumber(int number);

  /// Whether the level has no number (\levelnfc255) and nothing after it (\levelfollow2):
  /// Writer marks its headings so, and draws nothing before them.
  bool drawsNothing(int override, int level) const;

 private:
  struct Level {
    int numberFormat = 0;
    int follow = 0;
  };
  struct List {
    std::vector<Level> levels;
  };
  Level* currentLevel();
  void addOverride();

  std::vector<List> lists_;
  std::map<int, std::size_t> listsById_;  ///< \listid to its list in lists_
  std::map<int, int> overrides_;          ///< \ls to \listid
  std::optional<int> overrideListId_;
  std::optional<int> overrideNumber_;
};

}  // namespace korvel::rtf
