#pragma once

#include <QString>

// Whether a cron daemon is there to run what the crontabs hold.
namespace CronDaemon
{

// Where the check looks; tests point it at folders and programs of their
// own, so its answer does not depend on the machine.
struct Places {
    QString serviceManagerFolder = QStringLiteral("/run/systemd/system"); // there while systemd runs
    QString systemctl; // empty: systemctl from the PATH
    QString processFolder = QStringLiteral("/proc");
};
// Default places put the system's own back.
void setPlaces(const Places &places);

// The service manager's answer where there is one; a process named cron
// or crond counts too (one started by hand runs the crontabs as well).
bool isRunning();

// When no daemon runs: a warning that names what to start. Empty while
// one runs.
QString notRunningWarning();

} // namespace CronDaemon
