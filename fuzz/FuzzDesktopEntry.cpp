// Desktop entry Exec lines: any words that can be written come back as the
// same words, and any line at all parses without crashing.
#include "platform/DesktopEntry.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)DesktopEntry::parseExecValue(text);
    (void)DesktopEntry::unescapeString(text);

    QStringList words = text.split(QChar(0x1F));
    const QString program = words.takeFirst();
    if (program.isEmpty())
        return 0;
    const std::optional<QString> exec = DesktopEntry::execValue(program, words);
    if (!exec)
        return 0;
    const std::optional<QStringList> back = DesktopEntry::parseExecValue(*exec);
    if (!back || *back != QStringList(program) + words)
        std::abort();
    return 0;
}
