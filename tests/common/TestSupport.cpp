/*
 * Reads and writes whole files; a failure, a short write included, ends the run through qFatal, so
 * callers have no result to check.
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

} // namespace TestSupport
