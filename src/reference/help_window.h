#pragma once

#include "widgets/fixed_dialog.h"

class QPushButton;
class QTextEdit;

namespace korvel {

struct HelpTopic;

/// The one help window: the explanatory text of a method or a table. A caller shows it,
/// then asks for a topic, which sets the title and loads the topic's file. «Закрыть»
/// hides it.
class HelpWindow : public FixedDialog {
  Q_OBJECT

 public:
  HelpWindow();

  void showTopic(const HelpTopic& topic);

 private:
  QPushButton* closeButton_;
  QTextEdit* textView_;
};

}  // namespace korvel
