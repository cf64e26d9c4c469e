#include "platform/ProgramVersion.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>

namespace ProgramVersion
{

namespace
{

QString withoutLeadingZeros(QString digits)
{
    qsizetype zeros = 0;
    while (zeros < digits.size() - 1 && digits.at(zeros) == u'0')
        ++zeros;
    return digits.mid(zeros);
}

// The numbers of the first dotted version in the line ("2.7.0", "0.5.3.0"),
// padded to four with zeros.
QStringList numbersInLine(const QString &line)
{
    static const QRegularExpression dotted(QStringLiteral("\\d+(?:\\.\\d+)+"));
    const QRegularExpressionMatch match = dotted.match(line);
    if (!match.hasMatch())
        return {};
    QStringList numbers = match.captured().split(u'.').mid(0, 4);
    while (numbers.size() < 4)
        numbers += QStringLiteral("0");
    for (QString &n : numbers)
        n = withoutLeadingZeros(n);
    return numbers;
}

// The version is in the first line that names one: a first run of ScummVM
// prints a note about its new configuration file before it.
QStringList numbersInOutput(const QByteArray &output, bool complete)
{
    const QList<QByteArray> lines = output.split('\n');
    // The last piece is a whole line only once the program has ended.
    const qsizetype whole = complete ? lines.size() : lines.size() - 1;
    for (qsizetype i = 0; i < whole; ++i) {
        const QStringList numbers = numbersInLine(QString::fromLocal8Bit(lines.at(i)));
        if (!numbers.isEmpty())
            return numbers;
    }
    return {};
}

} // namespace

QStringList versionNumbers(const QString &program, int timeoutMs)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, { QStringLiteral("--version") });
    if (!process.waitForStarted(timeoutMs))
        return {};

    const QDeadlineTimer deadline(timeoutMs);
    QByteArray output;
    QStringList numbers;
    // Stop reading at the version line, so a program that goes on running
    // after printing it does not hold Run up.
    while (process.state() == QProcess::Running && !deadline.hasExpired()) {
        process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        output += process.readAllStandardOutput();
        numbers = numbersInOutput(output, false);
        if (!numbers.isEmpty())
            break;
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(1000);
    }
    if (numbers.isEmpty()) {
        output += process.readAllStandardOutput();
        numbers = numbersInOutput(output, true);
    }
    return numbers;
}

} // namespace ProgramVersion
