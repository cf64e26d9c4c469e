#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Byte-level helpers shared by the two INI readers. Text is 8-bit and kept
// as it is; only ASCII letters fold for matching, so UTF-8 and
// Windows-1252 names both survive untouched.
namespace IniText
{

// Trims every byte up to and including a blank, as the INI layers always have.
inline QByteArrayView trimmed(QByteArrayView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ')
        --e;
    return s.sliced(b, e - b);
}

inline char foldCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
}

inline bool equalsNoCase(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (foldCase(a[i]) != foldCase(b[i]))
            return false;
    }
    return true;
}

inline QByteArray folded(QByteArrayView s)
{
    QByteArray out(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i)
        out[i] = foldCase(s[i]);
    return out;
}

// Skips a UTF-8 byte-order mark so that the first section is not lost.
inline qsizetype bomLength(QByteArrayView data)
{
    return data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
}

// Calls f(line, lineEndLength) for each line; CR LF, LF and lone CR all end
// a line, and a last line without an ending still counts.
template <typename F> void forEachLine(QByteArrayView data, F &&f)
{
    const char *p = data.data();
    const qsizetype n = data.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = p[i];
        if (c != '\n' && c != '\r')
            continue;
        const qsizetype endLen = (c == '\r' && i + 1 < n && p[i + 1] == '\n') ? 2 : 1;
        f(data.sliced(start, i - start), endLen);
        i += endLen - 1;
        start = i + 1;
    }
    if (start < n)
        f(data.sliced(start), 0);
}

// A written name or value stays on its one line: a line break in it would
// otherwise add lines, sections or keys of its own to the file.
inline QByteArray singleLine(QByteArrayView s)
{
    QByteArray out = s.toByteArray();
    for (char &c : out) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return out;
}

inline bool isSectionHeader(QByteArrayView trimmedLine)
{
    return trimmedLine.size() >= 2 && trimmedLine.front() == '[' && trimmedLine.back() == ']';
}

inline QByteArrayView sectionName(QByteArrayView header)
{
    return trimmed(header.sliced(1, header.size() - 2));
}

// Whole numbers as the INI layers read them: an optional sign, then decimal
// digits or "0x" and hexadecimal digits. Anything else fails.
bool parseInteger(QByteArrayView text, int *value);

} // namespace IniText
