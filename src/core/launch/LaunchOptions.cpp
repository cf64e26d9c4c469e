/*
 * Holds the tables behind the option boxes and turns between their three forms: the item shown,
 * the word stored in the configuration and the command-line fragment. Each table is a list of rows
 * that `items` expands into OptionItems. Settings refer to an item by its position, so the order
 * of the rows is part of their meaning; words and indexOfWord translate between position and
 * stored word. FillLanguageList joins a language table with a reader supplied by the caller to
 * prepare the language box.
 */
#include "launch/LaunchOptions.h"

#include "catalogue/ListItemText.h"
#include "catalogue/ListPictures.h"

namespace LaunchOptions
{

namespace
{

using namespace ListPictures;

// One row of an option list: its picture, its label and the word ScummVM
// uses for it, both in its configuration file and on the command line
// after the list's option.
struct Row {
    SecondImage picture;
    const char *label;
    const char *word;
};

// Builds each fragment from the list's option and the row's word: " -g" and "2x" give " -g2x". The
// option brings its own leading blank and, where needed, its equals sign. A row with an empty word
// gets an empty fragment, so the bare option is never produced.
QList<OptionItem> items(const QList<Row> &rows, const char *option)
{
    QList<OptionItem> list;
    list.reserve(rows.size());
    for (const Row &row : rows) {
        const QString word = QString::fromLatin1(row.word);
        list.append({ row.picture, QString::fromLatin1(row.label),
            word.isEmpty() ? QString() : QLatin1String(option) + word, word });
    }
    return list;
}

} // namespace

QString itemText(int picture, const QString &label)
{
    return ListItemText::make(picture, label);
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

// The position of a row is the GraphicsFilter value, so a row inserted or moved would change what
// existing indexes mean. The advmame2x and advmame3x rows share a picture and differ by position,
// 6 and 7.
const QList<OptionItem> &graphicsFilters()
{
    static const QList<OptionItem> list = items(
        {
            { FilterNormal, "Normal", "normal" },
            { Filter2x, "2x (Default)", "2x" },
            { Filter3x, "3x ", "3x" },
            { Filter2xSai, "2x Sai ", "2xsai" },
            { FilterSuper2xSai, "Super 2x Sai", "super2xsai" },
            { FilterSupereagle, "Supereagle", "supereagle" },
            { FilterAdvMame, "Advanced Mame 2x", "advmame2x" },
            { FilterAdvMame, "Advanced Mame 3x", "advmame3x" },
            { FilterHq2x, "High Quality 2x", "hq2x" },
            { FilterHq3x, "High Quality 3x", "hq3x" },
            { FilterTv2x, "Tv 2x", "tv2x" },
            { FilterDotmatrix, "Dotmatrix", "dotmatrix" },
        },
        " -g");
    return list;
}

// Since indexOfWord never finds an empty word, position 0 cannot be reached by looking up a word;
// callers need their own fallback to Automatic. "windows" is found at 5 and has the fragment "
// -ewindows".
const QList<OptionItem> &soundModes()
{
    // Automatic has no word: ScummVM chooses, and nothing is stored or passed.
    static const QList<OptionItem> list = items(
        {
            { Sound, "Automatic", "" },
            { Sound, "Adlib", "adlib" },
            { Sound, "Pc Jr", "pcjr" },
            { Sound, "Pc Speaker", "pcspk" },
            { Sound, "Fm Towns", "towns" },
            { Midi, "Windows MIDI", "windows" },
            { NoSound, "No Sound", "null" },
        },
        " -e");
    return list;
}

// Positions follow Platform: "atari" is at 2, with the fragment " --platform=atari".
const QList<OptionItem> &platforms()
{
    static const QList<OptionItem> list = items(
        {
            { PlatformPc, "Pc", "pc" },
            { PlatformAmiga, "Amiga", "amiga" },
            { PlatformAtariSt, "Atari-St", "atari" },
            { PlatformMac, "Mac", "mac" },
        },
        " --platform=");
    return list;
}

// The label, the position and the word differ: the item labelled 2 is at position 1 and passes "
// --joystick=1".
const QList<OptionItem> &joysticks()
{
    // Labels count from 1, ScummVM's joystick numbers from 0.
    static const QList<OptionItem> list = items(
        {
            { Joystick, "1", "0" },
            { Joystick, "2", "1" },
        },
        " --joystick=");
    return list;
}

// Builds a new list on each call, unlike the fixed tables. The order differs between types, so a
// language index means something only together with its type: "es" is at 5 for Sky but at 4 for
// Sword1.
QList<OptionItem> languages(const QString &languageType)
{
    // Type names compare exactly, case included.
    QList<Row> rows;
    if (languageType == QLatin1String("Sky"))
        rows = { { FlagEnglishUsa, "English USA (default)", "en" }, { FlagGerman, "German", "de" },
            { FlagFrench, "French", "fr" }, { FlagItalian, "Italian", "it" }, { FlagPortuguese, "Portuguese", "pt" },
            { FlagSpanish, "Spanish", "es" }, { FlagSwedish, "Swedish", "se" }, { FlagEnglish, "English GB", "gb" } };
    else if (languageType == QLatin1String("Sword1"))
        rows = { { FlagEnglishUsa, "English default)", "en" }, { FlagGerman, "German", "de" },
            { FlagFrench, "French", "fr" }, { FlagItalian, "Italian", "it" }, { FlagSpanish, "Spanish", "es" },
            { FlagPortuguese, "Portuguese", "pt" }, { FlagCzech, "Czech", "cz" } };
    else if (languageType == QLatin1String("Maniac") || languageType == QLatin1String("Zak"))
        rows = { { FlagEnglish, "English (default)", "en" }, { FlagGerman, "German", "de" },
            { FlagFrench, "French", "fr" }, { FlagItalian, "Italian", "it" }, { FlagSpanish, "Spanish", "es" } };
    else if (languageType == QLatin1String("Dig"))
        rows = { { FlagEnglish, "English (default)", "en" }, { FlagJapanese, "Japanese", "jp" },
            { FlagChinese, "Chinese", "zh" }, { FlagKorean, "Korean", "kr" } };
    else if (languageType == QLatin1String("CMI"))
        rows = { { FlagEnglish, "English (default)", "en" }, { FlagGerman, "German", "de" },
            { FlagFrench, "French", "fr" }, { FlagItalian, "Italian", "it" }, { FlagPortuguese, "Portuguese", "pt" },
            { FlagSpanish, "Spanish", "es" }, { FlagJapanese, "Japanese", "jp" }, { FlagChinese, "Chinese", "zh" },
            { FlagKorean, "Korean", "kr" } };
    else if (languageType == QLatin1String("Simon"))
        rows = { { FlagEnglish, "English (default)", "en" }, { FlagGerman, "German", "de" },
            { FlagFrench, "French", "fr" }, { FlagItalian, "Italian", "it" }, { FlagSpanish, "Spanish", "es" },
            { FlagHebrew, "Hebrew", "hb" }, { FlagRussian, "Russian", "ru" } };
    // A type that matched no branch leaves `rows` empty and so gives an empty list, which
    // FillLanguageList takes as the sign of an unknown type. For a known one, "de" becomes "
    // -qde".
    return items(rows, " -q");
}

// With no words, the items have no fragments either, and indexOfWord finds none of them.
const QList<OptionItem> &initialLanguages()
{
    // Shown only until a game is chosen: no words.
    static const QList<OptionItem> list = items(
        {
            { FlagEnglish, "English (default)", "" },
            { FlagGerman, "German", "" },
            { FlagFrench, "French", "" },
            { FlagItalian, "Italian", "" },
            { FlagPortuguese, "Portuguese", "" },
            { FlagSpanish, "Spanish", "" },
            { FlagJapanese, "Japanese", "" },
            { FlagChinese, "Chinese", "" },
            { FlagKorean, "Korean", "" },
            { FlagHebrew, "Hebrew", "" },
        },
        "");
    return list;
}

// Empty words are kept, so that position i in the result still belongs to item i.
QStringList words(const QList<OptionItem> &items)
{
    QStringList list;
    list.reserve(items.size());
    for (const OptionItem &item : items)
        list.append(item.word);
    return list;
}

int indexOfWord(const QList<OptionItem> &items, const QString &word)
{
    // Values compare exactly, case included; the empty word is never found.
    if (word.isEmpty())
        return -1;
    // The first match wins, so a word should occur once in a list.
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].word == word)
            return i;
    }
    return -1;
}

// The range check lets callers pass -1 for nothing selected and get an empty word back.
QString wordOf(const QList<OptionItem> &items, int index)
{
    return index >= 0 && index < items.size() ? items[index].word : QString();
}

// Plain option texts without pictures, words or positions that carry meaning.
const QStringList &otherOptions()
{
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
    return itemText(CdDrive, driveName);
}

LanguageListFill FillLanguageList(
    const QString &languageType, const QString &target, const LanguageReader &readLanguage)
{
    LanguageListFill fill;
    fill.languageType = languageType;
    const QList<OptionItem> items = languages(languageType);
    // Returns before the reader is called, with `selected` still at -1.
    if (items.isEmpty())
        return fill;
    fill.items = itemTexts(items);
    const int index = readLanguage ? readLanguage(target, languageType) : -1;
    // The reader's index is not taken on trust: the Dig list has 4 items, so 3 selects Korean,
    // while 4 or -1 selects nothing.
    fill.selected = index >= 0 && index < items.size() ? index : -1;
    return fill;
}

} // namespace LaunchOptions
