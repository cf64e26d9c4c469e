#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

class TMemIniFile;

// What the catalogue editor shows of one game, and how it reads and writes
// that game's section.
namespace Catalogue
{

// An item of one of the editor's field lists: its text and the word the
// catalogue stores for it ("" for None).
struct EditorChoice {
    const char *text;
    const char *value;
};

const std::array<EditorChoice, 4> &gameTypeChoices();
const std::array<EditorChoice, 14> &bootParamChoices();
const std::array<EditorChoice, 7> &languageChoices();

// The compatibility list has one item per rating; the last is "unrated".
inline constexpr int CompatibilityItemCount = 22;
inline constexpr int UnratedCompatibility = 21;
// Game type item shown for any value that is not exactly one of the others.
inline constexpr int OtherGameType = 3;

// The fields of the editor; a list index of -1 is no selection.
struct EditorFields {
    QString longName;
    QString target;
    int gameType = 0;
    int compatibility = UnratedCompatibility;
    int bootParam = 0;
    int language = 0;
    int isDemo = 0;

    bool operator==(const EditorFields &o) const
    {
        return longName == o.longName && target == o.target && gameType == o.gameType
            && compatibility == o.compatibility && bootParam == o.bootParam && language == o.language
            && isDemo == o.isDemo;
    }
    bool operator!=(const EditorFields &o) const { return !(*this == o); }
};

// The fields of a target's section. Values compare with letter case: a
// game type "scumm" shows as Other, an unknown boot-parameter or language
// word as None, a rating outside 0 to 21 as no selection.
EditorFields ReadEditorFields(const TMemIniFile &catalogue, const QString &target);

// Writes the six keys of the fields' target in their fixed order; a key in
// other letter case is replaced in place under the written name.
void WriteEditorFields(TMemIniFile &catalogue, const EditorFields &fields);

// The catalogue as a save leaves it: the old file's comment lines (first
// character ";") at the top in their order, a line holding a lone CR, then
// every section of the document followed by one empty line, CR LF.
QByteArray RewrittenCatalogue(QByteArrayView oldFile, const TMemIniFile &catalogue);

// Reads the catalogue file, writes the fields into it and replaces the
// file as a whole. Throws AppError with the file error when the file
// cannot be read or replaced; the file is then as it was.
void SaveEditorFields(const QString &catalogueFile, const EditorFields &fields);

} // namespace Catalogue
