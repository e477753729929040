#include "formats/rtf/list_table.h"

#include "formats/rtf/limits.h"

namespace korvel::rtf {

namespace {

/// Word and Writer give a list nine levels.
constexpr std::size_t kLevelsPerList = 9;
constexpr int kNoNumber = 255;
constexpr int kNothingAfter = 2;

}  // namespace

void ListTable::startList() {
  if (lists_.size() < static_cast<std::size_t>(kMaxTableEntries)) lists_.emplace_back();
}

void ListTable::startLevel() {
  if (!lists_.empty() && lists_.back().levels.size() < kLevelsPerList) lists_.back().levels.emplace_back();
}

// Level words before any \listlevel, or beyond the ninth, change nothing.
ListTable::Level* ListTable::currentLevel() {
  return lists_.empty() || lists_.back().levels.empty() ? nullptr : &lists_.back().levels.back();
}

void ListTable::setNumberFormat(int format) {
  if (Level* level = currentLevel()) level->numberFormat = format;
}

void ListTable::setFollow(int follow) {
  if (Level* level = currentLevel()) level->follow = follow;
}

void ListTable::setListId(int id) {
  if (!lists_.empty()) listsById_[id] = lists_.size() - 1;
}

void ListTable::startOverride() {
  overrideListId_.reset();
  overrideNumber_.reset();
}

void ListTable::setOverrideListId(int id) {
  overrideListId_ = id;
  addOverride();
}

void ListTable::setOverrideNumber(int number) {
  overrideNumber_ = number;
  addOverride();
}

// Writers put \listid first; an override is taken once it has both.
void ListTable::addOverride() {
  if (!overrideListId_ || !overrideNumber_) return;
  if (overrides_.size() < static_cast<std::size_t>(kMaxTableEntries) || overrides_.contains(*overrideNumber_))
    overrides_[*overrideNumber_] = *overrideListId_;
}

bool ListTable::drawsNothing(int override, int level) const {
  const auto found = overrides_.find(override);
  if (found == overrides_.end()) return false;
  const auto list = listsById_.find(found->second);
  if (list == listsById_.end()) return false;
  const std::vector<Level>& levels = lists_[list->second].levels;
  if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) return false;
  const Level& drawn = levels[static_cast<std::size_t>(level)];
  return drawn.numberFormat == kNoNumber && drawn.follow == kNothingAfter;
}

}  // namespace korvel::rtf
