#pragma once

#include <QString>
#include <QStringList>

// The words ScummVM's configuration file uses for the options, by the
// index of the option's list: views of the option tables in LaunchOptions.
namespace GameOptionWords
{

// gfx_mode, indexes 0 to 11.
const QStringList &graphicsFilters();
// music_driver, indexes 1 to 6 (index 0, Automatic, stores nothing).
const QStringList &soundModes();
// platform, indexes 0 to 3.
const QStringList &platforms();

// The language codes of a language type ("Zak" shares the "Maniac" row);
// empty for a type without a row.
QStringList languageCodes(const QString &languageType);

// The position of word in words, or -1.
int indexOf(const QStringList &words, const QString &word);

} // namespace GameOptionWords
