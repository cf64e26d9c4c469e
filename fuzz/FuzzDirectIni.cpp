// The direct INI file's edit: any bytes take a change, the written value
// reads back, and every other non-blank line stays, in its order.
#include "formats/IniText.h"
#include "formats/TIniFile.h"
#include "formats/TMemIniFile.h"

#include <cstdlib>
#include <vector>

namespace
{

std::vector<QByteArrayView> nonBlankLines(QByteArrayView text)
{
    std::vector<QByteArrayView> lines;
    IniText::forEachLine(text.sliced(IniText::bomLength(text)), [&](QByteArrayView line, qsizetype) {
        if (!IniText::trimmed(line).isEmpty())
            lines.push_back(line);
    });
    return lines;
}

bool isKeyLine(QByteArrayView line, QByteArrayView key)
{
    const QByteArrayView t = IniText::trimmed(line);
    const qsizetype eq = t.indexOf('=');
    return eq >= 0 && t.front() != ';' && IniText::equalsNoCase(IniText::trimmed(t.first(eq)), key);
}

// The original's lines appear in the edited text in order; only the one
// line of the key may have been replaced or removed. Earliest matches of
// every prefix and latest matches of every suffix show whether leaving out
// one line lets the rest match.
void checkLinesKept(QByteArrayView original, QByteArrayView edited, QByteArrayView key)
{
    if (IniText::bomLength(original) != IniText::bomLength(edited))
        std::abort();
    const std::vector<QByteArrayView> before = nonBlankLines(original);
    const std::vector<QByteArrayView> after = nonBlankLines(edited);
    const size_t n = before.size();
    const qsizetype m = qsizetype(after.size());
    const qsizetype none = -1;

    std::vector<qsizetype> prefixEnd(n + 1, none); // just after the match of before[i - 1]
    prefixEnd[0] = 0;
    for (size_t i = 0; i < n && prefixEnd[i] != none; ++i) {
        qsizetype j = prefixEnd[i];
        while (j < m && after[j] != before[i])
            ++j;
        prefixEnd[i + 1] = j < m ? j + 1 : none;
    }
    if (prefixEnd[n] != none)
        return;

    std::vector<qsizetype> suffixStart(n + 1, none); // the match of before[i]
    suffixStart[n] = m;
    for (size_t i = n; i-- > 0 && suffixStart[i + 1] != none;) {
        qsizetype j = suffixStart[i + 1] - 1;
        while (j >= 0 && after[j] != before[i])
            --j;
        suffixStart[i] = j >= 0 ? j : none;
    }
    for (size_t k = 0; k < n; ++k) {
        if (prefixEnd[k] != none && suffixStart[k + 1] != none && prefixEnd[k] <= suffixStart[k + 1]
            && isKeyLine(before[k], key))
            return;
    }
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data) + 1, qsizetype(size) - 1);
    const QByteArrayList names = TMemIniFile::fromText(input).sectionNames();
    const QByteArray section = names.isEmpty() || (data[0] & 1) ? QByteArray("new") : names.first();
    const QByteArray key = (data[0] & 2) ? QByteArray("Compatibility") : QByteArray("compatibility");
    const QByteArray value = (data[0] & 4) ? QByteArray("7") : QByteArray("a b=c");

    const QByteArray edited = TIniFile::applyChanges(input, { { section, key, value } });
    if (TIniFile::readStringFrom(edited, section, "compatibility", "<none>") != value)
        std::abort();
    checkLinesKept(input, edited, key);
    const QByteArray again = TIniFile::applyChanges(edited, { { section, key, value } });
    if (again != edited)
        std::abort();

    // Deleting the key removes that one line and keeps every other.
    checkLinesKept(edited, TIniFile::applyChanges(edited, { { section, key, {}, true } }), key);
    return 0;
}
