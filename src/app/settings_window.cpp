#include "app/settings_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>
#include <cmath>

#include "calendar/longitude.h"
#include "calendar/solar_time.h"
#include "calendar/time_source.h"
#include "places/place_search.h"
#include "text/edition.h"
#include "text/utf8.h"
#include "widgets/controls.h"

namespace korvel {
namespace {

// Where in the table a list row's place stands.
constexpr int kPlaceIndexRole = Qt::UserRole;

// The languages of the interface, in the list's order. English is named in English in
// either edition, for one who reads only that.
struct LanguageChoice {
  Edition edition;
  const char* label;
  bool translated;  ///< whether the edition's translation names it
};
constexpr std::array<LanguageChoice, 2> kLanguageChoices{{
    {Edition::Russian, QT_TRANSLATE_NOOP("korvel::SettingsWindow", "русский"), true},
    {Edition::English, "English", false},
}};

QStringList LanguageLabels() {
  QStringList labels;
  for (const LanguageChoice& choice : kLanguageChoices)
    labels << (choice.translated ? QCoreApplication::translate("korvel::SettingsWindow", choice.label)
                                 : QString::fromLatin1(choice.label));
  return labels;
}

int LanguageIndex(Edition edition) {
  for (std::size_t i = 0; i < kLanguageChoices.size(); ++i)
    if (kLanguageChoices[i].edition == edition) return static_cast<int>(i);
  return 0;
}

// As a Russian reader writes a number: a decimal comma, and the minus sign for the west.
QString LongitudeText(double longitude) {
  QString text = QString::number(std::abs(longitude), 'g', QLocale::FloatingPointShortest).replace(u'.', u',');
  return longitude < 0 ? QChar(0x2212) + text : text;
}

QDateTime AsDateTime(const Moment& m) {
  return QDateTime(QDate(m.year, m.month, m.day), QTime(m.hour, m.minute, m.second), QTimeZone::utc());
}

// «Сейчас солнечное время на 29 мин раньше часов»: the sundial at the longitude against
// the clock, in whole minutes.
QString OffsetText(const Moment& clock, double longitude, const QTimeZone& zone) {
  const qint64 seconds = AsDateTime(clock).secsTo(AsDateTime(SolarTime(clock, longitude, zone)));
  const auto minutes = static_cast<long long>(std::llround(static_cast<double>(seconds) / 60.0));
  if (minutes == 0)
    return QCoreApplication::translate("korvel::SettingsWindow", "Сейчас солнечное время совпадает с часами");
  const char* text = minutes < 0
                         ? QT_TRANSLATE_NOOP("korvel::SettingsWindow", "Сейчас солнечное время на %1 мин раньше часов")
                         : QT_TRANSLATE_NOOP("korvel::SettingsWindow", "Сейчас солнечное время на %1 мин позже часов");
  return QCoreApplication::translate("korvel::SettingsWindow", text).arg(std::llabs(minutes));
}

QString PlaceTitle(const Place& place) {
  return Utf8(ShownName(place)) + QStringLiteral(", ") + Utf8(ShownCountry(place));
}

QLabel* Caption(QWidget* parent, const char* name, const QString& text, QWidget* buddy) {
  QLabel* label = MakeLabel(parent, name, text, Qt::black);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

SettingsWindow::SettingsWindow(const TimeSource& time, MethodReadingList readings)
    : FixedDialog(tr("Настройки"), QSize(480, 490), TitleButtons::Close, Background::System, Sizing::Resizable),
      time_(time),
      clockRadio_(new QRadioButton(tr("по &часам компьютера"), this)),
      solarRadio_(new QRadioButton(tr("по &истинному солнечному времени"), this)),
      placeSearchEdit_(new QLineEdit(this)),
      placeList_(new QListWidget(this)),
      longitudeEdit_(new QLineEdit(this)),
      offsetLabel_(MakeLabel(this, "offsetLabel", QString(), Qt::black)),
      readingSwitches_(MakeReadingSwitches(this, readings)),
      languageBox_(MakeChoiceBox(this, "languageBox", LanguageLabels())),
      languageNoteLabel_(MakeLabel(this, "languageNoteLabel", tr("Язык сменится при следующем запуске программы."),
                                   palette().color(QPalette::WindowText))),
      okButton_(MakeButton(this, "okButton", tr("OK"))),
      cancelButton_(MakeButton(this, "cancelButton", tr("Отмена"))) {
  clockRadio_->setObjectName(QStringLiteral("clockRadio"));
  solarRadio_->setObjectName(QStringLiteral("solarRadio"));
  placeSearchEdit_->setObjectName(QStringLiteral("placeSearchEdit"));
  placeSearchEdit_->setPlaceholderText(tr("Название города по-русски или по-английски"));
  placeSearchEdit_->setClearButtonEnabled(true);
  placeList_->setObjectName(QStringLiteral("placeList"));
  placeList_->setAccessibleName(tr("Места"));
  longitudeEdit_->setObjectName(QStringLiteral("longitudeEdit"));
  longitudeEdit_->setAccessibleName(tr("Долгота"));
  offsetLabel_->setWordWrap(true);
  languageNoteLabel_->setWordWrap(true);
  // Some systems' styles let Enter check a radio button; here it is «OK» on every system.
  clockRadio_->installEventFilter(this);
  solarRadio_->installEventFilter(this);
  auto* times = new QButtonGroup(this);
  times->addButton(clockRadio_);
  times->addButton(solarRadio_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);
  auto* page = new QVBoxLayout(this);
  page->addLayout(makeTimeGroup());
  page->addLayout(makeMethodsGroup());
  page->addLayout(makeLanguageRow());
  page->addStretch();
  page->addLayout(buttons);
  setCloseButton(cancelButton_);

  connect(clockRadio_, &QRadioButton::toggled, this, [this] { update(); });
  connect(placeSearchEdit_, &QLineEdit::textChanged, this, [this](const QString& query) { findPlaces(query); });
  connect(placeList_, &QListWidget::currentRowChanged, this, [this](int row) { choosePlace(row); });
  connect(longitudeEdit_, &QLineEdit::textEdited, this, [this] { typeLongitude(); });
  connect(okButton_, &QPushButton::clicked, this, [this] { accept(); });
  connect(cancelButton_, &QPushButton::clicked, this, &SettingsWindow::cancelled);
  findPlaces(QString());
  showSettings(UserSettings{});
}

QLayout* SettingsWindow::makeTimeGroup() {
  auto* group = new QGroupBox(tr("Время"), this);
  group->setObjectName(QStringLiteral("timeGroup"));
  auto* where = new QFormLayout;
  where->addRow(Caption(this, "placeCaption", tr("&Место:"), placeSearchEdit_), placeSearchEdit_);
  where->addRow(nullptr, placeList_);
  // The list's licence asks for its source to be named where it is used.
  QLabel* source = MakeLabel(this, "placeSourceLabel", tr("Места — по GeoNames (geonames.org), CC BY 4.0"),
                             palette().color(QPalette::WindowText));
  where->addRow(nullptr, source);
  where->addRow(Caption(this, "longitudeCaption", tr("&Долгота:"), longitudeEdit_), longitudeEdit_);
  where->addRow(nullptr, offsetLabel_);
  auto* indented = new QHBoxLayout;
  indented->addSpacing(20);
  indented->addLayout(where);
  auto* column = new QVBoxLayout(group);
  column->addWidget(clockRadio_);
  column->addWidget(solarRadio_);
  column->addLayout(indented);
  auto* layout = new QVBoxLayout;
  layout->addWidget(group);
  return layout;
}

QLayout* SettingsWindow::makeMethodsGroup() {
  auto* group = new QGroupBox(tr("Методы"), this);
  group->setObjectName(QStringLiteral("methodsGroup"));
  auto* rows = new QFormLayout(group);
  for (const ReadingSwitch& reading : readingSwitches_) rows->addRow(reading.caption, reading.box);
  auto* layout = new QVBoxLayout;
  layout->addWidget(group);
  return layout;
}

// One row beneath the groups, the note beside the list, so that the window stays as low
// as a small screen needs.
QLayout* SettingsWindow::makeLanguageRow() {
  auto* row = new QHBoxLayout;
  row->addWidget(Caption(this, "languageCaption", tr("Язык интерфейса:"), languageBox_));
  row->addWidget(languageBox_);
  row->addWidget(languageNoteLabel_, 1);
  return row;
}

void SettingsWindow::showSettings(const UserSettings& settings) {
  shown_ = settings;
  (settings.longitude ? solarRadio_ : clockRadio_)->setChecked(true);
  setFocusOnShow(settings.longitude ? static_cast<QWidget*>(solarRadio_) : clockRadio_);
  placeSearchEdit_->clear();
  place_ = settings.longitude ? PlaceAt(settings.place, *settings.longitude) : nullptr;
  longitudeEdit_->setText(settings.longitude ? LongitudeText(*settings.longitude) : QString());
  const auto places = AllPlaces();
  const int row = place_ ? static_cast<int>(place_ - places.data()) : -1;
  {
    const QSignalBlocker quiet(placeList_);
    placeList_->setCurrentRow(row);
  }
  if (place_) placeList_->scrollToItem(placeList_->item(row), QAbstractItemView::PositionAtCenter);
  for (const ReadingSwitch& reading : readingSwitches_)
    reading.box->setCurrentIndex(static_cast<int>(settings.readings.of(*reading.reading)));
  languageBox_->setCurrentIndex(LanguageIndex(settings.language.value_or(CurrentEdition())));
  update();
}

UserSettings SettingsWindow::chosenSettings() const {
  UserSettings settings = shown_;
  settings.longitude.reset();
  settings.place.clear();
  if (solarRadio_->isChecked()) {
    settings.longitude = ParseLongitude(longitudeEdit_->text().trimmed().toStdString());
    if (settings.longitude && place_) settings.place = Utf8(place_->russian);
  }
  for (const ReadingSwitch& reading : readingSwitches_)
    settings.readings.choose(*reading.reading, static_cast<std::size_t>(reading.box->currentIndex()));
  // Without a choice stored, the edition running stays no choice: the next start follows
  // the system's language as this one did.
  const Edition language = kLanguageChoices[static_cast<std::size_t>(languageBox_->currentIndex())].edition;
  if (settings.language || language != CurrentEdition()) settings.language = language;
  return settings;
}

void SettingsWindow::refresh() { update(); }

// The list holds the places the search finds, best first; the place chosen stays chosen
// while the search still finds it.
void SettingsWindow::findPlaces(const QString& query) {
  const QSignalBlocker quiet(placeList_);
  placeList_->clear();
  const auto places = AllPlaces();
  for (const Place* place : FindPlaces(query)) {
    auto* item = new QListWidgetItem(PlaceTitle(*place), placeList_);
    item->setData(kPlaceIndexRole, static_cast<int>(place - places.data()));
    if (place == place_) placeList_->setCurrentItem(item);
  }
}

void SettingsWindow::choosePlace(int row) {
  const QListWidgetItem* item = placeList_->item(row);
  if (!item) return;
  place_ = &AllPlaces()[static_cast<std::size_t>(item->data(kPlaceIndexRole).toInt())];
  longitudeEdit_->setText(LongitudeText(place_->longitude));
  update();
}

// A longitude typed in is no longer the place's.
void SettingsWindow::typeLongitude() {
  place_ = nullptr;
  const QSignalBlocker quiet(placeList_);
  placeList_->setCurrentRow(-1);
  update();
}

void SettingsWindow::update() {
  const bool solar = solarRadio_->isChecked();
  for (QWidget* control : {static_cast<QWidget*>(placeSearchEdit_), static_cast<QWidget*>(placeList_),
                           static_cast<QWidget*>(longitudeEdit_)})
    control->setEnabled(solar);
  const auto longitude = ParseLongitude(longitudeEdit_->text().trimmed().toStdString());
  okButton_->setEnabled(!solar || longitude);
  if (!solar)
    offsetLabel_->clear();
  else if (!longitude)
    offsetLabel_->setText(
        tr("Долгота — число градусов от −180 до 180, западная со знаком минус, "
           "например 37,62 или −74,01"));
  else
    offsetLabel_->setText(OffsetText(time_.read().clock, *longitude, time_.zone()));
}

void SettingsWindow::accept() {
  if (okButton_->isEnabled()) emit accepted();
}

namespace {
bool IsEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }
}  // namespace

// Enter asks for «OK» from any control but a push button, which it presses.
void SettingsWindow::keyPressEvent(QKeyEvent* event) {
  if (IsEnter(*event) && !qobject_cast<QPushButton*>(focusWidget())) {
    accept();
    return;
  }
  FixedDialog::keyPressEvent(event);
}

bool SettingsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && IsEnter(*static_cast<QKeyEvent*>(event))) {
    accept();
    return true;
  }
  return FixedDialog::eventFilter(watched, event);
}

}  // namespace korvel
