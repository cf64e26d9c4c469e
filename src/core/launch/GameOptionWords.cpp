/*
 * Gives the option words of the LaunchOptions tables as plain string lists, so that an index in a
 * list is the index in its table.
 */
#include "launch/GameOptionWords.h"

#include "launch/LaunchOptions.h"

namespace GameOptionWords
{

const QStringList &graphicsFilters()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList words = LaunchOptions::words(LaunchOptions::graphicsFilters());
    return words;
}

const QStringList &soundModes()
{
    static const QStringList words = LaunchOptions::words(LaunchOptions::soundModes());
    return words;
}

const QStringList &platforms()
{
    static const QStringList words = LaunchOptions::words(LaunchOptions::platforms());
    return words;
}

QStringList languageCodes(const QString &languageType)
{
    return LaunchOptions::words(LaunchOptions::languages(languageType));
}

int indexOf(const QStringList &words, const QString &word)
{
    // Values compare exactly, case included; the empty word is never found.
    if (word.isEmpty())
        return -1;
    return int(words.indexOf(word));
}

} // namespace GameOptionWords
