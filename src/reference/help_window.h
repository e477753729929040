#pragma once

#include "widgets/fixed_dialog.h"

class QPushButton;
class QTextBrowser;
class QUrl;

namespace korvel {

struct HelpTopic;

/// The one help window: the explanatory text of a method or a table. A caller shows it,
/// then asks for a topic, which sets the title and loads the topic's file. A click on a
/// link opens a web page or a mail address with the system's handler; «Закрыть» hides it.
class HelpWindow : public FixedDialog {
  Q_OBJECT

 public:
  HelpWindow();

  void showTopic(const HelpTopic& topic);

 private:
  void openLink(const QUrl& link);

  QPushButton* closeButton_;
  QTextBrowser* textView_;
};

}  // namespace korvel
