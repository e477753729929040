#include "planner/planner_window.h"

#include <QCheckBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStringListModel>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include "calendar/current_moment.h"
#include "calendar/day_hour_signs.h"
#include "files/error_report.h"
#include "output/clipboard_copy.h"
#include "output/print_preview.h"
#include "planner/planner_document.h"
#include "planner/point_search.h"
#include "styles/colours.h"
#include "text/utf8.h"
#include "widgets/controls.h"
#include "widgets/focus_mark.h"
#include "widgets/headed_frame.h"

namespace korvel {
namespace {

constexpr int kClockColumn = 2;
constexpr int kRoleColumn = 4;
// Date, double-hour, clock, method; the role takes the rest.
constexpr std::array<int, 4> kColumnWidths{110, 90, 90, 130};
// The hint in the empty point field: greyer than what is typed, yet 5 : 1 on white, where
// the style's half-transparent black gives less than 4 : 1.
const QColor kHintText{0x6E, 0x6E, 0x6E};

QString SuggestionText(const PointSearch& search) {
  QStringList names;
  for (const CataloguePoint* point : search.suggestions) names << Utf8(point->displayName);
  if (search.ambiguous) return QStringLiteral("Подходят: %1").arg(names.join(QStringLiteral(", ")));
  if (names.isEmpty()) return QStringLiteral("Точка не найдена");
  return QStringLiteral("Не найдена; возможно: %1").arg(names.join(QStringLiteral(", ")));
}

QLabel* Caption(QWidget* parent, const char* name, const QString& text, QWidget* buddy) {
  QLabel* label = MakeLabel(parent, name, text, Qt::black);
  label->setBuddy(buddy);
  return label;
}

QTableWidget* MakeResultTable(QWidget* parent) {
  auto* table = new QTableWidget(0, static_cast<int>(kOpeningColumns.size()), parent);
  table->setObjectName(QStringLiteral("resultTable"));
  table->setAccessibleName(QStringLiteral("Когда точка открыта"));
  MarkFocus(table);
  QStringList headings;
  for (const std::string_view column : kOpeningColumns) headings << Utf8(column);
  table->setHorizontalHeaderLabels(headings);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setTabKeyNavigation(false);
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(20);
  for (std::size_t c = 0; c < kColumnWidths.size(); ++c) table->setColumnWidth(static_cast<int>(c), kColumnWidths[c]);
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

}  // namespace

PlannerWindow::PlannerWindow(const CurrentMoment& moment, const PlannerSettings& settings)
    : FixedDialog(QStringLiteral("Когда открыта точка"), QSize(700, 480), TitleButtons::None, Background::Silver),
      moment_(moment),
      settings_(settings),
      pointEdit_(new QLineEdit(this)),
      completions_(new QStringListModel(this)),
      completer_(new QCompleter(completions_, this)),
      pointLabel_(MakeLabel(this, "pointLabel", QString(), colours::kComputed)),
      startDateEdit_(new QDateEdit(this)),
      daysSpin_(new QSpinBox(this)),
      resultTable_(MakeResultTable(this)),
      summaryLabel_(MakeLabel(this, "summaryLabel", QString(), colours::kComputed)),
      copyButton_(MakeButton(this, "copyButton", QStringLiteral("Копировать"))),
      printButton_(MakeButton(this, "printButton", QStringLiteral("Печать…"))),
      saveButton_(MakeButton(this, "saveButton", QStringLiteral("Сохранить…"))),
      helpButton_(MakeButton(this, "helpButton", QStringLiteral("Об этом окне"))),
      backButton_(MakeButton(this, "backButton", QStringLiteral("Назад"))) {
  pointEdit_->setObjectName(QStringLiteral("pointEdit"));
  pointEdit_->setPlaceholderText(QStringLiteral("название, код, иероглифы или пиньинь"));
  QPalette hint = pointEdit_->palette();
  hint.setColor(QPalette::PlaceholderText, kHintText);
  pointEdit_->setPalette(hint);
  completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  pointEdit_->setCompleter(completer_);
  startDateEdit_->setObjectName(QStringLiteral("startDateEdit"));
  startDateEdit_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  startDateEdit_->setCalendarPopup(true);
  startDateEdit_->setDateRange(QDate(kFirstYear, 1, 1), QDate(kLastYear, 12, 31));
  daysSpin_->setObjectName(QStringLiteral("daysSpin"));
  daysSpin_->setRange(1, kMaxPlannerDays);
  daysSpin_->setValue(kDefaultPlannerDays);
  resultTable_->setColumnHidden(kClockColumn, !settings_.times.byClock());

  auto* point = new QHBoxLayout;
  point->addWidget(Caption(this, "pointCaption", QStringLiteral("Точка:"), pointEdit_));
  point->addWidget(pointEdit_, 1);
  point->addWidget(pointLabel_, 1);

  auto* period = new QHBoxLayout;
  period->addWidget(Caption(this, "startCaption", QStringLiteral("С даты:"), startDateEdit_));
  period->addWidget(startDateEdit_);
  period->addSpacing(12);
  period->addWidget(Caption(this, "daysCaption", QStringLiteral("дней:"), daysSpin_));
  period->addWidget(daysSpin_);
  period->addStretch();

  auto* methods = new QHBoxLayout;
  methods->addWidget(MakeLabel(this, "methodsCaption", QStringLiteral("Методы:"), Qt::black));
  for (const PlannerMethodRow& method : settings_.methods) {
    QCheckBox* check = new QCheckBox(Utf8(method.title), this);
    check->setObjectName(Utf8(method.name) + QStringLiteral("Check"));
    check->setChecked(true);
    methodChecks_.push_back(check);
    methods->addWidget(check);
  }
  methods->addStretch();

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(copyButton_);
  buttons->addWidget(printButton_);
  buttons->addWidget(saveButton_);
  buttons->addWidget(helpButton_);
  buttons->addStretch();
  buttons->addWidget(backButton_);

  auto* page = new QVBoxLayout(this);
  page->addLayout(point);
  page->addLayout(period);
  page->addLayout(methods);
  page->addWidget(resultTable_, 1);
  page->addWidget(summaryLabel_);
  page->addLayout(buttons);

  setFocusOnShow(pointEdit_);
  setCloseButton(backButton_);
  connect(pointEdit_, &QLineEdit::textEdited, this, Guarded([this](const QString& text) { offerCompletions(text); }));
  connect(pointEdit_, &QLineEdit::textChanged, this, Guarded([this] { answerQuery(); }));
  connect(startDateEdit_, &QDateEdit::dateChanged, this, Guarded([this] { answerQuery(); }));
  connect(daysSpin_, &QSpinBox::valueChanged, this, Guarded([this] { answerQuery(); }));
  for (QCheckBox* check : methodChecks_) connect(check, &QCheckBox::toggled, this, Guarded([this] { answerQuery(); }));
  connect(copyButton_, &QPushButton::clicked, this, Guarded([this] { copyToClipboard(); }));
  connect(printButton_, &QPushButton::clicked, this, Guarded([this] { print(); }));
  connect(saveButton_, &QPushButton::clicked, this, Guarded([this] { save(); }));
  connect(helpButton_, &QPushButton::clicked, this, &PlannerWindow::helpRequested);
  connect(backButton_, &QPushButton::clicked, this, &PlannerWindow::backRequested);
  resultTable_->installEventFilter(this);
  resultTable_->setMouseTracking(true);
  connect(resultTable_, &QTableWidget::cellClicked, this, Guarded([this](int row, int column) {
            if (column == kRoleColumn) openLinkedPoint(row);
          }));
  // The pointing hand over a link, as over the links of the other windows.
  connect(resultTable_, &QTableWidget::cellEntered, this, [this](int row, int column) {
    const bool link = column == kRoleColumn && !linkedPoint(row).isEmpty();
    resultTable_->viewport()->setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
  });
}

void PlannerWindow::refresh() {
  resultTable_->setColumnHidden(kClockColumn, !settings_.times.byClock());
  shownToday_ = today();
  startDateEdit_->setDate(shownToday_);
  answerQuery();
}

// Setting the date answers the query anew; the same date changes nothing.
void PlannerWindow::followPresent() {
  const bool offeredDate = startDateEdit_->date() == shownToday_;
  shownToday_ = today();
  if (offeredDate) startDateEdit_->setDate(shownToday_);
}

QDate PlannerWindow::today() const {
  const Moment& now = moment_.get();
  return {now.year, now.month, now.day};
}

void PlannerWindow::showPoint(const QString& key) {
  if (const CataloguePoint* point = FindPoint(key.toStdString())) pointEdit_->setText(Utf8(point->displayName));
}

PlannerFields PlannerWindow::fields() const {
  QStringList checked;
  for (std::size_t i = 0; i < methodChecks_.size(); ++i)
    if (methodChecks_[i]->isChecked()) checked << Utf8(settings_.methods[i].name);
  return {pointEdit_->text(), checked, daysSpin_->value()};
}

void PlannerWindow::showFields(const PlannerFields& fields) {
  pointEdit_->setText(fields.point);
  daysSpin_->setValue(fields.days);
  for (std::size_t i = 0; i < methodChecks_.size(); ++i)
    methodChecks_[i]->setChecked(!fields.methods || fields.methods->contains(Utf8(settings_.methods[i].name)));
}

// The completions come from the point search, so the list offers what the field accepts.
void PlannerWindow::offerCompletions(const QString& text) {
  QStringList names;
  for (const CataloguePoint* point : PointsBeginningWith(text.toStdString())) names << Utf8(point->displayName);
  completions_->setStringList(names);
}

void PlannerWindow::answerQuery() {
  const PointSearch search = SearchPoint(pointEdit_->text().toStdString());
  PlannerQuery query;
  if (search.point) query.key = search.point->key;
  const QDate start = startDateEdit_->date();
  query.year = start.year();
  query.month = start.month();
  query.day = start.day();
  query.days = daysSpin_->value();
  for (std::size_t i = 0; i < methodChecks_.size(); ++i)
    if (methodChecks_[i]->isChecked()) query.methods.push_back(&settings_.methods[i]);
  query.ziwuFill = settings_.ziwuFill;
  query.tortoiseFive = settings_.tortoiseFive;
  result_ = search.point ? Plan(query, settings_.times) : PlannerResult{query, settings_.times, {}};

  const bool empty = pointEdit_->text().trimmed().isEmpty();
  pointLabel_->setText(search.point || empty ? QString() : SuggestionText(search));
  SetTextColour(pointLabel_, colours::kNotice);
  fillTable();
  const bool answered = search.point != nullptr;
  copyButton_->setEnabled(answered);
  printButton_->setEnabled(answered);
  saveButton_->setEnabled(answered);
  QString summary;
  if (answered)
    summary = result_.rows.empty() ? Utf8(kNoOpenings) : QStringLiteral("Открытий: %1").arg(result_.rows.size());
  if (answered && PeriodOf(query).cutAtLastYear) summary += u'\n' + Utf8(kLastYearNote);
  summaryLabel_->setText(summary);
  SetTextColour(summaryLabel_, result_.rows.empty() ? colours::kNotice : colours::kComputed);
}

void PlannerWindow::fillTable() {
  resultTable_->setUpdatesEnabled(false);
  resultTable_->clearContents();
  resultTable_->setRowCount(static_cast<int>(result_.rows.size()));
  for (std::size_t r = 0; r < result_.rows.size(); ++r) {
    const OpeningRow& row = result_.rows[r];
    const std::array<const std::string*, 5> cells{&row.date, &row.label, &row.clock, &row.method, &row.role};
    for (std::size_t c = 0; c < cells.size(); ++c)
      resultTable_->setItem(static_cast<int>(r), static_cast<int>(c),
                            new QTableWidgetItem(QString::fromStdString(*cells[c])));
    QTableWidgetItem& role = *resultTable_->item(static_cast<int>(r), kRoleColumn);
    // The whole role where the column cuts it short, as the mother point's long one.
    role.setToolTip(role.text());
    if (!row.opening.with.empty()) makeLink(role, row.opening.with);
  }
  resultTable_->setUpdatesEnabled(true);
}

// A role that names the point it passes or pairs with opens that point's card: blue and
// underlined, as a link, where the other cells are black.
void PlannerWindow::makeLink(QTableWidgetItem& role, std::string_view with) {
  role.setData(Qt::UserRole, Utf8(with));
  role.setForeground(colours::kComputed);
  QFont underlined = resultTable_->font();
  underlined.setUnderline(true);
  role.setFont(underlined);
  role.setToolTip(role.text() + QStringLiteral("\nОткрыть карточку точки ") + Utf8(FindPoint(with)->displayName));
}

QString PlannerWindow::linkedPoint(int row) const {
  const QTableWidgetItem* role = row < 0 ? nullptr : resultTable_->item(row, kRoleColumn);
  return role == nullptr ? QString() : role->data(Qt::UserRole).toString();
}

void PlannerWindow::openLinkedPoint(int row) {
  if (const QString key = linkedPoint(row); !key.isEmpty()) emit pointRequested(key);
}

// Enter and Space on a row open the card its role links to; other keys move as usual.
bool PlannerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != resultTable_ || event->type() != QEvent::KeyPress) return FixedDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  const bool opens = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
  const int row = resultTable_->currentRow();
  if (!opens || linkedPoint(row).isEmpty()) return false;
  openLinkedPoint(row);
  return true;
}

void PlannerWindow::copyToClipboard() { CopyDocument(*PlannerDocument(result_)); }

void PlannerWindow::print() {
  const auto document = PlannerDocument(result_);
  PreviewAndPrint(this, *document, PeriodLine(result_), document->metaInformation(QTextDocument::DocumentTitle));
}

void PlannerWindow::save() {
  static const std::vector<OfferedFormat> kFormats{
      {SavedFormat::Pdf, "PDF (*.pdf)", "pdf"},
      {SavedFormat::Rtf, "RTF (*.rtf)", "rtf"},
      {SavedFormat::Ics, "iCalendar (*.ics)", "ics"},
      {SavedFormat::Csv, "CSV (*.csv)", "csv"},
  };
  const CataloguePoint* point = FindPoint(result_.query.key);
  const QString name = QStringLiteral("%1 %2").arg(Utf8(point ? ShortName(*point) : "Точка"), PeriodLine(result_));
  const auto place = AskWhereToSave(this, QStringLiteral("Сохранить"), name, kFormats);
  if (place) SavePlanner(result_, place->format, place->path, QDateTime::currentSecsSinceEpoch());
}

}  // namespace korvel
