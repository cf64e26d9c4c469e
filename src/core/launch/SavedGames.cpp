#include "launch/SavedGames.h"

#include "formats/TMemIniFile.h"
#include "formats/TextCodec.h"
#include "launch/IniSections.h"
#include "platform/Paths.h"
#include "platform/RegularFile.h"
#include "settings/ScummVMIni.h"

#include <QStringDecoder>

namespace
{

constexpr int LastSlot = 80;
constexpr qsizetype DescriptionOffset = 12;
constexpr qsizetype DescriptionSize = 32;
constexpr qsizetype HeadSize = DescriptionOffset + DescriptionSize;

// ScummVM writes UTF-8 descriptions now; older saves hold 8-bit text.
QString decodeDescription(QByteArrayView bytes)
{
    return TextCodec::fromUtf8OrCatalogue(bytes);
}

} // namespace

QString SaveFolder(const TMemIniFile &scummvmIni)
{
    QString folder = TextCodec::fromConfig(scummvmIni.readString("ScummVM", "savepath", QByteArray()));
    if (folder.isEmpty())
        return Paths::defaultSaveFolder();
    // ScummVM itself stores the folder without a final separator.
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder;
}

QString SaveFileName(const QString &folder, const QString &target, int slot)
{
    return folder + target + QStringLiteral(".s") + QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
}

QString SaveDescription(QByteArrayView head)
{
    if (head.size() >= 2 && head[0] == '\x1F' && head[1] == '\x8B')
        return QString(); // compressed: the description is not readable in place
    if (head.size() <= DescriptionOffset)
        return QString();
    QByteArrayView field = head.sliced(DescriptionOffset, qMin(DescriptionSize, head.size() - DescriptionOffset));
    const qsizetype zero = field.indexOf('\0');
    if (zero >= 0)
        field = field.first(zero);
    return decodeDescription(field);
}

SavedGameList FillSavedGames(const QString &target)
{
    return FillSavedGames(target, ReadIniSections(GetScummVMIniPath(), { "ScummVM" }));
}

SavedGameList FillSavedGames(const QString &target, const TMemIniFile &scummvmIni)
{
    SavedGameList list;
    const QString folder = SaveFolder(scummvmIni);
    for (int slot = 0; slot <= LastSlot; ++slot) {
        const QString fileName = SaveFileName(folder, target, slot);
        const RegularFile::Contents file = RegularFile::read(fileName, HeadSize);
        // A link to nothing is no saved game, as a missing file is not.
        if (file.status == RegularFile::Status::Missing || file.status == RegularFile::Status::DanglingLink)
            continue;
        if (file.status == RegularFile::Status::Unreadable) {
            list.error = RegularFile::openErrorMessage(fileName, file.reason);
            break;
        }
        const QByteArray &head = file.data;
        list.items.append(QString::number(slot) + QStringLiteral(": ") + SaveDescription(head));
    }
    // The box is disabled only when the whole list was read and held
    // nothing; a save that could not be opened stops the loading first.
    list.enabled = !list.items.isEmpty() || !list.error.isEmpty();
    return list;
}
