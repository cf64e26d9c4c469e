/*
 * Reads and edits INI text without disturbing the bytes around a change. A read scans the data for
 * the first match, while a write loads the whole file, builds a LineModel over it, applies the
 * changes in order and writes the joined result back. A TIniFile holds only the file name, so
 * nothing is remembered from one call to the next. Sections and keys match without regard to ASCII
 * case, and where a name repeats, the first one counts.
 */
#include "formats/TIniFile.h"

#include "formats/IniText.h"
#include "platform/AppError.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <map>
#include <vector>

using IniText::equalsNoCase;
using IniText::trimmed;

namespace
{

// The key of a line that holds one, else an empty view.
QByteArrayView lineKey(QByteArrayView trimmedLine)
{
    // The header test comes before the search for "=", so "[a=b]" is a section and not a key.
    if (trimmedLine.isEmpty() || trimmedLine.front() == ';' || IniText::isSectionHeader(trimmedLine))
        return {};
    const qsizetype eq = trimmedLine.indexOf('=');
    return eq < 0 ? QByteArrayView() : trimmed(trimmedLine.first(eq));
}

// False when the file is there and cannot be read; a missing one (or a
// dangling link, which a write goes through) reads as empty.
bool readFile(const QString &fileName, QByteArray *data)
{
    RegularFile::Contents file = RegularFile::read(fileName);
    *data = std::move(file.data);
    return file.status != RegularFile::Status::Unreadable;
}

// The file as lines that keep their own text and line ends; edits replace
// or add lines and everything else is written back byte for byte.
class LineModel
{
public:
    // The model keeps a reference to data and offsets into it, so data must outlive the model and
    // stay unchanged meanwhile.
    explicit LineModel(const QByteArray &data)
        : m_data(data)
    {
        const qsizetype bom = IniText::bomLength(m_data);
        const QByteArrayView body = QByteArrayView(m_data).sliced(bom);
        IniText::forEachLine(body, [&](QByteArrayView line, qsizetype endLen) {
            // The start is counted from the beginning of m_data, byte-order mark included, since
            // the line's text is later fetched from m_data itself.
            m_lines.push_back({ line.data() - m_data.constData(), line.size(), endLen, {}, false, false });
            // The first line end in the file becomes the one for added lines, so a file with LF
            // ends gets LF; CR LF serves when the file has none.
            if (m_lineEnd.isEmpty() && endLen > 0)
                m_lineEnd = QByteArrayView(line.data() + line.size(), endLen).toByteArray();
        });
        if (m_lineEnd.isEmpty())
            m_lineEnd = "\r\n";
        index();
    }

    // Changes the key's first line when there is one, else adds a line at the end of the section's
    // keys, else starts a new section. Only side lists and flags change here; the text is put
    // together in serialize.
    void set(QByteArrayView section, QByteArrayView key, QByteArrayView value)
    {
        const QByteArray text = IniText::singleLine(key) + '=' + IniText::singleLine(value);
        const QByteArray sectionKey = IniText::folded(section);
        auto sit = m_sections.find(sectionKey);
        if (sit == m_sections.end()) {
            // A new section keeps its own lines, whatever is added after it.
            m_appended.push_back({ '[' + IniText::singleLine(section) + ']' });
            sit = m_sections.insert(sectionKey, SectionInfo { -1, qsizetype(m_appended.size()) - 1, {} });
        }
        SectionInfo &info = *sit;
        const QByteArray folded = IniText::folded(key);
        const auto kit = info.keys.find(folded);
        if (kit != info.keys.end()) {
            Slot &slot = *kit;
            if (slot.line >= 0) {
                // The whole line is replaced, so the key takes the caller's spelling and any
                // indent goes, but the line keeps its own line end.
                m_lines[slot.line].replacement = text;
                m_lines[slot.line].replaced = true;
            } else {
                (slot.appended ? m_appended[slot.anchor][slot.index] : m_inserted[slot.anchor][slot.index]) = text;
            }
            return;
        }
        // For a section added by an edit, lastKeyLine is an index into m_appended and not a line
        // of the file.
        if (info.headerLine < 0) {
            auto &group = m_appended[info.lastKeyLine];
            group.push_back(text);
            info.keys.insert(folded, Slot { -1, true, info.lastKeyLine, qsizetype(group.size()) - 1 });
        } else {
            // With lines "[A]", "x=1", "" and "[B]", setting y in A has lastKeyLine 1, so "y=2" is
            // written after "x=1" and before the blank line. lastKeyLine does not move on, so
            // further new keys join the same list and keep their order.
            auto &after = m_inserted[info.lastKeyLine];
            after.push_back(text);
            info.keys.insert(folded, Slot { -1, false, info.lastKeyLine, qsizetype(after.size()) - 1 });
        }
    }

    void remove(QByteArrayView section, QByteArrayView key)
    {
        const auto sit = m_sections.find(IniText::folded(section));
        if (sit == m_sections.end())
            return;
        const QByteArray folded = IniText::folded(key);
        const auto kit = sit->keys.find(folded);
        if (kit == sit->keys.end())
            return;
        // Copied, because erasing the entry ends the life of what kit points to.
        const Slot slot = *kit;
        sit->keys.erase(kit);
        // An added key has no repeat to take its place: set adds one only when the section has no
        // line of that key left. The text is emptied rather than erased from its list, so the
        // index in every other Slot still fits.
        if (slot.line < 0) {
            // An empty text is never a key line, so it stands for a removed one.
            (slot.appended ? m_appended[slot.anchor][slot.index] : m_inserted[slot.anchor][slot.index]).clear();
            return;
        }
        // The line is flagged and stays in m_lines, since slots and m_inserted refer to lines by
        // index.
        m_lines[slot.line].removed = true;
        // A repeat of the key further down the section becomes its first line.
        for (qsizetype i = slot.line + 1; i < qsizetype(m_lines.size()); ++i) {
            // The original text is enough here: only indexed lines are ever replaced, and a repeat
            // is not indexed until this loop picks it. With "a=1" and "a=2", one remove leaves
            // "a=2" and a second remove takes that too.
            const QByteArrayView line = trimmed(lineText(i));
            if (IniText::isSectionHeader(line))
                break;
            const QByteArrayView k = lineKey(line);
            if (!k.isEmpty() && equalsNoCase(k, key)) {
                sit->keys.insert(folded, Slot { i, false, -1, -1 });
                break;
            }
        }
    }

    // Writes the byte-order mark, then each line followed by the lines hung after it, then the new
    // sections. With no edits the result equals the input.
    QByteArray serialize() const
    {
        QByteArray out;
        out.reserve(m_data.size() + 64 * qsizetype(m_appended.size()));
        out += QByteArrayView(m_data).first(IniText::bomLength(m_data));
        auto insertedAfter = [&](qsizetype line) {
            const auto it = m_inserted.find(line);
            if (it == m_inserted.end())
                return;
            for (const QByteArray &text : it->second) {
                if (text.isEmpty())
                    continue;
                out += text;
                out += m_lineEnd;
            }
        };
        for (qsizetype i = 0; i < qsizetype(m_lines.size()); ++i) {
            const Line &l = m_lines[i];
            // A removed line may still be the anchor of new keys, so those are written even though
            // the line is not.
            if (l.removed) {
                insertedAfter(i);
                continue;
            }
            if (l.replaced)
                out += l.replacement;
            else
                out += QByteArrayView(m_data.constData() + l.start, l.length);
            if (l.endLength > 0)
                out += QByteArrayView(m_data.constData() + l.start + l.length, l.endLength);
            else if (hasLines(i) || !m_appended.empty())
                out += m_lineEnd; // a last line without its end gets one before new lines
            insertedAfter(i);
        }
        // Each group is a header and its keys in the order they were set. Empty texts are removed
        // keys and leave no blank line behind.
        for (const std::vector<QByteArray> &group : m_appended) {
            for (const QByteArray &text : group) {
                if (text.isEmpty())
                    continue;
                out += text;
                out += m_lineEnd;
            }
        }
        return out;
    }

    // The first value of the key, read without building an edit model.
    static bool find(QByteArrayView data, QByteArrayView section, QByteArrayView key, QByteArray *value)
    {
        data = data.sliced(IniText::bomLength(data));
        bool inSection = false;
        bool seenSection = false;
        bool found = false;
        IniText::forEachLine(data, [&](QByteArrayView raw, qsizetype) {
            // forEachLine cannot be stopped early, so the lines after the match are passed over
            // here.
            if (found)
                return;
            const QByteArrayView line = trimmed(raw);
            if (IniText::isSectionHeader(line)) {
                // Only the first section of a name counts.
                if (inSection)
                    seenSection = true;
                // With [A], [B], [A], the header of B sets seenSection, so the second [A] is not
                // entered. index makes the same choice, so reads and edits agree.
                inSection = !seenSection && equalsNoCase(IniText::sectionName(line), section);
                return;
            }
            if (!inSection)
                return;
            const QByteArrayView k = lineKey(line);
            if (!k.isEmpty() && equalsNoCase(k, key)) {
                // A key that is not empty means the line has "=", so indexOf cannot give -1 here.
                // The first "=" divides: "a=b=c" has the value "b=c".
                const QByteArrayView v = trimmed(line.sliced(line.indexOf('=') + 1));
                *value = v.toByteArray();
                found = true;
            }
        });
        return found;
    }

private:
    // One line of the original text as offsets into m_data, with its edit state. endLength is 2
    // for CR LF, 1 for CR or LF and 0 for a last line without an end.
    struct Line {
        qsizetype start;
        qsizetype length;
        qsizetype endLength;
        QByteArray replacement;
        bool replaced;
        bool removed;
    };
    // Where the current text of a key lives: in a line of the file, or in one of the two lists of
    // added lines. anchor and index are used only when line is -1.
    struct Slot {
        qsizetype line; // index of an existing line, or -1
        bool appended; // in m_appended rather than m_inserted
        qsizetype anchor; // line that m_inserted hangs after, or the new section
        qsizetype index; // position in that list
    };
    // The first section of a name and its keys by folded name. lastKeyLine starts at the header,
    // so a section without keys gets its first one right below it.
    struct SectionInfo {
        qsizetype headerLine; // -1 for a section appended by an edit
        qsizetype lastKeyLine; // new keys go after this line (the new section for one added)
        QHash<QByteArray, Slot> keys;
    };

    static bool hasText(const std::vector<QByteArray> &texts)
    {
        return std::any_of(texts.begin(), texts.end(), [](const QByteArray &t) { return !t.isEmpty(); });
    }

    // Emptied texts do not count, so adding a key and then removing it does not give the last line
    // an end it never had.
    bool hasLines(qsizetype after) const
    {
        const auto it = m_inserted.find(after);
        return it != m_inserted.end() && hasText(it->second);
    }

    QByteArrayView lineText(qsizetype i) const
    {
        return QByteArrayView(m_data.constData() + m_lines[i].start, m_lines[i].length);
    }

    // Records the first section of each name and the first line of each key in it. Lines before
    // any section are left out of the index, so edits cannot reach them.
    void index()
    {
        SectionInfo *current = nullptr;
        for (qsizetype i = 0; i < qsizetype(m_lines.size()); ++i) {
            const Line &l = m_lines[i];
            const QByteArrayView line = trimmed(QByteArrayView(m_data.constData() + l.start, l.length));
            if (IniText::isSectionHeader(line)) {
                const QByteArray name = IniText::folded(IniText::sectionName(line));
                if (m_sections.contains(name)) {
                    current = nullptr; // a repeated section is never edited
                } else {
                    // The pointer into the hash stays good because the next insert happens only at
                    // a later header, which sets current anew.
                    current = &*m_sections.insert(name, SectionInfo { i, i, {} });
                }
                continue;
            }
            if (!current)
                continue;
            const QByteArrayView key = lineKey(line);
            if (key.isEmpty())
                continue;
            // Moved on for repeated keys too, so new keys go below the last key line whatever its
            // name. Comments and blank lines do not move it.
            current->lastKeyLine = i;
            const QByteArray folded = IniText::folded(key);
            if (!current->keys.contains(folded))
                current->keys.insert(folded, Slot { i, false, -1, -1 });
        }
    }

    const QByteArray &m_data;
    std::vector<Line> m_lines;
    QByteArray m_lineEnd;
    QHash<QByteArray, SectionInfo> m_sections;
    // Added lines by the file line they follow; an entry's position in its list is what
    // Slot::index holds.
    std::map<qsizetype, std::vector<QByteArray>> m_inserted;
    std::vector<std::vector<QByteArray>> m_appended; // new sections, header first
};

} // namespace

TIniFile::TIniFile(const QString &fileName)
    : m_fileName(fileName)
{
}

// A file that cannot be read gives def, just as a missing key does; only the write path reports
// the failure.
QByteArray TIniFile::readString(QByteArrayView section, QByteArrayView key, const QByteArray &def) const
{
    QByteArray data;
    if (!readFile(m_fileName, &data))
        return def;
    return readStringFrom(data, section, key, def);
}

QByteArray TIniFile::readStringFrom(
    QByteArrayView data, QByteArrayView section, QByteArrayView key, const QByteArray &def)
{
    QByteArray value;
    return LineModel::find(data, section, key, &value) ? value : def;
}

int TIniFile::readInteger(QByteArrayView section, QByteArrayView key, int def) const
{
    int value;
    // A missing key reads as empty text, which parseInteger refuses, so a missing key and text
    // that is no number both give def.
    return IniText::parseInteger(readString(section, key, QByteArray()), &value) ? value : def;
}

void TIniFile::writeString(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    writeStrings({ Change { section.toByteArray(), key.toByteArray(), value.toByteArray() } });
}

void TIniFile::writeInteger(QByteArrayView section, QByteArrayView key, int value)
{
    writeString(section, key, QByteArray::number(value));
}

void TIniFile::deleteKey(QByteArrayView section, QByteArrayView key)
{
    writeStrings({ Change { section.toByteArray(), key.toByteArray(), {}, true } });
}

void TIniFile::writeStrings(const QList<Change> &changes)
{
    // Capturing by reference is enough, since edit calls the function before it returns.
    edit([&changes](const QByteArray &data) { return applyChanges(data, changes); });
}

void TIniFile::edit(const std::function<QByteArray(const QByteArray &)> &change)
{
    QByteArray data;
    // Stops here because data would not hold the file's real text, and writing from it would
    // replace contents that were never seen.
    if (!readFile(m_fileName, &data))
        throw EIniFileError(QStringLiteral("Unable to write to %1").arg(m_fileName));
    const bool exists = QFileInfo::exists(m_fileName);
    const QByteArray out = change(data);
    // Deleting from a file that is not there leaves it not there.
    if (!exists && out.isEmpty())
        return;
    AtomicFile::write(m_fileName, out);
}

QByteArray TIniFile::applyChanges(const QByteArray &original, const QList<Change> &changes)
{
    LineModel model(original);
    // Later changes see the effect of earlier ones, so of two values for one key the last wins.
    for (const Change &c : changes) {
        if (c.remove)
            model.remove(c.section, c.key);
        else
            model.set(c.section, c.key, c.value);
    }
    return model.serialize();
}
