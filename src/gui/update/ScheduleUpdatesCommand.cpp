#include "update/gui/ScheduleUpdatesCommand.h"

#include "platform/AppError.h"
#include "platform/RegistryStore.h"
#include "platform/SystemInfo.h"
#include "widgets/MessageBoxes.h"
#include "widgets/WindowOperations.h"

namespace ScheduleUpdatesCommand
{

namespace
{

const QString LsaKey = QStringLiteral("SYSTEM\\CurrentControlSet\\Control\\Lsa\\");
const QString BlankPasswordValue = QStringLiteral("limitblankpassworduse");
constexpr int Yes = 1; // the OK button, relabelled

} // namespace

QString notNtMessage()
{
    return QStringLiteral("Ravolt Task Scheduler only works on Windows NT, 2000 and XP");
}

QString blankPasswordQuestion()
{
    return QStringLiteral("Windows XP wont allow windows accounts without a password to run scheduled tasks.\n"
                          "In order to schedule tasks Ravolt needs to change this to allow accounts with no "
                          "password to run scheduled tasks.\n"
                          "Is this ok?");
}

QString refusedMessage()
{
    return QStringLiteral("Unfortunately Ravolt cannot create a scheduled task at the current time");
}

bool mayOpen(QWidget *parent)
{
    if (!SystemInfo::isNtFamily()) {
        MessageBoxes::plain(parent, notNtMessage());
        return false;
    }
    if (!SystemInfo::isWindowsXP() && !SystemInfo::isWindowsServer2003())
        return true;

    RegistryStore &registry = RegistryStore::instance();
    bool readable = false;
    try {
        if (registry.readInteger(RegistryRoot::LocalMachine, LsaKey, BlankPasswordValue) == 0)
            return true;
        readable = true;
    } catch (const EJclRegistryError &) {
    }
    // A failed write after a value that could be read counts as an
    // unreadable value: the question comes once more.
    bool askAgain = readable;
    for (;;) {
        const int answer = ConfirmWithButtonCaptions(parent, blankPasswordQuestion(), MessageBoxes::Kind::Confirmation,
            QMessageBox::Ok | QMessageBox::Cancel, { QStringLiteral("Yes"), QStringLiteral("No") });
        if (answer != Yes) {
            MessageBoxes::plain(parent, refusedMessage());
            return false;
        }
        try {
            registry.writeInteger(RegistryRoot::LocalMachine, LsaKey, BlankPasswordValue, 0);
            return true;
        } catch (const EJclRegistryError &e) {
            if (!askAgain) {
                MessageBoxes::error(parent, e.message());
                return false;
            }
            askAgain = false;
        }
    }
}

} // namespace ScheduleUpdatesCommand
