/*
 * Works out the name and path a download is saved under and the address of its signature, and
 * builds the fixed list from the server preferences. The path and the signature's address both
 * take their name from savedName(), so a file and its signature match even when the download
 * address ends in a script. The preferences are read on each call of standardItems(), so a list
 * built earlier keeps its old addresses.
 */
#include "update/DownloadItem.h"

#include "platform/Paths.h"
#include "settings/Preferences.h"

#include <QUrl>

QString DownloadItem::savedName() const
{
    if (!targetFilename.isEmpty())
        return targetFilename;
    return QUrl(url).fileName();
}

QString DownloadItem::targetPath() const
{
    QString folder = targetDir;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + savedName();
}

QString DownloadItem::signatureUrl() const
{
    QUrl address(url);
    QString path = address.path();
    // Keeps the path through its last slash, so "/scummvmstable.php" saved as "scummvmstable.exe"
    // leads to "/scummvmstable.exe.minisig". With no slash lastIndexOf() gives -1 and the path is
    // cut to nothing.
    path.truncate(path.lastIndexOf(QLatin1Char('/')) + 1);
    address.setPath(path + savedName() + QStringLiteral(".minisig"));
    address.setQuery(QString());
    address.setFragment(QString());
    return address.toString();
}

namespace DownloadList
{

QString join(const QString &server, const QString &path)
{
    QString s = server.trimmed();
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s + path;
}

QList<DownloadItem> standardItems()
{
    const QString daily = Preferences::text(Preferences::dailybuildserver);
    const QString scummvm = Preferences::text(Preferences::scummvmsite);
    const QString ravolt = Preferences::text(Preferences::ravoltsite);
    QList<DownloadItem> items(Count);
    items[DailyBuild].url = join(daily, QStringLiteral("/downloads/scummvmwin32.exe"));
    items[DailyBuild].signedProgram = true;
    items[VersionFile].url = join(ravolt, QStringLiteral("/Version.ini"));
    items[CompatibilityPage].url = join(scummvm, QStringLiteral("/compatibility.php"));
    items[CompatibilityPage].targetFilename = QStringLiteral("Glyphs.htm");
    items[StableBuild].url = join(ravolt, QStringLiteral("/scummvmstable.php"));
    items[StableBuild].targetFilename = QStringLiteral("scummvmstable.exe");
    items[StableBuild].signedProgram = true;
    items[ExtraTools].url = join(ravolt, QStringLiteral("/files/ExtraTools.exe"));
    items[ExtraTools].signedProgram = true;
    for (int i = 0; i < Count; ++i) {
        const Preferences::IntValue &bound = i == VersionFile ? Preferences::maxversionkb
            : i == CompatibilityPage                          ? Preferences::maxpagekb
                                                              : Preferences::maxinstallerkb;
        // Widened before multiplying: 2097152 KB gives 2147483648 bytes, which a 32-bit int cannot
        // hold.
        items[i].sizeLimit = qint64(Preferences::positive(bound)) * 1024;
        items[i].sizePreference = QString::fromLatin1(bound.name);
    }
    return items;
}

QString siteRoot(const QString &server)
{
    QUrl address(server.trimmed());
    address.setPath(QStringLiteral("/"));
    address.setQuery(QString());
    address.setFragment(QString());
    return address.toString();
}

QString standardFolder(int index)
{
    if (index == ExtraTools)
        return Paths::launcherFile(QStringLiteral("tools/"));
    return Paths::launcherFolder();
}

} // namespace DownloadList
