#include "reference/help_topics.h"

#include "text/edition.h"

namespace korvel {

std::string HelpFileIn(const HelpTopic& topic) {
  return CurrentEdition() == Edition::English ? EnglishHelpFile(topic.file) : std::string(topic.file);
}

}  // namespace korvel
