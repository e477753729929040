#pragma once

#include "shell/fixed_dialog.h"

class QPushButton;
class QTextEdit;

namespace korvel {

struct HelpTopic;

/// The one help window: the explanatory text of a method or a table. A caller shows it,
/// then asks for a topic, which sets the title and loads the topic's file.
class THelpText : public FixedDialog {
 public:
  THelpText();

  void ZiWuHelp();
  void LingGuiHelp();
  void WuShuHelp();
  void BaMaiHelp();

  QPushButton* Button1;
  QTextEdit* RichEdit1;

 private:
  void Show(const HelpTopic& topic);
  void Button1Click();
};

}  // namespace korvel
