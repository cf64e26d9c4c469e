/*
 * Reads and writes whole files for tests and looks up a process's state under /proc. The file
 * helpers abort the test program on failure, so callers need no error check.
 */
#include "common/TestSupport.h"

#include <QFile>
#include <QTest>

namespace TestSupport
{

QByteArray readFile(const QString &fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(fileName));
    return f.readAll();
}

void writeFile(const QString &fileName, const QByteArray &data)
{
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(fileName));
}

bool processRunning(qint64 pid)
{
    if (pid <= 0)
        return false;
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // The state follows the name, which is in brackets and may hold any byte.
    const QByteArray line = stat.readAll();
    // In "12 (a) b) S 1" the last bracket is at 8, so the state S is at 10.
    const qsizetype end = line.lastIndexOf(')');
    if (end < 0 || end + 2 >= line.size())
        return false;
    const char state = line.at(end + 2);
    return state != 'Z' && state != 'X';
}

} // namespace TestSupport
