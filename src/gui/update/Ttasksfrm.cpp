#include "update/gui/Ttasksfrm.h"

#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/SystemInfo.h"
#include "platform/TaskScheduler.h"
#include "settings/Preferences.h"
#include "update/UpdateTask.h"
#include "widgets/MessageBoxes.h"
#include "widgets/NewControl.h"
#include "widgets/ShowingFailures.h"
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
    auto *l = Named(new QLabel(text, parent), name);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(wrap);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(geometry);
    return l;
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
    lblHeader = label(this, "lblHeader",
        QStringLiteral("Here, you can schedule the downloading of ScummVM Daily Builds. A windows scheduled task will "
                       "be created, and at the specified time Ravolt will automatically and silently download and "
                       "install the latest ScummVM Daily Build."),
        { 8, 6, 279, 66 }, true);

    lblType = label(this, "lblType", QStringLiteral("Choose a schedule type..."), { 8, 75, 170, 14 });
    comboboxtype = NewControl<QComboBox>(this, "comboboxtype", { 8, 89, 170, 21 });
    comboboxtype->addItems({ QStringLiteral("Daily"), QStringLiteral("Weekly") });
    comboboxtype->setCurrentIndex(-1);

    lblDays = label(this, "lblDays", QStringLiteral("Run on..."), { 186, 75, 101, 14 });
    checklistboxDays = NewControl<QListWidget>(this, "checklistboxDays", { 186, 89, 101, 104 });
    for (const char *day : { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" }) {
        auto *item = new QListWidgetItem(QString::fromLatin1(day), checklistboxDays);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    checklistboxDays->setEnabled(false);

    lblStartOn = label(this, "lblStartOn", QStringLiteral("Beginning on the..."), { 8, 196, 279, 14 });
    datetimeStartOn = NewControl<QDateEdit>(this, "datetimeStartOn", { 8, 210, 279, 21 });
    datetimeStartOn->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
    datetimeStartOn->setCalendarPopup(true);

    lblStartAt = label(this, "lblStartAt", QStringLiteral("Run at..."), { 8, 239, 70, 14 });
    datetimeStartAt = NewControl<QTimeEdit>(this, "datetimeStartAt", { 80, 235, 100, 21 });
    datetimeStartAt->setDisplayFormat(withoutZone(QLocale().timeFormat(QLocale::LongFormat)));

    lblRunAs = label(this, "lblRunAs", QStringLiteral("Run as..."), { 8, 260, 279, 14 });
    editRunAs = NewControl<QLineEdit>(this, "editRunAs", { 8, 274, 279, 21 });
    lblRunAsExplain = label(this, "lblRunAsExplain",
        QStringLiteral("You need to specify a windows account name. The above name is the name of the currently "
                       "logged on account. This should be fine in most cases."),
        { 8, 298, 279, 40 }, true);

    lblPassword = label(this, "lblPassword", QStringLiteral("Password"), { 8, 340, 279, 14 });
    editPassword = NewControl<QLineEdit>(this, "editPassword", { 8, 354, 279, 21 });
    editPassword->setEchoMode(QLineEdit::Password);
    lblPasswordExplain = label(this, "lblPasswordExplain",
        QStringLiteral("If your windows account has a password enter it here. Otherwise leave this blank."),
        { 8, 378, 279, 28 }, true);

    btnApply = NewControl<QPushButton>(this, "btnApply", { 124, 406, 75, 23 }, QStringLiteral("Apply"));
    btnApply->setEnabled(false);
    btnDelete = NewControl<QPushButton>(this, "btnDelete", { 207, 406, 80, 23 }, QStringLiteral("Delete Task"));
    btnDelete->setEnabled(false);
    btnApply->setAutoDefault(false);
    btnDelete->setAutoDefault(false);
}

void Ttasksfrm::connectControls()
{
    // User changes only: the showing of a task runs the handlers itself.
    connect(comboboxtype, &QComboBox::activated, this, ShowingFailures(this, &Ttasksfrm::comboboxtypeChange));
    connect(
        checklistboxDays, &QListWidget::itemChanged, this, ShowingFailures(this, &Ttasksfrm::checklistboxDaysClick));
    connect(btnApply, &QPushButton::clicked, this, ShowingFailures(this, &Ttasksfrm::btnApplyClick));
    connect(btnDelete, &QPushButton::clicked, this, ShowingFailures(this, &Ttasksfrm::btnDeleteClick));
}

void Ttasksfrm::FormCreate()
{
    editRunAs->setText(SystemInfo::userName());
    const QDateTime now = QDateTime::currentDateTime();
    datetimeStartAt->setTime(now.time());
    datetimeStartOn->setDate(now.date());
}

void Ttasksfrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    FormShow();
}

void Ttasksfrm::FormShow()
{
    TaskScheduler &scheduler = TaskScheduler::instance();
    // A scheduler failure shows its own text and ends the handler.
    RunShowingFailures(this, [&] {
        scheduler.setTargetComputer(QString());
        const QString computer = SystemInfo::computerName();
        try {
            scheduler.setTargetComputer(QStringLiteral("\\\\") + computer);
        } catch (const AppError &) {
            MessageBoxes::plain(this, computer);
        }
        const int index = FindUpdateTask();
        if (index >= 0) {
            btnDelete->setEnabled(true);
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
    comboboxtype->setCurrentIndex(shown->weekly ? 1 : 0);
    datetimeStartOn->setDate(shown->startTime.date());
    datetimeStartAt->setTime(shown->startTime.time());
    editRunAs->setText(shown->account);
    if (shown->weekly) {
        const QSignalBlocker blocker(checklistboxDays);
        for (int day = 0; day < checklistboxDays->count() && day < shown->days.size(); ++day)
            checklistboxDays->item(day)->setCheckState(shown->days[day] ? Qt::Checked : Qt::Unchecked);
    }
    comboboxtypeChange();
}

QList<bool> Ttasksfrm::checkedDays() const
{
    QList<bool> days;
    for (int day = 0; day < checklistboxDays->count(); ++day)
        days.append(checklistboxDays->item(day)->checkState() == Qt::Checked);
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
    const QString type = comboboxtype->currentText();
    if (type == QLatin1String("Daily")) {
        checklistboxDays->setEnabled(false);
        btnApply->setEnabled(true);
    } else if (type == QLatin1String("Weekly")) {
        checklistboxDays->setEnabled(true);
        btnApply->setEnabled(anyDayChecked());
    }
}

void Ttasksfrm::checklistboxDaysClick()
{
    btnApply->setEnabled(anyDayChecked());
}

void Ttasksfrm::btnApplyClick()
{
    UpdateTask::Schedule schedule;
    schedule.weekly = checklistboxDays->isEnabled();
    schedule.daysMask = DaysOfWeekMask();
    schedule.startOn = datetimeStartOn->date();
    schedule.startAt = datetimeStartAt->time();
    schedule.account = editRunAs->text();
    schedule.password = editPassword->text();
    schedule.program = Paths::executablePath();
    schedule.workingFolder = Paths::launcherFolder();
    const QString account = UpdateTask::apply(taskList(), schedule);
    btnDelete->setEnabled(true);
    Preferences::write(Preferences::taskaccount, account);
    const QString warning = taskList().notRunningWarning();
    if (!warning.isEmpty())
        MessageBoxes::warning(this, warning);
}

void Ttasksfrm::btnDeleteClick()
{
    if (UpdateTask::remove(taskList()))
        btnDelete->setEnabled(false);
}
