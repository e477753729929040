#include "reference/help_window.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "files/error_report.h"
#include "files/rich_text_file.h"
#include "files/user_error.h"
#include "reference/help_topics.h"
#include "text/utf8.h"
#include "widgets/controls.h"
#include "widgets/document_view.h"
#include "widgets/focus_mark.h"

namespace korvel {
namespace {

// The English edition shows the English text where it is installed, and else the Russian
// one, which is read (and its failure told) as in the Russian edition.
QString HelpFileName(const HelpTopic& topic) {
  const QString shown = Utf8(HelpFileIn(topic));
  return QFileInfo::exists(FindDataFile(shown)) ? shown : Utf8(topic.file);
}

}  // namespace

HelpWindow::HelpWindow()
    : FixedDialog(QString(), QSize(632, 397), TitleButtons::None, Background::ToolTip, Sizing::Resizable),
      closeButton_(MakeButton(this, "closeButton", tr("Закрыть"))),
      textView_(new QTextBrowser(this)) {
  textView_->setObjectName(QStringLiteral("textView"));
  textView_->setAccessibleName(tr("Текст справки"));
  textView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  textView_->setTabChangesFocus(true);
  MarkFocus(textView_);
  // The browser follows no link itself: it would load a file as the next text.
  textView_->setOpenLinks(false);
  // The button holds the focus and comes first in the tab order.
  setFocusOnShow(closeButton_);
  setCloseButton(closeButton_);

  auto* page = new QVBoxLayout(this);
  page->addWidget(textView_, 1);
  page->addWidget(closeButton_, 0, Qt::AlignRight);
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::hide);
  // A refused link throws, and no exception may unwind through the browser's mouse event.
  connect(textView_, &QTextBrowser::anchorClicked, this, Guarded([this](const QUrl& link) { openLink(link); }));
}

// The title changes first, so a file that cannot be read leaves the new title over the old text.
void HelpWindow::showTopic(const HelpTopic& topic) {
  // Said as help, so that it is not taken for the window it tells about, whose title it shares.
  setWindowTitle(tr("Справка: %1").arg(QCoreApplication::translate("korvel::HelpTopic", topic.title.data())));
  ShowDocument(*textView_, ReadRichTextFile(HelpFileName(topic)));
}

// A help text is a file anyone may edit: a link to a file or a program of this computer
// must not open it on a click, so only web pages and mail addresses are opened.
void HelpWindow::openLink(const QUrl& link) {
  static const QStringList kOpened = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto")};
  if (FollowLinkWithin(*textView_, link)) return;
  const QString shown = link.toDisplayString();
  if (!kOpened.contains(link.scheme(), Qt::CaseInsensitive))
    throw UserError(tr("Ссылка %1 не открыта: открываются только ссылки http, https и mailto").arg(shown));
  if (!QDesktopServices::openUrl(link)) throw UserError(tr("Не удалось открыть ссылку %1").arg(shown));
}

}  // namespace korvel
