/*
 * Holds a whole INI file in memory: the constructor parses it into sections and entries, edits
 * change only those, and nothing reaches the disk until save writes the text anew. Comments, blank
 * lines and anything before the first section are not kept, so a save drops them. m_firstSection
 * maps a folded name to the first live section of that name and must agree with m_sections, which
 * addSection and rebuildIndex see to.
 */
#include "formats/TMemIniFile.h"

#include "formats/IniText.h"
#include "platform/AppError.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

using IniText::equalsNoCase;
using IniText::trimmed;

TMemIniFile::TMemIniFile(const QString &fileName)
    : m_fileName(fileName)
{
    const RegularFile::Contents file = RegularFile::read(fileName);
    switch (file.status) {
    case RegularFile::Status::Missing:
        return;
    case RegularFile::Status::DanglingLink:
        // Reads as missing, and a save goes through the link as always.
        m_danglingLinkError = RegularFile::openErrorMessage(fileName, file.reason);
        return;
    case RegularFile::Status::Unreadable:
        setReadError(file.reason);
        return;
    case RegularFile::Status::Read:
        parse(file.data);
        return;
    }
}

// Gives an empty document that behaves as if reading fileName had failed: lookups give defaults
// and save throws.
TMemIniFile TMemIniFile::unreadable(const QString &fileName, const QString &reason)
{
    TMemIniFile doc;
    doc.m_fileName = fileName;
    doc.setReadError(reason);
    return doc;
}

// m_fileName must be set before this, since the message is built from it. Clearing m_readOk is
// what makes save refuse.
void TMemIniFile::setReadError(const QString &reason)
{
    m_readOk = false;
    m_readError = RegularFile::openErrorMessage(m_fileName, reason);
}

TMemIniFile TMemIniFile::fromText(QByteArrayView text)
{
    TMemIniFile doc;
    doc.parse(text);
    return doc;
}

void TMemIniFile::parse(QByteArrayView data)
{
    data = data.sliced(IniText::bomLength(data));
    // A rough guess at the number of sections to spare regrowth; a wrong guess does no harm.
    m_sections.reserve(data.size() / 128);
    IniText::forEachLine(data, [this](QByteArrayView raw, qsizetype) {
        const QByteArrayView line = trimmed(raw);
        if (line.isEmpty() || line.front() == ';')
            return;
        if (IniText::isSectionHeader(line)) {
            addSection(IniText::sectionName(line).toByteArray());
            return;
        }
        if (m_sections.empty())
            return; // lines before the first section are dropped
        Entry e;
        const qsizetype eq = line.indexOf('=');
        // A line without "=" is kept whole with hasValue unset. Reads and deletes pass over it,
        // but it is written back in its place.
        if (eq < 0) {
            e.key = line.toByteArray();
        } else {
            e.key = trimmed(line.first(eq)).toByteArray();
            e.value = trimmed(line.sliced(eq + 1)).toByteArray();
            e.hasValue = true;
        }
        // Entries go to the section just read even when its name repeats, though lookups by name
        // reach only the first section of that name.
        m_sections.back().entries.push_back(std::move(e));
    });
}

void TMemIniFile::addSection(QByteArray name)
{
    const QByteArray key = IniText::folded(name);
    // Only the first section of a name is indexed. The index is the size before the push below, so
    // these two steps must stay in this order.
    if (!m_firstSection.contains(key))
        m_firstSection.insert(key, qsizetype(m_sections.size()));
    m_sections.push_back(Section { std::move(name), {}, false });
}

// Needed after an erase, because the index may still point at erased sections. Those stay in
// m_sections as flagged entries, so positions do not shift.
void TMemIniFile::rebuildIndex()
{
    m_firstSection.clear();
    for (qsizetype i = 0; i < qsizetype(m_sections.size()); ++i) {
        const QByteArray key = IniText::folded(m_sections[i].name);
        if (!m_sections[i].erased && !m_firstSection.contains(key))
            m_firstSection.insert(key, i);
    }
}

const TMemIniFile::Section *TMemIniFile::findSection(QByteArrayView name) const
{
    const auto it = m_firstSection.constFind(IniText::folded(name));
    return it == m_firstSection.cend() ? nullptr : &m_sections[*it];
}

TMemIniFile::Section *TMemIniFile::findSection(QByteArrayView name)
{
    // Casting const away is sound because this overload runs only on an object that is not const.
    return const_cast<Section *>(std::as_const(*this).findSection(name));
}

// A plain search in file order, so the first of repeated keys wins.
const TMemIniFile::Entry *TMemIniFile::findEntry(const Section &s, QByteArrayView key)
{
    for (const Entry &e : s.entries) {
        if (e.hasValue && equalsNoCase(e.key, key))
            return &e;
    }
    return nullptr;
}

QByteArrayList TMemIniFile::sectionNames() const
{
    QByteArrayList names;
    names.reserve(qsizetype(m_sections.size()));
    for (const Section &s : m_sections) {
        if (!s.erased)
            names.append(s.name);
    }
    return names;
}

bool TMemIniFile::sectionExists(QByteArrayView section) const
{
    return findSection(section) != nullptr;
}

QByteArrayList TMemIniFile::sectionKeys(QByteArrayView section) const
{
    QByteArrayList keys;
    if (const Section *s = findSection(section)) {
        for (const Entry &e : s->entries) {
            if (e.hasValue)
                keys.append(e.key);
        }
    }
    return keys;
}

QByteArray TMemIniFile::readString(QByteArrayView section, QByteArrayView key, const QByteArray &def) const
{
    const Section *s = findSection(section);
    const Entry *e = s ? findEntry(*s, key) : nullptr;
    return e ? e->value : def;
}

int TMemIniFile::readInteger(QByteArrayView section, QByteArrayView key, int def) const
{
    int value;
    return IniText::parseInteger(readString(section, key, QByteArray()), &value) ? value : def;
}

bool TMemIniFile::readBool(QByteArrayView section, QByteArrayView key, bool def) const
{
    // Any number but 0 is true. Text that is no whole number, such as "yes", gives def.
    return readInteger(section, key, def ? 1 : 0) != 0;
}

void TMemIniFile::writeString(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    Section *s = findSection(section);
    if (!s) {
        addSection(IniText::singleLine(section));
        // Fetched anew, since findSection gave null and addSection puts the new section last.
        s = &m_sections.back();
    }
    if (Entry *e = const_cast<Entry *>(findEntry(*s, key))) {
        e->key = IniText::singleLine(key); // the key takes the writer's letter case
        e->value = IniText::singleLine(value);
        return;
    }
    // A new key goes to the end of its section, after any lines without "=".
    s->entries.push_back(Entry { IniText::singleLine(key), IniText::singleLine(value), true });
}

void TMemIniFile::writeInteger(QByteArrayView section, QByteArrayView key, int value)
{
    writeString(section, key, QByteArray::number(value));
}

void TMemIniFile::writeBool(QByteArrayView section, QByteArrayView key, bool value)
{
    writeString(section, key, value ? "1" : "0");
}

void TMemIniFile::deleteKey(QByteArrayView section, QByteArrayView key)
{
    Section *s = findSection(section);
    if (!s)
        return;
    for (auto it = s->entries.begin(); it != s->entries.end(); ++it) {
        // Only the first match goes, so a repeat further down becomes the value that reads find.
        // Returning at once matters too, as the erase makes the iterator invalid.
        if (it->hasValue && equalsNoCase(it->key, key)) {
            s->entries.erase(it);
            return;
        }
    }
}

void TMemIniFile::eraseSection(QByteArrayView section)
{
    bool any = false;
    // Every section of the name is flagged, not just the indexed one; otherwise rebuildIndex would
    // bring a later repeat into view.
    for (Section &s : m_sections) {
        if (!s.erased && equalsNoCase(s.name, section)) {
            s.erased = true;
            any = true;
        }
    }
    if (any)
        rebuildIndex();
}

// The same content as text, one item a line without line ends, and with an empty item after each
// section.
QByteArrayList TMemIniFile::lines() const
{
    QByteArrayList out;
    for (const Section &s : m_sections) {
        if (s.erased)
            continue;
        out.append('[' + s.name + ']');
        for (const Entry &e : s.entries)
            out.append(e.hasValue ? e.key + '=' + e.value : e.key);
        out.append(QByteArray());
    }
    return out;
}

QByteArray TMemIniFile::text() const
{
    qsizetype size = 0;
    for (const Section &s : m_sections) {
        // The 6 covers the brackets, the header's CR LF and the blank line's CR LF; the 3 below
        // covers "=" and CR LF. Erased sections are counted as well, so the sum is an upper bound.
        size += s.name.size() + 6;
        for (const Entry &e : s.entries)
            size += e.key.size() + e.value.size() + 3;
    }
    QByteArray out;
    out.reserve(size);
    for (const Section &s : m_sections) {
        if (s.erased)
            continue;
        out += '[';
        out += s.name;
        out += "]\r\n";
        for (const Entry &e : s.entries) {
            out += e.key;
            if (e.hasValue) {
                out += '=';
                out += e.value;
            }
            out += "\r\n";
        }
        out += "\r\n";
    }
    return out;
}

void TMemIniFile::save() const
{
    // After a failed read the document lacks what the file holds, so writing it would wipe those
    // contents. A missing file leaves m_readOk alone and can be saved.
    if (!m_readOk)
        throw EIniFileError(QStringLiteral("Unable to write to %1").arg(m_fileName));
    AtomicFile::write(m_fileName, text());
}
