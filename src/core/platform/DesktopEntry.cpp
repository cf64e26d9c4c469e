/*
 * Converts between a program with its arguments and the one line of text a desktop entry stores
 * for them. Two layers of escaping are involved: each word is quoted, then the whole line is
 * escaped as a string value, and parseExecValue undoes them in the opposite order. Text that
 * cannot be stored or breaks the rules gives an empty optional, not a partial result.
 */
#include "platform/DesktopEntry.h"

namespace DesktopEntry
{

namespace
{

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

// Characters that have a meaning in an Exec value outside quotes.
bool isReserved(QChar c)
{
    return QStringView(u" \t\n\"'\\><~|&;$*?#()`").contains(c);
}

// Inside double quotes these four need a backslash.
bool needsBackslashInQuotes(QChar c)
{
    return c == u'"' || c == u'`' || c == u'$' || c == u'\\';
}

// Quotes even a plain word, so an empty argument survives as a pair of quotes. The word a$b%c
// becomes "a\$b%%c".
QString quotedWord(const QString &word)
{
    QString out;
    out.reserve(word.size() + 2);
    out += u'"';
    for (const QChar c : word) {
        if (needsBackslashInQuotes(c))
            out += u'\\';
        else if (c == u'%')
            out += u'%'; // a lone "%" would start a field code
        out += c;
    }
    out += u'"';
    return out;
}

} // namespace

std::optional<QString> escapeString(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Readers drop blanks around the value, so blanks at either end are escaped.
    qsizetype firstKept = 0;
    while (firstKept < text.size() && text.at(firstKept) == u' ')
        ++firstKept;
    // For " a b " the bounds are 1 and 4, giving "\sa b\s" with the inner blank untouched. In text
    // of blanks only, firstKept reaches the end and every blank is escaped.
    qsizetype lastKept = text.size();
    while (lastKept > firstKept && text.at(lastKept - 1) == u' ')
        --lastKept;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\')
            out += u"\\\\";
        else if (c == u'\n')
            out += u"\\n";
        else if (c == u'\t')
            out += u"\\t";
        else if (c == u'\r')
            out += u"\\r";
        else if (c == u' ' && (i < firstKept || i >= lastKept))
            out += u"\\s";
        else if (isControl(c))
            return std::nullopt;
        else
            out += c;
    }
    return out;
}

std::optional<QString> unescapeString(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != u'\\') {
            out += c;
            continue;
        }
        // A backslash at the very end has nothing to escape.
        if (++i == value.size())
            return std::nullopt;
        switch (value.at(i).unicode()) {
        case 's':
            out += u' ';
            break;
        case 'n':
            out += u'\n';
            break;
        case 't':
            out += u'\t';
            break;
        case 'r':
            out += u'\r';
            break;
        case '\\':
            out += u'\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

std::optional<QString> execValue(const QString &program, const QStringList &arguments)
{
    QString exec = quotedWord(program);
    for (const QString &argument : arguments) {
        exec += u' ';
        exec += quotedWord(argument);
    }
    // This doubles the backslashes that quoting added: the argument a$b is quoted as "a\$b" and
    // stored as "a\\$b". It is also where a control character in any word makes the whole value
    // fail.
    return escapeString(exec);
}

std::optional<QStringList> parseExecValue(const QString &value)
{
    const std::optional<QString> text = unescapeString(value);
    if (!text)
        return std::nullopt;

    QStringList words;
    QString word;
    // inWord tells an empty quoted word from no word at all, so "" still counts as an argument.
    // justClosed holds from a closing quote to the next blank, and nothing may be joined to the
    // word in between.
    bool inWord = false;
    bool inQuotes = false;
    bool justClosed = false;
    for (qsizetype i = 0; i < text->size(); ++i) {
        const QChar c = text->at(i);
        // Tested before the quote state because "%%" means one percent sign both inside and
        // outside quotes.
        if (c == u'%') {
            if (!inQuotes && justClosed)
                return std::nullopt;
            if (i + 1 >= text->size() || text->at(i + 1) != u'%')
                return std::nullopt;
            ++i;
            word += u'%';
            inWord = true;
            continue;
        }
        if (inQuotes) {
            if (c == u'"') {
                inQuotes = false;
                justClosed = true;
            } else if (c == u'\\') {
                // Inside quotes a backslash may only precede the four characters that quotedWord
                // escapes.
                if (i + 1 >= text->size() || !needsBackslashInQuotes(text->at(i + 1)))
                    return std::nullopt;
                word += text->at(++i);
            } else {
                word += c;
            }
            continue;
        }
        if (c == u' ' || c == u'\t') {
            // False on the second of two blanks, so a run of them adds no empty words.
            if (inWord)
                words += word;
            word.clear();
            inWord = false;
            justClosed = false;
            continue;
        }
        // A quoted word ends at its closing quote.
        if (justClosed)
            return std::nullopt;
        if (c == u'"') {
            // A quote may open a word but not appear within one: ab"c" is refused.
            if (inWord)
                return std::nullopt;
            inQuotes = true;
            inWord = true;
        } else if (isReserved(c)) {
            return std::nullopt;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inQuotes)
        return std::nullopt;
    // The last word has no blank after it to add it.
    if (inWord)
        words += word;
    // A blank value names no program, so callers can rely on a first word.
    if (words.isEmpty())
        return std::nullopt;
    return words;
}

} // namespace DesktopEntry
