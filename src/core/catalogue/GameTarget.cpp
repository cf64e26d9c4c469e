/*
 * Checks a target against the characters that would upset ScummVM's command line or file.
 * CheckGameTarget asks IsUsableGameTarget and only words the refusal, so the rule is kept in one
 * place.
 */
#include "catalogue/GameTarget.h"

namespace Catalogue
{

bool IsUsableGameTarget(const QString &target)
{
    if (target.isEmpty() || target.startsWith(QLatin1Char('-')))
        return false;
    for (const QChar c : target) {
        // isSpace also covers tabs and line breaks, but a NUL is not a space and needs its own
        // test.
        if (c.isSpace() || c == QChar(0) || c == u'=' || c == u'[' || c == u']')
            return false;
    }
    return true;
}

QString CheckGameTarget(const QString &target)
{
    if (IsUsableGameTarget(target))
        return {};
    // Shown on one line, whatever the target holds.
    QString shown = target;
    for (QChar &c : shown) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u' ';
    }
    return QStringLiteral("The game target \"%1\" cannot be used. A target may not be empty, begin with \"-\" or hold "
                          "a blank, \"=\", \"[\", \"]\" or a line break; correct it in the game catalogue.")
        .arg(shown);
}

} // namespace Catalogue
