#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The fixed items of the option boxes of the main window. The boxes draw a
// picture of the main window's second image list before each label.
namespace LaunchOptions
{

// One table per list: an item's picture, label, the word ScummVM's
// configuration file stores for it and the command-line fragment, which is
// the list's option followed by that same word.
struct OptionItem {
    int picture; // a ListPictures::SecondImage
    QString label; // as shown, trailing blanks included
    QString fragment; // the command-line fragment of the item, if it has one
    QString word; // the configuration file's word; empty: nothing stored or passed
};

// The text of a picture-and-label item: <IMG src="idx:N" align="middle"> label
QString itemText(int picture, const QString &label);
QString itemText(const OptionItem &item);
QStringList itemTexts(const QList<OptionItem> &items);

const QList<OptionItem> &graphicsFilters(); // 12, indexes as GraphicsFilter
const QList<OptionItem> &soundModes(); // 7, indexes as SoundMode
const QList<OptionItem> &platforms(); // 4, indexes as Platform
const QList<OptionItem> &joysticks(); // 2, indexes as Joystick

// The language items of a language type ("Zak" shares "Maniac"); empty for
// any other type. The fragments are " -q" and the code.
QList<OptionItem> languages(const QString &languageType);
// What the language box holds before any game with a language type is chosen.
const QList<OptionItem> &initialLanguages();

// The words of a list by index; the index of a word (compared exactly, the
// empty word never found), -1 when missing; the word at an index, empty
// outside the list.
QStringList words(const QList<OptionItem> &items);
int indexOfWord(const QList<OptionItem> &items, const QString &word);
QString wordOf(const QList<OptionItem> &items, int index);

// The suggestions of the Other Options box (plain texts).
const QStringList &otherOptions();

// A CD drive item: picture 0 and the drive's name ("sr0" on Linux, "D:" on
// Windows).
QString cdDriveItemText(const QString &driveName);

// What the language box shows and selects for a chosen game.
struct LanguageListFill {
    QString languageType; // becomes TLaunchSettings::LanguageType
    QStringList items; // item texts
    int selected = -1; // becomes TLaunchSettings::Language
};

// Reads the stored language of a target as an index in the list of a type
// (ReadLanguage's shape).
using LanguageReader = std::function<int(const QString &target, const QString &languageType)>;

// A known type fills its items and selects what readLanguage gives for the
// target; any other type leaves the list empty (and enabled) with nothing
// selected, and readLanguage is not called.
LanguageListFill FillLanguageList(
    const QString &languageType, const QString &target, const LanguageReader &readLanguage);

} // namespace LaunchOptions
