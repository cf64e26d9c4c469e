#pragma once

#include "settings/Preferences.h"

#include <QString>
#include <QStringList>

// What the options window reads, stores and falls back to, without the
// window: every preference it shows is read and written here.
namespace OptionsSettings
{

// "Current Directory": the savegame box's text for ScummVM's default
// save folder.
QString currentDirectoryText();
// The folder of ScummVM's file when none is set, shown with a final
// separator.
QString defaultIniFolder();

// The state a toggle shows for its preference, by the preference's read
// rule (`designed` is the state the window was built with).
int toggleState(const Preferences::IntValue &value, int designed);
// Flips a toggle: writes the new state first (a failed write throws and
// leaves the toggle) and returns it.
int flipToggle(const Preferences::IntValue &value, int current);

// The stored inipath, or the default folder.
QString iniFolderAtStart();
// ScummVM's file in the folder a path box shows.
QString scummvmIniIn(const QString &folder);
// savepath of section ScummVM in the file of the folder, or
// currentDirectoryText() when it is empty or missing.
QString saveFolderAtStart(const QString &iniFolder);
// The stored graphics filter index, 0 to 11; the default when missing or
// outside the list.
int defaultGraphicsFilterAtStart(int filterCount);

// What the path boxes show after closing.
struct ClosedPaths {
    QString iniFolder;
    QString saveFolder;
};
// Stores the two paths as closing the window does: an existing folder as
// typed, else the default (the default folder for inipath, ScummVM's
// default save folder for savepath). A failed write of ScummVM's file
// shows "Current Directory" and reports nothing. The default folder is
// made when it is missing.
ClosedPaths storePathsOnClose(const QString &iniFolderText, const QString &saveFolderText);

// The defaults for games without settings of their own.
struct DefaultOptions {
    int aspectRatio;
    int fullscreen;
    int subtitles;
    int graphicsFilter;
};
// Writes and returns the original defaults.
DefaultOptions restoreDefaultOptions();

// A folder chosen in the browser, with the separator added at its end.
QString withFinalSeparator(const QString &folder);
// Where a folder browser starts: the folder when it exists, else the
// browser's default place (empty).
QString browserStart(const QString &folder);

// Whether a folder's name can stand as a value of ScummVM's file, and the
// information shown when it cannot.
bool storableFolder(const QString &folder);
QString unstorableFolderText();

// "Tahoma": the interface font when none is stored or chosen.
QString defaultFontName();
// The names of the font list: every installed name sorted without regard
// to case, with the default font among them even where the system lacks
// it (the system's substitute then draws it).
QStringList fontListNames(const QStringList &installed);

// The three most recently used font names, newest first; kept for the run.
class RecentFonts
{
public:
    static constexpr int Count = 3;
    void use(const QString &name);
    const QStringList &names() const { return m_names; }

private:
    QStringList m_names;
};

} // namespace OptionsSettings
