/*
 * Builds the item lists for the launch options: each item joins a picture number and a label with
 * the command-line fragment for that choice. The fixed lists are made once, on first use, and
 * handed out by reference, while the language list is made afresh for the language type asked for.
 * Labels meet the words from GameOptionWords purely by position, so both sides must keep the same
 * order. itemText turns an item into the marked-up text to show, and FillLanguageList adds the
 * language to select.
 */
#include "launch/LaunchOptions.h"

#include "launch/GameOptionWords.h"

#include <utility>

namespace LaunchOptions
{

namespace
{

// An item still without its fragment, which withWords adds. The text is read as Latin-1, so it
// must not hold characters beyond that set.
struct Label {
    int picture;
    const char *text;
};

// Fragments are the option's prefix and the word ScummVM's configuration
// file uses for the same item, so the two can never disagree.
QList<OptionItem> withWords(const QList<Label> &labels, const QStringList &words, const QString &prefix)
{
    QList<OptionItem> items;
    for (int i = 0; i < labels.size(); ++i) {
        // value() gives an empty string past the end, so a word list that is too short yields
        // items without a fragment instead of a failed index.
        const QString word = words.value(i);
        // The prefix brings its own leading space or equals sign. An empty word drops the prefix
        // too, as a bare " -e" would be an option without its value.
        items.append(
            { labels[i].picture, QString::fromLatin1(labels[i].text), word.isEmpty() ? QString() : prefix + word });
    }
    return items;
}

} // namespace

QString itemText(int picture, const QString &label)
{
    // The label is appended after arg() has run, so a percent sign in a drive name or label is
    // never taken for a place marker.
    return QStringLiteral("<IMG src=\"idx:%1\" align=\"middle\"> ").arg(picture) + label;
}

QString itemText(const OptionItem &item)
{
    return itemText(item.picture, item.label);
}

QStringList itemTexts(const QList<OptionItem> &items)
{
    QStringList texts;
    texts.reserve(items.size());
    for (const OptionItem &item : items)
        texts.append(itemText(item));
    return texts;
}

const QList<OptionItem> &graphicsFilters()
{
    // The row's position picks the word, not its picture number: "High Quality 2x" is row 8 with
    // picture 25 and takes word 8. Reordering rows here alone would give labels the wrong
    // fragments.
    static const QList<OptionItem> items = withWords(
        {
            { 16, "Normal" },
            { 17, "2x (Default)" },
            { 18, "3x " },
            { 19, "2x Sai " },
            { 20, "Super 2x Sai" },
            { 21, "Supereagle" },
            { 22, "Advanced Mame 2x" },
            { 22, "Advanced Mame 3x" },
            { 25, "High Quality 2x" },
            { 26, "High Quality 3x" },
            { 23, "Tv 2x" },
            { 24, "Dotmatrix" },
        },
        GameOptionWords::graphicsFilters(), QStringLiteral(" -g"));
    return items;
}

const QList<OptionItem> &soundModes()
{
    // Automatic has no word and so no fragment: ScummVM chooses.
    static const QList<OptionItem> items = withWords(
        {
            { 13, "Automatic" },
            { 13, "Adlib" },
            { 13, "Pc Jr" },
            { 13, "Pc Speaker" },
            { 13, "Fm Towns" },
            { 14, "Windows MIDI" },
            { 15, "No Sound" },
        },
        GameOptionWords::soundModes(), QStringLiteral(" -e"));
    return items;
}

const QList<OptionItem> &platforms()
{
    static const QList<OptionItem> items
        = withWords({ { 31, "Pc" }, { 32, "Amiga" }, { 33, "Atari-St" }, { 34, "Mac" } }, GameOptionWords::platforms(),
            QStringLiteral(" --platform="));
    return items;
}

const QList<OptionItem> &joysticks()
{
    // Labels count from 1, ScummVM's joystick numbers from 0.
    static const QList<OptionItem> items {
        { 27, QStringLiteral("1"), QStringLiteral(" --joystick=0") },
        { 27, QStringLiteral("2"), QStringLiteral(" --joystick=1") },
    };
    return items;
}

QList<OptionItem> languages(const QString &languageType)
{
    // Stays empty for a type not named below, and the result is then an empty list. The comparison
    // is case-sensitive.
    QList<Label> labels;
    if (languageType == QLatin1String("Sky"))
        labels = { { 11, "English USA (default)" }, { 2, "German" }, { 3, "French" }, { 4, "Italian" },
            { 5, "Portuguese" }, { 6, "Spanish" }, { 12, "Swedish" }, { 1, "English GB" } };
    else if (languageType == QLatin1String("Sword1"))
        labels = { { 11, "English default)" }, { 2, "German" }, { 3, "French" }, { 4, "Italian" }, { 6, "Spanish" },
            { 5, "Portuguese" }, { 36, "Czech" } };
    else if (languageType == QLatin1String("Maniac") || languageType == QLatin1String("Zak"))
        labels = { { 1, "English (default)" }, { 2, "German" }, { 3, "French" }, { 4, "Italian" }, { 6, "Spanish" } };
    else if (languageType == QLatin1String("Dig"))
        labels = { { 1, "English (default)" }, { 7, "Japanese" }, { 8, "Chinese" }, { 9, "Korean" } };
    else if (languageType == QLatin1String("CMI"))
        labels = { { 1, "English (default)" }, { 2, "German" }, { 3, "French" }, { 4, "Italian" }, { 5, "Portuguese" },
            { 6, "Spanish" }, { 7, "Japanese" }, { 8, "Chinese" }, { 9, "Korean" } };
    else if (languageType == QLatin1String("Simon"))
        labels = { { 1, "English (default)" }, { 2, "German" }, { 3, "French" }, { 4, "Italian" }, { 6, "Spanish" },
            { 10, "Hebrew" }, { 41, "Russian" } };
    // Positions differ between types: "English GB" is item 7 for Sky, while item 0 is the USA one.
    // An index therefore means something only together with its language type.
    return withWords(labels, GameOptionWords::languageCodes(languageType), QStringLiteral(" -q"));
}

const QList<OptionItem> &initialLanguages()
{
    // No words are passed, so these items have a picture and a label but an empty fragment.
    static const QList<OptionItem> items = withWords(
        {
            { 1, "English (default)" },
            { 2, "German" },
            { 3, "French" },
            { 4, "Italian" },
            { 5, "Portuguese" },
            { 6, "Spanish" },
            { 7, "Japanese" },
            { 8, "Chinese" },
            { 9, "Korean" },
            { 10, "Hebrew" },
        },
        {}, QString());
    return items;
}

const QStringList &otherOptions()
{
    // Unlike the fragments above, these have no leading space.
    static const QStringList items {
        QStringLiteral("--multi-midi"),
        QStringLiteral("--native-mt32"),
        QStringLiteral("--demo-mode"),
        QStringLiteral("--floppy-intro"),
        QStringLiteral("--alt-intro"),
        QStringLiteral("--copy-protection"),
    };
    return items;
}

QString cdDriveItemText(const QString &driveName)
{
    return itemText(0, driveName);
}

LanguageListFill FillLanguageList(
    const QString &languageType, const QString &target, const LanguageReader &readLanguage)
{
    LanguageListFill fill;
    fill.languageType = languageType;
    const QList<OptionItem> items = languages(languageType);
    if (items.isEmpty())
        return fill;
    // Reached only for a type with languages; otherwise the reader is not called and only the type
    // is filled in.
    fill.items = itemTexts(items);
    const int index = readLanguage ? readLanguage(target, languageType) : -1;
    // A stored index may not fit this type's list: 7 is valid for Sky's eight items but becomes
    // -1, nothing selected, for Maniac's five.
    fill.selected = index >= 0 && index < items.size() ? index : -1;
    return fill;
}

} // namespace LaunchOptions
