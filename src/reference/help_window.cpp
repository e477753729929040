#include "reference/help_window.h"

#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include "files/rich_text_file.h"
#include "reference/help_topics.h"
#include "text/utf8.h"
#include "widgets/controls.h"
#include "widgets/document_view.h"

namespace korvel {

HelpWindow::HelpWindow()
    : FixedDialog(QString(), QSize(632, 397), TitleButtons::None, Background::ToolTip),
      closeButton_(MakeButton(this, "closeButton", QStringLiteral("Закрыть"))),
      textView_(new QTextEdit(this)) {
  textView_->setObjectName(QStringLiteral("textView"));
  textView_->setReadOnly(true);
  textView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The button comes first in the tab order.
  setTabOrder(closeButton_, textView_);
  setCloseButton(closeButton_);

  auto* page = new QVBoxLayout(this);
  page->addWidget(textView_, 1);
  page->addWidget(closeButton_, 0, Qt::AlignHCenter);
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::hide);
}

// The title changes first, so a file that cannot be read leaves the new title over the old text.
void HelpWindow::showTopic(const HelpTopic& topic) {
  setWindowTitle(Utf8(topic.title));
  ShowDocument(*textView_, ReadRichTextFile(Utf8(topic.file)));
}

}  // namespace korvel
