/*
 * Indexes a catalogue's text in two steps: the constructor walks the lines once and records views
 * of section names and values, then index() builds a hash table from names to positions. firstOf()
 * probes that table with the same hash and comparison. The views point into the caller's bytes,
 * and the section list must not change once the table holds positions into it.
 */
#include "catalogue/CatalogueScan.h"

#include "formats/IniText.h"

#include <cstring>

namespace Catalogue
{

namespace
{

// The key names as the fill asks for them, in Field order.
constexpr QByteArrayView FieldKeys[CatalogueScan::FieldCount] = { "longname", "gametype", "IsDemo", "compatibility" };

// Has to fold case as the comparison does; otherwise names that compare equal could start at
// different slots and a repeated section would go unnoticed.
size_t foldedHash(QByteArrayView s)
{
    size_t h = 1469598103934665603ull;
    for (const char c : s)
        h = (h ^ static_cast<unsigned char>(IniText::foldCase(c))) * 1099511628211ull;
    return h;
}

} // namespace

CatalogueScan::CatalogueScan(QByteArrayView text)
{
    text = text.sliced(IniText::bomLength(text));
    m_sections.reserve(size_t(text.size() / 128));
    IniText::forEachLine(text, [this](QByteArrayView raw, qsizetype) {
        const QByteArrayView line = IniText::trimmed(raw);
        if (line.isEmpty() || line.front() == ';')
            return;
        if (IniText::isSectionHeader(line)) {
            m_sections.push_back(Section { IniText::sectionName(line), {}, 0 });
            return;
        }
        if (m_sections.empty())
            return; // lines before the first section are dropped
        const void *eq = std::memchr(line.data(), '=', size_t(line.size()));
        if (!eq)
            return; // a line without "=" is no key
        const qsizetype at = static_cast<const char *>(eq) - line.data();
        const QByteArrayView key = IniText::trimmed(line.first(at));
        Section &s = m_sections.back();
        for (int f = 0; f < FieldCount; ++f) {
            // A key already found is passed over, so a later duplicate cannot replace it; a key
            // with nothing after its "=" counts as found too.
            if (!s.has(Field(f)) && IniText::equalsNoCase(key, FieldKeys[f])) {
                s.values[f] = IniText::trimmed(line.sliced(at + 1));
                s.found |= 1u << f;
                break;
            }
        }
    });
    index();
}

void CatalogueScan::index()
{
    // A power of two lets a mask replace the modulo, and at least half the slots stay free, so
    // every probe ends: 9 sections get 32 slots. Even without sections there are 16, which
    // firstOf() relies on.
    size_t size = 16;
    while (size < m_sections.size() * 2)
        size *= 2;
    m_slots.assign(size, -1);
    const size_t mask = size - 1;
    for (qsizetype i = 0; i < qsizetype(m_sections.size()); ++i) {
        const QByteArrayView name = m_sections[size_t(i)].name;
        for (size_t slot = foldedHash(name) & mask;; slot = (slot + 1) & mask) {
            const qsizetype at = m_slots[slot];
            if (at < 0) {
                m_slots[slot] = i;
                break;
            }
            if (IniText::equalsNoCase(m_sections[size_t(at)].name, name))
                break; // the first of the name stays
        }
    }
}

qsizetype CatalogueScan::firstOf(QByteArrayView name) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = foldedHash(name) & mask;; slot = (slot + 1) & mask) {
        const qsizetype at = m_slots[slot];
        if (at < 0)
            return -1;
        if (IniText::equalsNoCase(m_sections[size_t(at)].name, name))
            return at;
    }
}

} // namespace Catalogue
