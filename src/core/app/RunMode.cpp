/*
 * Turns the program's arguments into a run mode and its version number into caption text.
 */
#include "app/RunMode.h"

RunMode ReadRunModeArgument(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return RunMode::Interactive;
    // The first character is dropped whatever it is: "-U" and "/u" both pass, while a bare "U"
    // leaves nothing and gives None.
    const QString rest = arguments.first().toUpper().mid(1);
    return rest == QLatin1String("U") ? RunMode::Unattended : RunMode::None;
}

namespace AppVersion
{

QString text(int number)
{
    const QString digits = QString::number(number);
    QStringList parts;
    for (const QChar c : digits)
        parts.append(QString(c));
    return parts.join(QLatin1Char('.'));
}

QString caption()
{
    return QStringLiteral("ScummVM Ravolt ") + text();
}

} // namespace AppVersion
