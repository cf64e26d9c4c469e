#include "update/CompatibilityPage.h"

#include "catalogue/GameFilter.h"
#include "catalogue/GameItem.h"
#include "formats/IniText.h"
#include "formats/TextCodec.h"
#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/RegularFile.h"
#include "settings/Preferences.h"

#include <QFile>
#include <QHash>
#include <QScopeGuard>

namespace CompatibilityPage
{

namespace
{

// The target list: each folded section name to the first item that has it.
QHash<QByteArray, qsizetype> targetIndex(const QStringList &items)
{
    QHash<QByteArray, qsizetype> index;
    index.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QByteArray key = IniText::folded(TextCodec::toCatalogue(Catalogue::GameItemTarget(items.at(i))));
        if (!index.contains(key))
            index.insert(key, i); // the first match counts
    }
    return index;
}

// The item a name line names, or -1. The target is the line without its
// first and last five characters; it matches a section written in either
// of the catalogue's encodings.
qsizetype matchNameLine(QByteArrayView nameLine, const QHash<QByteArray, qsizetype> &index)
{
    const QString line = TextCodec::fromUtf8OrCatalogue(nameLine);
    if (line.size() <= 10)
        return -1;
    const QString target = line.mid(5, line.size() - 10);
    const QByteArray asCatalogue = TextCodec::toCatalogue(target);
    auto found = index.constFind(IniText::folded(asCatalogue));
    if (found == index.cend()) {
        const QByteArray asUtf8 = target.toUtf8();
        if (asUtf8 != asCatalogue)
            found = index.constFind(IniText::folded(asUtf8));
    }
    return found == index.cend() ? -1 : found.value();
}

// The text between a rating line's first ">" and the first "%" after it;
// false for a line that is no rating line.
bool percentageText(QByteArrayView line, QByteArrayView *text)
{
    const qsizetype gt = line.indexOf('>');
    if (gt < 0)
        return false;
    const qsizetype percent = line.indexOf('%', gt + 1);
    if (percent <= gt + 1)
        return false;
    *text = line.sliced(gt + 1, percent - gt - 1);
    return true;
}

} // namespace

QString pageFileName()
{
    return Paths::launcherFile(QStringLiteral("Glyphs.htm"));
}

void ApplyPage(QStringList &items, QByteArrayView page)
{
    const QHash<QByteArray, qsizetype> index = targetIndex(items);
    QByteArrayView previous;
    bool first = true;
    IniText::forEachLine(page, [&](QByteArrayView line, qsizetype) {
        const QByteArrayView nameLine = previous;
        const bool hasNameLine = !first;
        previous = line;
        first = false;
        QByteArrayView text;
        if (!hasNameLine || !percentageText(line, &text))
            return;
        const qsizetype item = matchNameLine(nameLine, index);
        if (item < 0)
            return;
        int percent = 0;
        if (!IniText::parseInteger(text, &percent)) {
            // A box lays out all of its text: a hostile page gets its start.
            constexpr qsizetype Shown = 80;
            QString shown = TextCodec::fromUtf8OrCatalogue(text.first(qMin(text.size(), Shown * 4)));
            if (shown.size() > Shown || text.size() > Shown * 4) {
                shown.truncate(Shown);
                shown += QChar(0x2026);
            }
            throw AppError(QStringLiteral("'%1' is not a valid integer value").arg(shown));
        }
        Catalogue::SetGameItemGlyph(items[item], QString::number(percent / 5));
    });
}

void ReadCompatibilityPage(Update &update, const QString &pageFile, const QString &catalogueFile)
{
    // Anything but a regular file there (a FIFO, a folder) is no page.
    const RegularFile::Contents page
        = RegularFile::read(pageFile, qint64(Preferences::positive(Preferences::maxpagekb)) * 1024);
    if (page.status != RegularFile::Status::Read)
        return;
    auto removePage = qScopeGuard([&] { QFile::remove(pageFile); });

    update.list = Catalogue::LoadGameList(Catalogue::AllGames, catalogueFile, QString());
    Catalogue::ApplyCompatibilityGlyphs(update.list.items, catalogueFile);
    update.filled = true;
    if (update.list.items.isEmpty())
        return;

    ApplyPage(update.list.items, page.data);
    Catalogue::StoreCompatibilityGlyphs(update.list.items, catalogueFile);
}

} // namespace CompatibilityPage
