#pragma once
// The sexagenary calendar: the ten heavenly stems and twelve earthly branches as
// numbers, their names in Russian and in pinyin, their picture names in Kwzg.dll, and the twelve
// double-hours of the day. Moments come in through a clock (clock.h: the computer's
// or a simulated one; solar_clock.h: either of them read as local solar time, by
// solar_time.h) into the one shared CurrentMoment (current_moment.h); day_hour_signs.h
// turns a moment into the four signs, which the windows show through the tables below.

#include <array>
#include <string_view>

namespace korvel {

/// Heavenly stem, 1 to 10.
using Stem = int;
/// Earthly branch, 1 to 12; it also numbers the double-hours, 1 being 23:00—1:00.
using Branch = int;

constexpr int kStemCount = 10;
constexpr int kBranchCount = 12;

struct StemRow {
  Stem stem;
  std::string_view russianName;  ///< "Цзя (1)"; shown through StemName, which knows the edition
  std::string_view englishName;  ///< "Jiǎ (1)": the pinyin with its tone mark
  std::string_view character;    ///< as its picture shows it
  std::string_view picture;
};

struct BranchRow {
  Branch branch;
  std::string_view russianName;  ///< "Цзы (1)"; shown through BranchName, which knows the edition
  std::string_view englishName;  ///< "Zǐ (1)"
  std::string_view character;    ///< as its picture shows it
  std::string_view picture;
  std::string_view doubleHourLabel;
};

inline constexpr std::array<StemRow, kStemCount> kStems{{
    {1, "Цзя (1)", "Jiǎ (1)", "甲", "GAN_01"},
    {2, "И (2)", "Yǐ (2)", "乙", "GAN_02"},
    {3, "Бин (3)", "Bǐng (3)", "丙", "GAN_03"},
    {4, "Дин (4)", "Dīng (4)", "丁", "GAN_04"},
    {5, "У (5)", "Wù (5)", "戊", "GAN_05"},
    {6, "Цзи (6)", "Jǐ (6)", "己", "GAN_06"},
    {7, "Гэн (7)", "Gēng (7)", "庚", "GAN_07"},
    {8, "Синь (8)", "Xīn (8)", "辛", "GAN_08"},
    {9, "Жэнь (9)", "Rén (9)", "壬", "GAN_09"},
    {10, "Гуй (10)", "Guǐ (10)", "癸", "GAN_10"},
}};

// The labels use an em dash (U+2014) and no leading zeros.
inline constexpr std::array<BranchRow, kBranchCount> kBranches{{
    {1, "Цзы (1)", "Zǐ (1)", "子", "ZHI_01", "23:00—1:00"},
    {2, "Чоу (2)", "Chǒu (2)", "丑", "ZHI_02", "1:00—3:00"},
    {3, "Инь (3)", "Yín (3)", "寅", "ZHI_03", "3:00—5:00"},
    {4, "Мао (4)", "Mǎo (4)", "卯", "ZHI_04", "5:00—7:00"},
    {5, "Чэнь (5)", "Chén (5)", "辰", "ZHI_05", "7:00—9:00"},
    {6, "Сы (6)", "Sì (6)", "巳", "ZHI_06", "9:00—11:00"},
    {7, "У (7)", "Wǔ (7)", "午", "ZHI_07", "11:00—13:00"},
    {8, "Вэй (8)", "Wèi (8)", "未", "ZHI_08", "13:00—15:00"},
    {9, "Шэнь (9)", "Shēn (9)", "申", "ZHI_09", "15:00—17:00"},
    {10, "Ю (10)", "Yǒu (10)", "酉", "ZHI_10", "17:00—19:00"},
    {11, "Сюй (11)", "Xū (11)", "戌", "ZHI_11", "19:00—21:00"},
    {12, "Хай (12)", "Hài (12)", "亥", "ZHI_12", "21:00—23:00"},
}};

constexpr bool IsStem(int value) { return value >= 1 && value <= kStemCount; }
constexpr bool IsBranch(int value) { return value >= 1 && value <= kBranchCount; }

/// The name of a stem in the edition of the run, "Цзя (1)" or "Jiǎ (1)", with its number.
std::string_view StemName(Stem s);
/// The name of a branch in the edition of the run, "Цзы (1)" or "Zǐ (1)".
std::string_view BranchName(Branch b);

// A stem or branch out of range has no name: the look-ups give an empty text.
constexpr std::string_view StemPictureName(Stem s) { return IsStem(s) ? kStems[s - 1].picture : std::string_view{}; }
constexpr std::string_view BranchPictureName(Branch b) {
  return IsBranch(b) ? kBranches[b - 1].picture : std::string_view{};
}
constexpr std::string_view StemCharacter(Stem s) { return IsStem(s) ? kStems[s - 1].character : std::string_view{}; }
constexpr std::string_view BranchCharacter(Branch b) {
  return IsBranch(b) ? kBranches[b - 1].character : std::string_view{};
}
constexpr std::string_view DoubleHourLabel(Branch b) {
  return IsBranch(b) ? kBranches[b - 1].doubleHourLabel : std::string_view{};
}

/// The double-hour that holds a clock hour 0..23: hours 23 and 0 give 1, 1 and 2 give 2, … 21 and 22 give 12.
constexpr Branch BranchOfHour(int hour) { return ((hour + 1) / 2) % kBranchCount + 1; }

/// The branch k double-hours after b; after 12 comes 1 again.
constexpr Branch BranchAfter(Branch b, int k) { return (b - 1 + k) % kBranchCount + 1; }

static_assert(BranchOfHour(23) == 1 && BranchOfHour(0) == 1 && BranchOfHour(1) == 2 && BranchOfHour(22) == 12);
static_assert([] {
  for (int i = 0; i < kStemCount; ++i)
    if (kStems[i].stem != i + 1) return false;
  for (int i = 0; i < kBranchCount; ++i)
    if (kBranches[i].branch != i + 1) return false;
  return true;
}());

}  // namespace korvel
