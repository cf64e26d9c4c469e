/*
 * Supplies the fixed words for a game's options and finds a word's position among them. The
 * filter, sound and platform lists are built on first use and then shared by reference, while
 * languageCodes builds a new list at each call for the type it is given. Since indexOf turns a
 * word into its position, inserting or reordering words changes the numbers callers get.
 */
#include "launch/GameOptionWords.h"

namespace GameOptionWords
{

const QStringList &graphicsFilters()
{
    static const QStringList words {
        QStringLiteral("normal"),
        QStringLiteral("2x"),
        QStringLiteral("3x"),
        QStringLiteral("2xsai"),
        QStringLiteral("super2xsai"),
        QStringLiteral("supereagle"),
        QStringLiteral("advmame2x"),
        QStringLiteral("advmame3x"),
        QStringLiteral("hq2x"),
        QStringLiteral("hq3x"),
        QStringLiteral("tv2x"),
        QStringLiteral("dotmatrix"),
    };
    return words;
}

const QStringList &soundModes()
{
    // The null string takes position 0, so "adlib" is found at 1 and "null", an ordinary word
    // here, at 6.
    static const QStringList words {
        QString(),
        QStringLiteral("adlib"),
        QStringLiteral("pcjr"),
        QStringLiteral("pcspk"),
        QStringLiteral("towns"),
        QStringLiteral("windows"),
        QStringLiteral("null"),
    };
    return words;
}

const QStringList &platforms()
{
    static const QStringList words { QStringLiteral("pc"), QStringLiteral("amiga"), QStringLiteral("atari"),
        QStringLiteral("mac") };
    return words;
}

// The order differs between types, so a position holds for one type only: "es" is 4 for Sword1 but
// 5 for CMI.
QStringList languageCodes(const QString &languageType)
{
    // Type names compare exactly, case included.
    if (languageType == QLatin1String("Sky"))
        return { "en", "de", "fr", "it", "pt", "es", "se", "gb" };
    if (languageType == QLatin1String("Sword1"))
        return { "en", "de", "fr", "it", "es", "pt", "cz" };
    if (languageType == QLatin1String("Maniac") || languageType == QLatin1String("Zak"))
        return { "en", "de", "fr", "it", "es" };
    if (languageType == QLatin1String("CMI"))
        return { "en", "de", "fr", "it", "pt", "es", "jp", "zh", "kr" };
    if (languageType == QLatin1String("Simon"))
        return { "en", "de", "fr", "it", "es", "hb", "ru" };
    if (languageType == QLatin1String("Dig"))
        return { "en", "jp", "zh", "kr" };
    return {};
}

int indexOf(const QStringList &words, const QString &word)
{
    // Values compare exactly, case included; the empty word is never found.
    if (word.isEmpty())
        return -1;
    // A word that is not in the list gives -1 as well.
    return int(words.indexOf(word));
}

} // namespace GameOptionWords
