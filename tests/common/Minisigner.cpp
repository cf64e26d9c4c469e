/*
 * Creates key pairs and signs files by running the minisign program. makeKeys() and sign() only
 * put together arguments; run() turns any failure into false.
 */
#include "common/Minisigner.h"

#include <QProcess>

namespace Minisigner
{

bool run(const QStringList &arguments)
{
    QProcess p;
    p.start(QStringLiteral("minisign"), arguments);
    // With its input closed, minisign cannot sit waiting for an answer.
    p.closeWriteChannel();
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished(2000);
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool makeKeys(const QString &folder, const QString &name)
{
    const QString base = folder + QLatin1Char('/') + name;
    // -W makes a key without a password, so nothing is asked.
    return run({ QStringLiteral("-G"), QStringLiteral("-W"), QStringLiteral("-p"), base + QStringLiteral(".pub"),
        QStringLiteral("-s"), base + QStringLiteral(".key") });
}

bool sign(const QString &secretKey, const QString &file, const QStringList &extra)
{
    return run(QStringList { QStringLiteral("-S"), QStringLiteral("-W"), QStringLiteral("-s"), secretKey,
                   QStringLiteral("-m"), file }
        + extra);
}

} // namespace Minisigner
