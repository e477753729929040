#pragma once

#include "text/edition.h"

namespace korvel::testing {

/// The English edition while it lives, the Russian one again after it, however the test
/// that chose it ends.
class EnglishEdition {
 public:
  EnglishEdition() { ChooseEdition(Edition::English); }
  ~EnglishEdition() { ChooseEdition(Edition::Russian); }
  EnglishEdition(const EnglishEdition&) = delete;
  EnglishEdition& operator=(const EnglishEdition&) = delete;
};

}  // namespace korvel::testing
