#include "planner/planner_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStringListModel>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "calendar/current_moment.h"
#include "calendar/day_hour_signs.h"
#include "catalogue/point_catalogue.h"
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

// The days field takes up to three digits, so that a number beyond the range is told
// rather than cut to its first digit.
constexpr int kMostDaysTyped = 999;
// Date, double-hour, clock, point, method; the role takes the rest.
constexpr std::array<int, 5> kColumnWidths{110, 90, 90, 140, 130};
// The prescription's list shows this many points before it scrolls.
constexpr int kListedLines = 5;
// Where a point of the prescription keeps its catalogue key.
constexpr int kKeyRole = Qt::UserRole;
// The hint in the empty point field: greyer than what is typed, yet 5 : 1 on white, where
// the style's half-transparent black gives less than 4 : 1.
const QColor kHintText{0x6E, 0x6E, 0x6E};

QString SuggestionText(const PointSearch& search) {
  if (search.point) return Utf8(NotOpenedText(*search.point));
  QStringList names;
  for (const StandardPoint* point : search.suggestions) names << Utf8(PointName(*point));
  if (search.ambiguous)
    return QCoreApplication::translate("korvel::PlannerWindow", "Подходят: %1").arg(names.join(QStringLiteral(", ")));
  if (names.isEmpty()) return QCoreApplication::translate("korvel::PlannerWindow", "Точка не найдена");
  return QCoreApplication::translate("korvel::PlannerWindow", "Не найдена; возможно: %1")
      .arg(names.join(QStringLiteral(", ")));
}

QLabel* Caption(QWidget* parent, const char* name, const QString& text, QWidget* buddy) {
  QLabel* label = MakeLabel(parent, name, text, Qt::black);
  label->setBuddy(buddy);
  return label;
}

// The columns of kOpeningColumns the table has for a result. A column left out rather
// than hidden, which a screen reader would still read.
std::vector<std::size_t> ShownColumns(const PlannerResult& result) {
  std::vector<std::size_t> columns;
  for (std::size_t c = 0; c < kOpeningColumns.size(); ++c)
    if (ShowsColumn(result, c)) columns.push_back(c);
  return columns;
}

QTableWidget* MakeResultTable(QWidget* parent) {
  auto* table = new QTableWidget(0, 0, parent);
  table->setObjectName(QStringLiteral("resultTable"));
  table->setAccessibleName(QCoreApplication::translate("korvel::PlannerWindow", "Когда точка открыта"));
  MarkFocus(table);
  // The style's light blue under white text reads at under 4.5 : 1; navy reads at 14 : 1,
  // whether the table has the focus or not.
  QPalette selection = table->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    selection.setColor(group, QPalette::Highlight, colours::kNavy);
    selection.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  table->setPalette(selection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setTabKeyNavigation(false);
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(20);
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

}  // namespace

PlannerWindow::PlannerWindow(const CurrentMoment& moment, const PlannerSettings& settings)
    : FixedDialog(tr("Когда открыта точка"), QSize(700, 480), TitleButtons::None, Background::Silver,
                  Sizing::Resizable),
      moment_(moment),
      settings_(settings),
      pointEdit_(new QLineEdit(this)),
      completions_(new QStringListModel(this)),
      completer_(new QCompleter(completions_, this)),
      pointLabel_(MakeLabel(this, "pointLabel", QString(), colours::kNotice)),
      prescriptionList_(new QListWidget(this)),
      addButton_(MakeButton(this, "addButton", tr("Добавить"))),
      removeButton_(MakeButton(this, "removeButton", tr("Убрать"))),
      startDateEdit_(new DateField(this, "startDateEdit")),
      daysSpin_(new QSpinBox(this)),
      daysLabel_(MakeLabel(this, "daysLabel", QString(), colours::kNotice)),
      readingSwitches_(MakeReadingSwitches(this, settings.readings)),
      resultTable_(MakeResultTable(this)),
      summaryLabel_(MakeLabel(this, "summaryLabel", QString(), colours::kComputed)),
      copyButton_(MakeButton(this, "copyButton", tr("Копировать"))),
      printButton_(MakeButton(this, "printButton", tr("Печать…"))),
      saveButton_(MakeButton(this, "saveButton", tr("Сохранить…"))),
      helpButton_(MakeButton(this, "helpButton", tr("Об этом окне"))),
      backButton_(MakeButton(this, "backButton", tr("Назад"))) {
  pointEdit_->setObjectName(QStringLiteral("pointEdit"));
  pointEdit_->setPlaceholderText(tr("название, код, иероглифы или пиньинь"));
  QPalette hint = pointEdit_->palette();
  hint.setColor(QPalette::PlaceholderText, kHintText);
  pointEdit_->setPalette(hint);
  completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  pointEdit_->setCompleter(completer_);
  startDateEdit_->setDateRange(QDate(kFirstYear, 1, 1), QDate(kLastYear, 12, 31));
  daysSpin_->setObjectName(QStringLiteral("daysSpin"));
  daysSpin_->setRange(0, kMostDaysTyped);
  daysSpin_->setValue(kDefaultPlannerDays);
  prescriptionList_->setObjectName(QStringLiteral("prescriptionList"));
  prescriptionList_->setAccessibleName(tr("Назначение"));
  MarkFocus(prescriptionList_);
  // Room for the longest names and a few of them, at whatever font the desktop has; an
  // English name is narrower than its Russian one.
  const QFontMetrics metrics = prescriptionList_->fontMetrics();
  prescriptionList_->setMinimumSize(metrics.horizontalAdvance(QStringLiteral("Шэнь-тин (VG.24)")) * 3 / 2,
                                    metrics.lineSpacing() * kListedLines + 2 * prescriptionList_->frameWidth());
  pointLabel_->setWordWrap(true);

  auto* point = new QHBoxLayout;
  point->addWidget(Caption(this, "pointCaption", tr("Точка:"), pointEdit_));
  point->addWidget(pointEdit_, 1);
  point->addWidget(addButton_);
  pointLabel_->setBuddy(pointEdit_);

  auto* list = new QVBoxLayout;
  list->addWidget(Caption(this, "prescriptionCaption", tr("Назначение:"), prescriptionList_));
  list->addWidget(prescriptionList_);
  list->addWidget(removeButton_, 0, Qt::AlignRight);
  list->addStretch();

  auto* period = new QHBoxLayout;
  period->addWidget(Caption(this, "startCaption", tr("С даты:"), startDateEdit_));
  period->addWidget(startDateEdit_);
  period->addSpacing(12);
  period->addWidget(Caption(this, "daysCaption", tr("дней:"), daysSpin_));
  period->addWidget(daysSpin_);
  period->addWidget(daysLabel_);
  daysLabel_->setBuddy(daysSpin_);
  period->addStretch();

  // Two a row, beside the prescription's list.
  auto* methods = new QGridLayout;
  methods->addWidget(MakeLabel(this, "methodsCaption", tr("Методы:"), Qt::black), 0, 0);
  for (const PlannerMethodRow& method : settings_.methods) {
    const int i = static_cast<int>(methodChecks_.size());
    QCheckBox* check = new QCheckBox(Utf8(MethodTitle(method)), this);
    check->setObjectName(Utf8(method.name) + QStringLiteral("Check"));
    check->setChecked(true);
    methodChecks_.push_back(check);
    methods->addWidget(check, i / 2, i % 2 + 1, Qt::AlignLeft);
  }
  methods->setColumnStretch(3, 1);

  // The same readings as the method windows' switches.
  auto* readings = new QGridLayout;
  for (std::size_t row = 0; row < readingSwitches_.size(); ++row) {
    readings->addWidget(readingSwitches_[row].caption, static_cast<int>(row), 0);
    readings->addWidget(readingSwitches_[row].box, static_cast<int>(row), 1);
  }
  readings->setColumnStretch(2, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(copyButton_);
  buttons->addWidget(printButton_);
  buttons->addWidget(saveButton_);
  buttons->addWidget(helpButton_);
  buttons->addStretch();
  buttons->addWidget(backButton_);

  auto* query = new QVBoxLayout;
  query->addLayout(point);
  query->addWidget(pointLabel_);
  query->addLayout(period);
  query->addLayout(methods);
  query->addLayout(readings);
  query->addStretch();

  auto* top = new QHBoxLayout;
  top->addLayout(query, 1);
  top->addLayout(list);

  auto* page = new QVBoxLayout(this);
  page->addLayout(top);
  page->addWidget(resultTable_, 1);
  page->addWidget(summaryLabel_);
  page->addLayout(buttons);

  // The columns of an empty answer until the first one.
  setColumns(ShownColumns(PlannerResult{{}, settings_.times, {}}));

  setFocusOnShow(pointEdit_);
  setCloseButton(backButton_);
  pressOnKey(QKeySequence::HelpContents, helpButton_);
  pressOnKey(QKeySequence::Copy, copyButton_);
  pressOnKey(QKeySequence::Print, printButton_);
  pressOnKey(QKeySequence::Save, saveButton_);
  connect(pointEdit_, &QLineEdit::textEdited, this, Guarded([this](const QString& text) { offerCompletions(text); }));
  connect(pointEdit_, &QLineEdit::textChanged, this, Guarded([this] { answerQuery(); }));
  connect(pointEdit_, &QLineEdit::returnPressed, this, Guarded([this] { addPoint(); }));
  connect(addButton_, &QPushButton::clicked, this, Guarded([this] { addPoint(); }));
  connect(removeButton_, &QPushButton::clicked, this, Guarded([this] { removePoint(); }));
  for (const ReadingSwitch& reading : readingSwitches_)
    connect(reading.box, &QComboBox::activated, this,
            Guarded([this, &read = *reading.reading](int index) { chooseReading(read, index); }));
  prescriptionList_->installEventFilter(this);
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
            if (column == roleCell()) openLinkedPoint(row);
          }));
  // The pointing hand over a link, as over the links of the other windows.
  connect(resultTable_, &QTableWidget::cellEntered, this, [this](int row, int column) {
    const bool link = column == roleCell() && !linkedPoint(row).isEmpty();
    resultTable_->viewport()->setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
  });
}

void PlannerWindow::refresh() {
  for (const ReadingSwitch& reading : readingSwitches_)
    reading.box->setCurrentIndex(static_cast<int>(settings_.chosen.of(*reading.reading)));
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
  if (const CataloguePoint* point = FindPoint(key.toStdString())) pointEdit_->setText(Utf8(PointName(*point)));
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
  for (const StandardPoint* point : PointsBeginningWith(text.toStdString())) names << Utf8(PointName(*point));
  completions_->setStringList(names);
}

// The field's point joins the list, once, while the list has room; the field empties
// for the next one.
void PlannerWindow::addPoint() {
  const PointSearch search = SearchPoint(pointEdit_->text().toStdString());
  const CataloguePoint* point = search.point ? CataloguedPoint(*search.point) : nullptr;
  if (!point || prescriptionList_->count() >= static_cast<int>(kMaxPrescriptionPoints)) return;
  if (prescriptionList_->findItems(Utf8(PointName(*point)), Qt::MatchExactly).isEmpty()) {
    auto* item = new QListWidgetItem(Utf8(PointName(*point)), prescriptionList_);
    item->setData(kKeyRole, Utf8(point->key));
  }
  pointEdit_->clear();
}

void PlannerWindow::chooseReading(const MethodReading& reading, int index) {
  settings_.chosen.choose(reading, static_cast<std::size_t>(index));
  answerQuery();
  emit readingsChanged();
}

void PlannerWindow::removePoint() {
  const int row = prescriptionList_->currentRow();
  if (row < 0) return;
  delete prescriptionList_->takeItem(row);
  answerQuery();
}

// The list's points, and the field's when it names one that is not in the list yet.
std::vector<std::string_view> PlannerWindow::prescription(const CataloguePoint* typed) const {
  std::vector<std::string_view> keys;
  for (int i = 0; i < prescriptionList_->count(); ++i)
    if (const CataloguePoint* point = FindPoint(prescriptionList_->item(i)->data(kKeyRole).toString().toStdString()))
      keys.push_back(point->key);
  if (typed && std::find(keys.begin(), keys.end(), typed->key) == keys.end() && keys.size() < kMaxPrescriptionPoints)
    keys.push_back(typed->key);
  return keys;
}

void PlannerWindow::answerQuery() {
  const PointSearch search = SearchPoint(pointEdit_->text().toStdString());
  const CataloguePoint* point = search.point ? CataloguedPoint(*search.point) : nullptr;
  PlannerQuery query;
  query.keys = prescription(point);
  const QDate start = startDateEdit_->date();
  query.year = start.year();
  query.month = start.month();
  query.day = start.day();
  query.days = daysSpin_->value();
  for (std::size_t i = 0; i < methodChecks_.size(); ++i)
    if (methodChecks_[i]->isChecked()) query.methods.push_back(&settings_.methods[i]);
  query.readings = settings_.chosen;
  const bool daysAllowed = query.days >= 1 && query.days <= kMaxPlannerDays;
  const bool answered = !query.keys.empty() && daysAllowed;
  result_ = answered ? Plan(query, settings_.times) : PlannerResult{query, settings_.times, {}};

  const bool empty = pointEdit_->text().trimmed().isEmpty();
  const bool left = point && std::find(query.keys.begin(), query.keys.end(), point->key) == query.keys.end();
  const QString full = tr("В назначении уже %1 точек: уберите одну, чтобы добавить эту.").arg(kMaxPrescriptionPoints);
  TellAboutField(pointLabel_, pointEdit_, left ? full : point || empty ? QString() : SuggestionText(search));
  TellAboutField(daysLabel_, daysSpin_, daysAllowed ? QString() : tr("Число дней — от 1 до %1").arg(kMaxPlannerDays));
  fillTable();
  addButton_->setEnabled(point != nullptr && !left);
  removeButton_->setEnabled(prescriptionList_->count() > 0);
  copyButton_->setEnabled(answered);
  printButton_->setEnabled(answered);
  saveButton_->setEnabled(answered);
  QString summary;
  if (answered) summary = result_.rows.empty() ? Utf8(NoOpeningsText()) : tr("Открытий: %1").arg(result_.rows.size());
  if (answered && PeriodOf(query).cutAtLastYear) summary += u'\n' + Utf8(kLastYearNote);
  summaryLabel_->setText(summary);
  SetTextColour(summaryLabel_, result_.rows.empty() ? colours::kNotice : colours::kComputed);
}

void PlannerWindow::fillTable() {
  resultTable_->setUpdatesEnabled(false);
  resultTable_->clearContents();
  setColumns(ShownColumns(result_));
  resultTable_->setRowCount(static_cast<int>(result_.rows.size()));
  for (std::size_t r = 0; r < result_.rows.size(); ++r) {
    const OpeningRow& row = result_.rows[r];
    for (std::size_t shown = 0; shown < columns_.size(); ++shown)
      resultTable_->setItem(static_cast<int>(r), static_cast<int>(shown),
                            new QTableWidgetItem(Utf8(CellText(row, columns_[shown]))));
    QTableWidgetItem& role = *resultTable_->item(static_cast<int>(r), roleCell());
    // The whole role where the column cuts it short, as the mother point's long one.
    role.setToolTip(role.text());
    if (!row.opening.with.empty()) makeLink(role, row.opening.with);
  }
  // By the clock a date may carry the sun's beside it.
  if (settings_.times.byClock()) resultTable_->resizeColumnToContents(0);
  resultTable_->setUpdatesEnabled(true);
}

// The headings and widths change only with the columns, so that widths the user has
// dragged stay while the answer changes within the same columns.
void PlannerWindow::setColumns(std::vector<std::size_t> columns) {
  if (columns == columns_) return;
  columns_ = std::move(columns);
  resultTable_->setColumnCount(static_cast<int>(columns_.size()));
  QStringList headings;
  for (const std::size_t column : columns_) headings << Utf8(OpeningColumnTitle(column));
  resultTable_->setHorizontalHeaderLabels(headings);
  for (std::size_t shown = 0; shown < columns_.size(); ++shown)
    if (columns_[shown] < kColumnWidths.size())
      resultTable_->setColumnWidth(static_cast<int>(shown), kColumnWidths[columns_[shown]]);
}

int PlannerWindow::roleCell() const {
  const auto role = std::find(columns_.begin(), columns_.end(), kRoleColumn);
  return role == columns_.end() ? -1 : static_cast<int>(role - columns_.begin());
}

// A role that names the point it passes or pairs with opens that point's card: blue and
// underlined, as a link, where the other cells are black.
void PlannerWindow::makeLink(QTableWidgetItem& role, std::string_view with) {
  role.setData(Qt::UserRole, Utf8(with));
  role.setForeground(colours::kComputed);
  QFont underlined = resultTable_->font();
  underlined.setUnderline(true);
  role.setFont(underlined);
  role.setToolTip(tr("%1\nОткрыть карточку точки %2").arg(role.text(), Utf8(PointName(*FindPoint(with)))));
}

QString PlannerWindow::linkedPoint(int row) const {
  const QTableWidgetItem* role = row < 0 || roleCell() < 0 ? nullptr : resultTable_->item(row, roleCell());
  return role == nullptr ? QString() : role->data(Qt::UserRole).toString();
}

void PlannerWindow::openLinkedPoint(int row) {
  if (const QString key = linkedPoint(row); !key.isEmpty()) emit pointRequested(key);
}

// Delete or Backspace in the prescription's list takes the chosen point out; Enter and
// Space on a row of the table open the card its role links to; other keys move as usual.
bool PlannerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return FixedDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (watched == prescriptionList_ && (key == Qt::Key_Delete || key == Qt::Key_Backspace)) {
    removePoint();
    return true;
  }
  const bool opens = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
  if (watched != resultTable_ || !opens) return FixedDialog::eventFilter(watched, event);
  const int row = resultTable_->currentRow();
  if (linkedPoint(row).isEmpty()) return false;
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
  const auto place = AskWhereToSave(this, tr("Сохранить"), PlannerFileName(result_), kFormats);
  if (place) SavePlanner(result_, place->format, place->path, QDateTime::currentSecsSinceEpoch());
}

}  // namespace korvel
