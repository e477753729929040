#include "shell/startup.h"

#include "reference/Unit_BaMai.h"
#include "reference/Unit_HelpText.h"
#include "reference/Unit_Point.h"
#include "reference/Unit_WuShu.h"
#include "shell/Unit_about.h"
#include "shell/application.h"
#include "tortoise/Unit_LingGui.h"
#include "ziwu/Unit_ReportDays.h"
#include "ziwu/Unit_ZiWu.h"

namespace korvel {

// Each window refreshes once at creation; a failure there is shown and start-up goes on.
template <class Window, class... Args>
Window* Windows::Create(Args&&... args) {
  auto window = std::make_unique<Window>(std::forward<Args>(args)...);
  Window* created = window.get();
  owned_.push_back(std::move(window));
  ReportErrors([created] { created->FormCreate(); });
  return created;
}

Windows::Windows(const Clock& clock, TMainForm::DateRefusal refuse) {
  set_.MainForm = Create<TMainForm>(set_, moment_, clock, std::move(refuse));
  if (dateRefused()) return;
  set_.AboutBox = Create<TAboutBox>(set_);
  set_.LingGui = Create<TLingGui>(set_, moment_);
  set_.ZiWu = Create<TZiWu>(set_, moment_);
  set_.WuShu = Create<TWuShu>(set_);
  set_.Point = Create<TPoint>();
  set_.BaMai = Create<TBaMai>(set_);
  set_.ReportDays = Create<TReportDays>(set_, moment_);
  set_.HelpText = Create<THelpText>();
}

// Later windows may refer to earlier ones while they go, so they go first.
Windows::~Windows() {
  while (!owned_.empty()) owned_.pop_back();
}

}  // namespace korvel
