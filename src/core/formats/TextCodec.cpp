/*
 * Converts text between file bytes and QString. The catalogue pair goes byte by byte through one
 * table, read directly for decoding and inverted for encoding, so each byte survives a round trip.
 * The configuration pair leaves the work to Qt, and the mixed decoder tries UTF-8 before it falls
 * back to the catalogue rule.
 */
#include "formats/TextCodec.h"

#include <QHash>
#include <QStringDecoder>

namespace TextCodec
{

namespace
{

// 0x80 to 0x9F, the only bytes where Windows-1252 differs from Latin-1;
// 0 marks the five that are undefined (they map to the C1 controls).
constexpr char16_t HighTable[32] = {
    0x20AC,
    0,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0,
    0x017D,
    0,
    0,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0,
    0x017E,
    0x0178,
};

const QHash<char16_t, char> &reverseTable()
{
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int i = 0; i < 32; ++i) {
            if (HighTable[i])
                t.insert(HighTable[i], char(0x80 + i));
        }
        return t;
    }();
    return table;
}

} // namespace

QString fromCatalogue(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        d[i] = (b >= 0x80 && b < 0xA0 && HighTable[b - 0x80]) ? QChar(HighTable[b - 0x80]) : QChar(char16_t(b));
    }
    return out;
}

QByteArray toCatalogue(const QString &text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A C1 code is written as itself only where the byte is undefined: U+0081 gives 0x81, but
        // U+0080 goes to the lookup and becomes "?", since byte 0x80 stands for U+20AC.
        if (c < 0x80 || (c >= 0xA0 && c < 0x100) || (c >= 0x80 && c < 0xA0 && !HighTable[c - 0x80])) {
            out[i] = char(c);
        } else {
            out[i] = reverseTable().value(c, '?');
        }
    }
    return out;
}

QString fromConfig(QByteArrayView bytes)
{
#ifdef Q_OS_WIN
    return QString::fromLocal8Bit(bytes);
#else
    return QString::fromUtf8(bytes);
#endif
}

QByteArray toConfig(const QString &text)
{
#ifdef Q_OS_WIN
    return text.toLocal8Bit();
#else
    return text.toUtf8();
#endif
}

QString fromUtf8OrCatalogue(QByteArrayView bytes)
{
    // Stateless makes a sequence cut off at the end count as an error instead of waiting for more
    // bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder runs when its result becomes a QString, so this must come before hasError(). A
    // lone 0xE9 fails here and is then read as U+00E9.
    const QString text = utf8(bytes);
    return utf8.hasError() ? fromCatalogue(bytes) : text;
}

} // namespace TextCodec
