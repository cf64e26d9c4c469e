/*
 * Moves the options window's values between its controls, the launcher's preferences and ScummVM's
 * own configuration file, and falls back to a default where a value is missing or unusable. On
 * opening, iniFolderAtStart gives the folder in which saveFolderAtStart then looks for savepath.
 * On closing, storePathsOnClose settles the ini folder first, because the savegame path goes into
 * the file inside it. Apart from RecentFonts nothing is kept here between calls, so the window has
 * to show the values it gets back.
 */
#include "app/OptionsSettings.h"

#include "formats/TIniFile.h"
#include "formats/TextCodec.h"
#include "launch/InstalledScummVM.h"
#include "launch/SavePathForm.h"
#include "platform/AppError.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace OptionsSettings
{

QString currentDirectoryText()
{
    return QStringLiteral("Current Directory");
}

QString defaultIniFolder()
{
    return withFinalSeparator(Preferences::defaultIniPath());
}

int toggleState(const Preferences::IntValue &value, int designed)
{
    return Preferences::controlState(value, designed == 1) ? 1 : 0;
}

int flipToggle(const Preferences::IntValue &value, int current)
{
    // Any state but 1 counts as off, so 0 and -1 both become 1.
    const int next = current == 1 ? 0 : 1;
    Preferences::write(value, next);
    return next;
}

QString iniFolderAtStart()
{
    const std::optional<QString> stored = Preferences::read(Preferences::inipath);
    return stored ? *stored : defaultIniFolder();
}

QString scummvmIniIn(const QString &folder)
{
    // "/games//" is cut to "/games", while "/" alone keeps its one character and stays the root.
    QString base = folder;
    // The box shows the folder with its separator; do not double it.
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return Paths::join(base, Paths::scummvmIniFileName());
}

QString saveFolderAtStart(const QString &iniFolder)
{
    const QByteArray stored = InstalledScummVM::readOwnSetting(scummvmIniIn(iniFolder), "savepath");
    return stored.isEmpty() ? currentDirectoryText() : TextCodec::fromConfig(stored);
}

int defaultGraphicsFilterAtStart(int filterCount)
{
    const int stored = Preferences::number(Preferences::defaultgraphicsfilter);
    // With a filterCount of 12, 0 to 11 pass, and -1 or 12 gives the default.
    return stored >= 0 && stored < filterCount ? stored : Preferences::defaultgraphicsfilter.defaultValue;
}

ClosedPaths storePathsOnClose(const QString &iniFolderText, const QString &saveFolderText)
{
    ClosedPaths shown { iniFolderText, saveFolderText };
    if (!QFileInfo(iniFolderText).isDir()) {
        shown.iniFolder = defaultIniFolder();
        // The default stands where Windows' own folder always exists;
        // ScummVM makes its folder only when it first runs, and without it
        // the savegame folder would be lost.
        QDir().mkpath(shown.iniFolder);
    }
    // Stands outside the try below: an exception from this write reaches the caller, and savepath
    // is then left untouched.
    Preferences::write(Preferences::inipath, shown.iniFolder);

    // An empty text is not a folder, so back() below is reached with at least one character.
    const bool saveFolderExists = QFileInfo(saveFolderText).isDir();
    if (!saveFolderExists)
        shown.saveFolder = currentDirectoryText();
    else if (saveFolderText.back().isSpace())
        // Values are trimmed when read: the separator keeps the final blank.
        shown.saveFolder = withFinalSeparator(saveFolderText);
    try {
        TIniFile ini(scummvmIniIn(shown.iniFolder));
        // The empty value stands for ScummVM's default save folder; saveFolderAtStart shows an
        // empty savepath as "Current Directory" again.
        SavePathForm::write(ini, saveFolderExists ? TextCodec::toConfig(shown.saveFolder) : QByteArray());
    } catch (const EIniFileError &) {
        // Only the savegame box falls back; the inipath stored above stays.
        shown.saveFolder = currentDirectoryText();
    }
    return shown;
}

DefaultOptions restoreDefaultOptions()
{
    // Filled by position, in the order DefaultOptions declares its members: aspect ratio on,
    // fullscreen off, subtitles on.
    const DefaultOptions d { 1, 0, 1, Preferences::defaultgraphicsfilter.defaultValue };
    Preferences::write(Preferences::defaultaspectratio, d.aspectRatio);
    Preferences::write(Preferences::defaultfullscreen, d.fullscreen);
    Preferences::write(Preferences::defaultsubtitles, d.subtitles);
    Preferences::write(Preferences::defaultgraphicsfilter, d.graphicsFilter);
    return d;
}

QString withFinalSeparator(const QString &folder)
{
    // An empty folder stays empty, since a separator added to it would name the root.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

bool storableFolder(const QString &folder)
{
    // A line break would end the value and start a line of its own.
    return !folder.contains(QLatin1Char('\n')) && !folder.contains(QLatin1Char('\r'));
}

QString unstorableFolderText()
{
    return QStringLiteral("The folder's name holds a line break, which ScummVM's configuration file cannot store.\r"
                          "The savegame path is left as it was.");
}

QString browserStart(const QString &folder)
{
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString defaultFontName()
{
    return Preferences::defaultFont();
}

QStringList fontListNames(const QStringList &installed)
{
    QStringList names = installed;
    if (!names.contains(defaultFontName(), Qt::CaseInsensitive))
        names.append(defaultFontName());
    std::sort(names.begin(), names.end(),
        [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    // This comparison is exact, unlike the sort's, so "Arial" and "arial" both stay in the list.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void RecentFonts::use(const QString &name)
{
    // Removing the name first moves a known font to the front instead of listing it twice: from A,
    // B, C, using B gives B, A, C, and using D then gives D, B, A.
    m_names.removeAll(name);
    m_names.prepend(name);
    while (m_names.size() > Count)
        m_names.removeLast();
}

} // namespace OptionsSettings
