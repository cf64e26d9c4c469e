/*
 * Turns INI number text into a 32-bit int in one pass over its bytes, and leaves *value alone
 * unless the whole text is a number in range.
 */
#include "formats/IniText.h"

#include <limits>

namespace IniText
{

bool parseInteger(QByteArrayView text, int *value)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const bool hex = i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X');
    if (hex)
        i += 2;
    // Catches an empty text, a lone sign and a bare "0x".
    if (i >= text.size())
        return false;

    quint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        magnitude = magnitude * (hex ? 16 : 10) + digit;
        // Checked after each digit, so magnitude is at most 0xFFFFFFFF before the next one and the
        // 64-bit product cannot overflow.
        if (magnitude > 0xFFFFFFFFull)
            return false;
    }

    qint64 result;
    if (hex) {
        // Hexadecimal text names the 32 bits, so 0xFFFFFFFF is -1.
        result = static_cast<qint32>(static_cast<quint32>(magnitude));
    } else {
        result = static_cast<qint64>(magnitude);
        // The negative side reaches one further: "-2147483648" passes, "2147483648" fails.
        if (result > qint64(std::numeric_limits<int>::max()) + (negative ? 1 : 0))
            return false;
    }
    *value = static_cast<int>(negative ? -result : result);
    return true;
}

} // namespace IniText
