#include "reference/Unit_HelpText.h"

#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "reference/help_topics.h"
#include "shell/rich_text_file.h"
#include "shell/utf8.h"

namespace korvel {

THelpText::THelpText()
    : FixedDialog(QString(), QSize(632, 397), TitleButtons::None, Background::ToolTip),
      Button1(MakeButton(this, "Button1", QStringLiteral("Закрыть"))),
      RichEdit1(new QTextEdit(this)) {
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setReadOnly(true);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The button comes first in the tab order.
  setTabOrder(Button1, RichEdit1);

  auto* page = new QVBoxLayout(this);
  page->addWidget(RichEdit1, 1);
  page->addWidget(Button1, 0, Qt::AlignHCenter);
  connect(Button1, &QPushButton::clicked, this, &THelpText::Button1Click);
}

void THelpText::ZiWuHelp() { Show(kZiWuHelp); }
void THelpText::LingGuiHelp() { Show(kLingGuiHelp); }
void THelpText::WuShuHelp() { Show(kWuShuHelp); }
void THelpText::BaMaiHelp() { Show(kBaMaiHelp); }

// The title changes first, so a file that cannot be read leaves the new title over the old text.
void THelpText::Show(const HelpTopic& topic) {
  setWindowTitle(Utf8(topic.title));
  LoadRichTextFile(RichEdit1, Utf8(topic.file));
}

void THelpText::Button1Click() { hide(); }

}  // namespace korvel
