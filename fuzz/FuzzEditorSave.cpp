// Saving a game in the editor: any old catalogue gives a file that reads
// back to the saved fields, and saving the same fields again changes
// nothing.
#include "catalogue/EditorFields.h"
#include "formats/TMemIniFile.h"
#include "formats/TextCodec.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    // The first bytes choose the fields, the rest is the old file.
    if (input.size() < 6)
        return 0;
    Catalogue::EditorFields fields;
    fields.gameType = int(uint8_t(input[0]) % 6) - 1;
    fields.compatibility = int(uint8_t(input[1]) % 26) - 2;
    fields.bootParam = int(uint8_t(input[2]) % 16) - 1;
    fields.language = int(uint8_t(input[3]) % 9) - 1;
    fields.isDemo = input[4] & 1;
    const QByteArrayView old = input.sliced(5);
    const TMemIniFile parsed = TMemIniFile::fromText(old);
    const QByteArrayList names = parsed.sectionNames();
    fields.target
        = names.isEmpty() || names.first().isEmpty() ? QStringLiteral("game") : TextCodec::fromCatalogue(names.first());
    fields.longName = QStringLiteral("Name");

    TMemIniFile doc = TMemIniFile::fromText(old);
    Catalogue::WriteEditorFields(doc, fields);
    const QByteArray first = Catalogue::RewrittenCatalogue(old, doc);

    TMemIniFile again = TMemIniFile::fromText(first);
    const Catalogue::EditorFields read = Catalogue::ReadEditorFields(again, fields.target);
    // What the lists cannot show comes back as their fallback item.
    Catalogue::EditorFields expected = fields;
    if (expected.gameType < 0 || expected.gameType >= int(Catalogue::gameTypeChoices().size()))
        expected.gameType = Catalogue::OtherGameType;
    if (expected.compatibility < 0 || expected.compatibility >= Catalogue::CompatibilityItemCount)
        expected.compatibility = Catalogue::UnratedCompatibility;
    if (expected.bootParam < 0 || expected.bootParam >= int(Catalogue::bootParamChoices().size()))
        expected.bootParam = 0;
    if (expected.language < 0 || expected.language >= int(Catalogue::languageChoices().size()))
        expected.language = 0;
    if (read != expected)
        std::abort();
    Catalogue::WriteEditorFields(again, fields);
    if (Catalogue::RewrittenCatalogue(first, again) != first)
        std::abort();
    return 0;
}
