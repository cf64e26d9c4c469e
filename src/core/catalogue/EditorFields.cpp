/*
 * Translates between a game's catalogue section and the list indices the editor works with.
 * ReadEditorFields turns stored words into indices through the three choice tables, and
 * WriteEditorFields goes back through the same tables. SaveEditorFields runs the whole path: read
 * the file, parse it, set the keys, rebuild the text with its comment lines and replace the file.
 * An index is all that is kept of a listed value, so a word missing from its table is saved as the
 * item it was shown as, for example an unknown boot-parameter word as an empty one.
 */
#include "catalogue/EditorFields.h"

#include "formats/IniText.h"
#include "formats/TMemIniFile.h"
#include "formats/TextCodec.h"
#include "platform/AppError.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

namespace Catalogue
{

const std::array<EditorChoice, 4> &gameTypeChoices()
{
    // Positions here are the indices held in EditorFields, and OtherGameType relies on "Other"
    // staying at index 3.
    static constexpr std::array<EditorChoice, 4> choices { {
        { "SCUMM", "SCUMM" },
        { "Humongous", "Humongous" },
        { "Revolution", "Revolution" },
        { "Other", "Other" },
    } };
    return choices;
}

const std::array<EditorChoice, 14> &bootParamChoices()
{
    // None has to stay at index 0, since the reader searches from 1 and falls back to 0.
    static constexpr std::array<EditorChoice, 14> choices { {
        { "None", "" },
        { "Broken Sword 1", "Sword1" },
        { "Day Of The Tentacle", "DOTT" },
        { "Full Throttle", "FT" },
        { "Full Throttle Dos Demo", "FTDosDemo" },
        { "Indiana Jones And The Fate Of Atlantis", "FOA" },
        { "Loom FM-Towns", "LoomFMTowns" },
        { "Monkey Island 1", "MI1" },
        { "Monkey Island 2", "MI2" },
        { "Monkey Island 2 Demo", "MI2Demo" },
        { "Monkey Island 3 (CMI)", "CMI" },
        { "Sam And Max", "SamAndMax" },
        { "Sam And Max Mac Demo", "SamAndMaxMacDemo" },
        { "The Dig Demo", "DigDemo" },
    } };
    return choices;
}

const std::array<EditorChoice, 7> &languageChoices()
{
    static constexpr std::array<EditorChoice, 7> choices { {
        { "None", "" },
        { "Beneath A Steel Sky", "Sky" },
        { "Broken Sword 1", "Sword1" },
        { "Maniac Mansion/Zak McKracken", "Maniac" },
        { "Monkey Island 3 (CMI)", "CMI" },
        { "Simon The Sorceror", "Simon" },
        { "The Dig", "Dig" },
    } };
    return choices;
}

namespace
{

// The index of the item whose stored word is exactly the value, searched
// from `first`; `otherwise` when none is.
template <size_t N>
int choiceIndex(const std::array<EditorChoice, N> &choices, const QByteArray &value, int first, int otherwise)
{
    for (int i = first; i < int(N); ++i) {
        if (value == choices[size_t(i)].value)
            return i;
    }
    return otherwise;
}

// The stored word of the selected item; `none` for no selection.
template <size_t N> QByteArray choiceValue(const std::array<EditorChoice, N> &choices, int index, const char *none)
{
    // The range check covers -1 for no selection as well as an index past the end, so the table is
    // not read outside its bounds.
    return QByteArray(index >= 0 && index < int(N) ? choices[size_t(index)].value : none);
}

} // namespace

EditorFields ReadEditorFields(const TMemIniFile &catalogue, const QString &target)
{
    EditorFields f;
    f.target = target;
    const QByteArray section = TextCodec::toCatalogue(target);
    f.longName = TextCodec::fromCatalogue(catalogue.readString(section, "Longname", QByteArray()));
    // Only the first three can match; anything else is Other.
    f.gameType
        = choiceIndex(gameTypeChoices(), catalogue.readString(section, "Gametype", QByteArray()), 0, OtherGameType);
    const int rating = catalogue.readInteger(section, "Compatibility", UnratedCompatibility);
    // A stored 25 becomes -1 here, and a save then writes 21, because the writer maps whatever
    // lies outside the range to unrated.
    f.compatibility = rating >= 0 && rating < CompatibilityItemCount ? rating : -1;
    // Item 0 is None; an empty word is no match but means the same.
    f.bootParam = choiceIndex(bootParamChoices(), catalogue.readString(section, "BootParamType", QByteArray()), 1, 0);
    f.language = choiceIndex(languageChoices(), catalogue.readString(section, "LanguageType", QByteArray()), 1, 0);
    f.isDemo = catalogue.readBool(section, "IsDemo", false) ? 1 : 0;
    return f;
}

void WriteEditorFields(TMemIniFile &catalogue, const EditorFields &f)
{
    const QByteArray section = TextCodec::toCatalogue(f.target);
    catalogue.writeString(section, "longname", TextCodec::toCatalogue(f.longName));
    catalogue.writeString(section, "gametype", choiceValue(gameTypeChoices(), f.gameType, "Other"));
    catalogue.writeInteger(section, "compatibility",
        f.compatibility >= 0 && f.compatibility < CompatibilityItemCount ? f.compatibility : UnratedCompatibility);
    catalogue.writeString(section, "bootparamtype", choiceValue(bootParamChoices(), f.bootParam, ""));
    catalogue.writeString(section, "languagetype", choiceValue(languageChoices(), f.language, ""));
    catalogue.writeString(section, "IsDemo", f.isDemo ? "1" : "0");
}

QByteArray RewrittenCatalogue(QByteArrayView oldFile, const TMemIniFile &catalogue)
{
    const QByteArray sections = catalogue.text();
    QByteArray out;
    out.reserve(sections.size() + 2048);
    IniText::forEachLine(oldFile, [&out](QByteArrayView line, qsizetype) {
        // Tests the line untrimmed, so a comment counts only with ";" as its very first character.
        // One that stood between or inside sections is gathered at the top too.
        if (!line.isEmpty() && line.front() == ';') {
            out += line;
            out += "\r\n";
        }
    });
    // These line ends do not pile up from save to save, as the loop above copies only comment
    // lines from the old file.
    out += "\r\r\n";
    out += sections;
    return out;
}

void SaveEditorFields(const QString &catalogueFile, const EditorFields &fields)
{
    // One read feeds both the parsed sections and the comment lines, so both come from the same
    // state of the file. The file is replaced only in the last step, once the new text is
    // complete.
    const QByteArray old = RegularFile::readWhole(catalogueFile);
    TMemIniFile catalogue = TMemIniFile::fromText(old);
    WriteEditorFields(catalogue, fields);
    AtomicFile::write(catalogueFile, RewrittenCatalogue(old, catalogue));
}

} // namespace Catalogue
