// The direct INI file's edit: any bytes take a change, the written value
// reads back, and every other non-blank line stays, in its order.
#include "platform/IniText.h"
#include "platform/TIniFile.h"
#include "platform/TMemIniFile.h"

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
// line of the key may have been replaced.
void checkLinesKept(QByteArrayView original, QByteArrayView edited, QByteArrayView key)
{
    if (IniText::bomLength(original) != IniText::bomLength(edited))
        std::abort();
    const std::vector<QByteArrayView> before = nonBlankLines(original);
    const std::vector<QByteArrayView> after = nonBlankLines(edited);
    size_t at = 0;
    bool replaced = false;
    for (QByteArrayView line : before) {
        size_t found = at;
        while (found < after.size() && after[found] != line)
            ++found;
        if (found < after.size()) {
            at = found + 1;
            continue;
        }
        if (replaced || !isKeyLine(line, key))
            std::abort();
        replaced = true;
    }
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
