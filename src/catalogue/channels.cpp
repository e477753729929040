#include "catalogue/channels.h"

#include <algorithm>

#include "catalogue/standard_points.h"
#include "text/edition.h"

namespace korvel {
namespace {

// Every catalogued point's WHO code begins with its channel's: "GB41" on "GB".
static_assert([] {
  for (const Channel& channel : kChannels)
    for (const std::string_view key : channel.fiveShu) {
      const std::string_view who = StandardPointOf(*FindPoint(key))->who;
      if (who.substr(0, channel.who.size()) != channel.who || who[channel.who.size()] < '0' ||
          who[channel.who.size()] > '9')
        return false;
    }
  return true;
}());

std::size_t IndexOf(const Channel& channel) {
  return static_cast<std::size_t>(
      std::find_if(kChannels.begin(), kChannels.end(), [&](const Channel& c) { return c.code == channel.code; }) -
      kChannels.begin());
}

// "Liver channel" for each channel in the table's order, made once.
const std::array<std::string, kChannels.size()>& EnglishTexts() {
  static const std::array<std::string, kChannels.size()> texts = [] {
    std::array<std::string, kChannels.size()> made;
    for (std::size_t i = 0; i < kChannels.size(); ++i) made[i] = std::string(kChannels[i].english) + " channel";
    return made;
  }();
  return texts;
}

}  // namespace

std::string_view ChannelText(const Channel& channel) {
  const std::size_t index = IndexOf(channel);
  if (CurrentEdition() == Edition::Russian || index == kChannels.size()) return channel.text;
  return EnglishTexts()[index];
}

std::string_view ChannelName(const Channel& channel) {
  return CurrentEdition() == Edition::English ? channel.english : channel.organ;
}

std::string_view ChannelRowName(const Channel& channel) {
  if (CurrentEdition() == Edition::English) return channel.english;
  return channel.text.substr(channel.text.find(' ') + 1);  // "канала легких" without "канала"
}

std::string ChannelWithCode(const Channel& channel) {
  const std::string_view code = CurrentEdition() == Edition::English ? channel.who : channel.code;
  return std::string(ChannelName(channel)) + " (" + std::string(code) + ")";
}

}  // namespace korvel
