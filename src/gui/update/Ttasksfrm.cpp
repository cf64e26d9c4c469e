#include "update/gui/Ttasksfrm.h"

#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/SystemInfo.h"
#include "platform/TaskScheduler.h"
#include "settings/Preferences.h"
#include "update/UpdateTask.h"
#include "widgets/MessageBoxes.h"
#include "widgets/WindowOperations.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimeEdit>

namespace
{

const QSize ClientSize(295, 432);

QLabel *label(QWidget *parent, const char *name, const QString &text, QRect geometry, bool wrap = false)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(wrap);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(geometry);
    return l;
}

template <typename W> W *control(QWidget *parent, const char *name, QRect geometry)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometry);
    return w;
}

QString withoutZone(QString format)
{
    // The long time format of some locales names the time zone, which a
    // scheduler's start time does not have.
    format.remove(QLatin1Char('t'));
    return format.trimmed();
}

} // namespace

Ttasksfrm::Ttasksfrm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("tasksfrm"));
    setWindowTitle(QStringLiteral("Schedule Updates"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(ClientSize);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    setFont(tahoma);

    createControls();
    connectControls();
    FormCreate();
}

void Ttasksfrm::createControls()
{
    m_lblHeader = label(this, "lblHeader",
        QStringLiteral("Here, you can schedule the downloading of ScummVM Daily Builds. A windows scheduled task will "
                       "be created, and at the specified time Ravolt will automatically and silently download and "
                       "install the latest ScummVM Daily Build."),
        { 8, 6, 279, 66 }, true);

    m_lblType = label(this, "lblType", QStringLiteral("Choose a schedule type..."), { 8, 75, 170, 14 });
    m_comboboxtype = control<QComboBox>(this, "comboboxtype", { 8, 89, 170, 21 });
    m_comboboxtype->addItems({ QStringLiteral("Daily"), QStringLiteral("Weekly") });
    m_comboboxtype->setCurrentIndex(-1);

    m_lblDays = label(this, "lblDays", QStringLiteral("Run on..."), { 186, 75, 101, 14 });
    m_checklistboxDays = control<QListWidget>(this, "checklistboxDays", { 186, 89, 101, 104 });
    for (const char *day : { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" }) {
        auto *item = new QListWidgetItem(QString::fromLatin1(day), m_checklistboxDays);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_checklistboxDays->setEnabled(false);

    m_lblStartOn = label(this, "lblStartOn", QStringLiteral("Beginning on the..."), { 8, 196, 279, 14 });
    m_datetimeStartOn = control<QDateEdit>(this, "datetimeStartOn", { 8, 210, 279, 21 });
    m_datetimeStartOn->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
    m_datetimeStartOn->setCalendarPopup(true);

    m_lblStartAt = label(this, "lblStartAt", QStringLiteral("Run at..."), { 8, 239, 70, 14 });
    m_datetimeStartAt = control<QTimeEdit>(this, "datetimeStartAt", { 80, 235, 100, 21 });
    m_datetimeStartAt->setDisplayFormat(withoutZone(QLocale().timeFormat(QLocale::LongFormat)));

    m_lblRunAs = label(this, "lblRunAs", QStringLiteral("Run as..."), { 8, 260, 279, 14 });
    m_editRunAs = control<QLineEdit>(this, "editRunAs", { 8, 274, 279, 21 });
    m_lblRunAsExplain = label(this, "lblRunAsExplain",
        QStringLiteral("You need to specify a windows account name. The above name is the name of the currently "
                       "logged on account. This should be fine in most cases."),
        { 8, 298, 279, 40 }, true);

    m_lblPassword = label(this, "lblPassword", QStringLiteral("Password"), { 8, 340, 279, 14 });
    m_editPassword = control<QLineEdit>(this, "editPassword", { 8, 354, 279, 21 });
    m_editPassword->setEchoMode(QLineEdit::Password);
    m_lblPasswordExplain = label(this, "lblPasswordExplain",
        QStringLiteral("If your windows account has a password enter it here. Otherwise leave this blank."),
        { 8, 378, 279, 28 }, true);

    m_btnApply = new QPushButton(QStringLiteral("Apply"), this);
    m_btnApply->setObjectName(QStringLiteral("btnApply"));
    m_btnApply->setGeometry(124, 406, 75, 23);
    m_btnApply->setEnabled(false);
    m_btnDelete = new QPushButton(QStringLiteral("Delete Task"), this);
    m_btnDelete->setObjectName(QStringLiteral("btnDelete"));
    m_btnDelete->setGeometry(207, 406, 80, 23);
    m_btnDelete->setEnabled(false);
    m_btnApply->setAutoDefault(false);
    m_btnDelete->setAutoDefault(false);
}

void Ttasksfrm::connectControls()
{
    // User changes only: the showing of a task runs the handlers itself.
    connect(m_comboboxtype, &QComboBox::activated, this, [this] { guarded([this] { comboboxtypeChange(); }); });
    connect(
        m_checklistboxDays, &QListWidget::itemChanged, this, [this] { guarded([this] { checklistboxDaysClick(); }); });
    connect(m_btnApply, &QPushButton::clicked, this, [this] { guarded([this] { btnApplyClick(); }); });
    connect(m_btnDelete, &QPushButton::clicked, this, [this] { guarded([this] { btnDeleteClick(); }); });
}

template <typename F> void Ttasksfrm::guarded(F &&work)
{
    // A scheduler failure shows its own text and ends the handler.
    try {
        work();
    } catch (const AppError &e) {
        MessageBoxes::error(this, e.message());
    }
}

void Ttasksfrm::FormCreate()
{
    m_editRunAs->setText(SystemInfo::userName());
    const QDateTime now = QDateTime::currentDateTime();
    m_datetimeStartAt->setTime(now.time());
    m_datetimeStartOn->setDate(now.date());
}

void Ttasksfrm::showCentred(QWidget *centreOn)
{
    m_centreOn = centreOn;
    exec();
    m_centreOn = nullptr;
}

void Ttasksfrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    CentreWindow(this, m_centreOn);
    FormShow();
}

void Ttasksfrm::FormShow()
{
    TaskScheduler &scheduler = TaskScheduler::instance();
    guarded([&] {
        scheduler.setTargetComputer(QString());
        const QString computer = SystemInfo::computerName();
        try {
            scheduler.setTargetComputer(QStringLiteral("\\\\") + computer);
        } catch (const AppError &) {
            MessageBoxes::plain(this, computer);
        }
        const int index = FindUpdateTask();
        if (index >= 0) {
            m_btnDelete->setEnabled(true);
            ShowUpdateTask(index);
        }
    });
}

TaskScheduler &Ttasksfrm::taskList()
{
    // The task is where it was last applied, which may be another
    // account's list than the launcher's own.
    TaskScheduler &scheduler = TaskScheduler::instance();
    scheduler.setListAccount(Preferences::text(Preferences::taskaccount));
    return scheduler;
}

int Ttasksfrm::FindUpdateTask()
{
    return UpdateTask::FindUpdateTask(taskList());
}

void Ttasksfrm::ShowUpdateTask(int index)
{
    const std::optional<UpdateTask::Shown> shown = UpdateTask::showUpdateTask(taskList(), index);
    if (!shown)
        return;
    m_comboboxtype->setCurrentIndex(shown->weekly ? 1 : 0);
    m_datetimeStartOn->setDate(shown->startTime.date());
    m_datetimeStartAt->setTime(shown->startTime.time());
    m_editRunAs->setText(shown->account);
    if (shown->weekly) {
        const QSignalBlocker blocker(m_checklistboxDays);
        for (int day = 0; day < m_checklistboxDays->count() && day < shown->days.size(); ++day)
            m_checklistboxDays->item(day)->setCheckState(shown->days[day] ? Qt::Checked : Qt::Unchecked);
    }
    comboboxtypeChange();
}

QList<bool> Ttasksfrm::checkedDays() const
{
    QList<bool> days;
    for (int day = 0; day < m_checklistboxDays->count(); ++day)
        days.append(m_checklistboxDays->item(day)->checkState() == Qt::Checked);
    return days;
}

bool Ttasksfrm::anyDayChecked() const
{
    return DaysOfWeekMask() != 0;
}

int Ttasksfrm::DaysOfWeekMask() const
{
    return UpdateTask::DaysOfWeekMask(checkedDays());
}

void Ttasksfrm::comboboxtypeChange()
{
    const QString type = m_comboboxtype->currentText();
    if (type == QLatin1String("Daily")) {
        m_checklistboxDays->setEnabled(false);
        m_btnApply->setEnabled(true);
    } else if (type == QLatin1String("Weekly")) {
        m_checklistboxDays->setEnabled(true);
        m_btnApply->setEnabled(anyDayChecked());
    }
}

void Ttasksfrm::checklistboxDaysClick()
{
    m_btnApply->setEnabled(anyDayChecked());
}

void Ttasksfrm::btnApplyClick()
{
    UpdateTask::Schedule schedule;
    schedule.weekly = m_checklistboxDays->isEnabled();
    schedule.daysMask = DaysOfWeekMask();
    schedule.startOn = m_datetimeStartOn->date();
    schedule.startAt = m_datetimeStartAt->time();
    schedule.account = m_editRunAs->text();
    schedule.password = m_editPassword->text();
    schedule.program = Paths::executablePath();
    schedule.workingFolder = Paths::launcherFolder();
    const QString account = UpdateTask::apply(taskList(), schedule);
    m_btnDelete->setEnabled(true);
    Preferences::write(Preferences::taskaccount, account);
    const QString warning = taskList().notRunningWarning();
    if (!warning.isEmpty())
        MessageBoxes::warning(this, warning);
}

void Ttasksfrm::btnDeleteClick()
{
    if (UpdateTask::remove(taskList()))
        m_btnDelete->setEnabled(false);
}
