#include "planner/planner_window.h"

#include <QCheckBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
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
#include "widgets/date_field.h"
#include "widgets/focus_mark.h"
#include "widgets/headed_frame.h"

namespace korvel {
namespace {

constexpr std::size_t kClockColumn = 2;
// The days field takes up to three digits, so that a number beyond the range is told
// rather than cut to its first digit.
constexpr int kMostDaysTyped = 999;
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

// The columns of kOpeningColumns the table has: the clock's only where the double-hours
// are solar, so differ from the clock. A column left out rather than hidden, which a
// screen reader would still read.
std::vector<std::size_t> ShownColumns(const DoubleHourTimes& times) {
  std::vector<std::size_t> columns;
  for (std::size_t c = 0; c < kOpeningColumns.size(); ++c)
    if (c != kClockColumn || times.byClock()) columns.push_back(c);
  return columns;
}

QTableWidget* MakeResultTable(QWidget* parent, const std::vector<std::size_t>& columns) {
  auto* table = new QTableWidget(0, static_cast<int>(columns.size()), parent);
  table->setObjectName(QStringLiteral("resultTable"));
  table->setAccessibleName(QStringLiteral("Когда точка открыта"));
  MarkFocus(table);
  // The style's light blue under white text reads at under 4.5 : 1; navy reads at 14 : 1,
  // whether the table has the focus or not.
  QPalette selection = table->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    selection.setColor(group, QPalette::Highlight, colours::kNavy);
    selection.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  table->setPalette(selection);
  QStringList headings;
  for (const std::size_t column : columns) headings << Utf8(kOpeningColumns[column]);
  table->setHorizontalHeaderLabels(headings);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setTabKeyNavigation(false);
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(20);
  for (std::size_t shown = 0; shown < columns.size(); ++shown)
    if (columns[shown] < kColumnWidths.size())
      table->setColumnWidth(static_cast<int>(shown), kColumnWidths[columns[shown]]);
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

}  // namespace

PlannerWindow::PlannerWindow(const CurrentMoment& moment, const PlannerSettings& settings)
    : FixedDialog(QStringLiteral("Когда открыта точка"), QSize(700, 480), TitleButtons::None, Background::Silver,
                  Sizing::Resizable),
      moment_(moment),
      settings_(settings),
      pointEdit_(new QLineEdit(this)),
      completions_(new QStringListModel(this)),
      completer_(new QCompleter(completions_, this)),
      pointLabel_(MakeLabel(this, "pointLabel", QString(), colours::kNotice)),
      startDateEdit_(new DateField(this, "startDateEdit")),
      daysSpin_(new QSpinBox(this)),
      daysLabel_(MakeLabel(this, "daysLabel", QString(), colours::kNotice)),
      columns_(ShownColumns(settings.times)),
      resultTable_(MakeResultTable(this, columns_)),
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
  startDateEdit_->setDateRange(QDate(kFirstYear, 1, 1), QDate(kLastYear, 12, 31));
  daysSpin_->setObjectName(QStringLiteral("daysSpin"));
  daysSpin_->setRange(0, kMostDaysTyped);
  daysSpin_->setValue(kDefaultPlannerDays);

  auto* point = new QHBoxLayout;
  point->addWidget(Caption(this, "pointCaption", QStringLiteral("Точка:"), pointEdit_));
  point->addWidget(pointEdit_, 1);
  point->addWidget(pointLabel_, 1);
  pointLabel_->setBuddy(pointEdit_);

  auto* period = new QHBoxLayout;
  period->addWidget(Caption(this, "startCaption", QStringLiteral("С даты:"), startDateEdit_));
  period->addWidget(startDateEdit_);
  period->addSpacing(12);
  period->addWidget(Caption(this, "daysCaption", QStringLiteral("дней:"), daysSpin_));
  period->addWidget(daysSpin_);
  period->addWidget(daysLabel_);
  daysLabel_->setBuddy(daysSpin_);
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
  pressOnKey(QKeySequence::HelpContents, helpButton_);
  pressOnKey(QKeySequence::Copy, copyButton_);
  pressOnKey(QKeySequence::Print, printButton_);
  pressOnKey(QKeySequence::Save, saveButton_);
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
}

void PlannerWindow::refresh() {
  const Moment& today = moment_.get();
  startDateEdit_->setDate(QDate(today.year, today.month, today.day));
  answerQuery();
}

void PlannerWindow::showPoint(const QString& key) {
  if (const CataloguePoint* point = FindPoint(key.toStdString())) pointEdit_->setText(Utf8(point->displayName));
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
  const bool daysAllowed = query.days >= 1 && query.days <= kMaxPlannerDays;
  const bool answered = search.point != nullptr && daysAllowed;
  result_ = answered ? Plan(query, settings_.times) : PlannerResult{query, settings_.times, {}};

  const bool empty = pointEdit_->text().trimmed().isEmpty();
  TellAboutField(pointLabel_, pointEdit_, search.point || empty ? QString() : SuggestionText(search));
  TellAboutField(daysLabel_, daysSpin_,
                 daysAllowed ? QString() : QStringLiteral("Число дней — от 1 до %1").arg(kMaxPlannerDays));
  fillTable();
  copyButton_->setEnabled(answered);
  printButton_->setEnabled(answered);
  saveButton_->setEnabled(answered);
  if (!answered)
    summaryLabel_->clear();
  else if (result_.rows.empty())
    summaryLabel_->setText(Utf8(kNoOpenings));
  else
    summaryLabel_->setText(QStringLiteral("Открытий: %1").arg(result_.rows.size()));
  SetTextColour(summaryLabel_, result_.rows.empty() ? colours::kNotice : colours::kComputed);
}

void PlannerWindow::fillTable() {
  resultTable_->setUpdatesEnabled(false);
  resultTable_->clearContents();
  resultTable_->setRowCount(static_cast<int>(result_.rows.size()));
  for (std::size_t r = 0; r < result_.rows.size(); ++r) {
    const OpeningRow& row = result_.rows[r];
    const std::array<const std::string*, 5> cells{&row.date, &row.label, &row.clock, &row.method, &row.role};
    for (std::size_t shown = 0; shown < columns_.size(); ++shown)
      resultTable_->setItem(static_cast<int>(r), static_cast<int>(shown),
                            new QTableWidgetItem(QString::fromStdString(*cells[columns_[shown]])));
  }
  resultTable_->setUpdatesEnabled(true);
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
