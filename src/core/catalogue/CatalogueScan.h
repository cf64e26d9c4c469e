#pragma once

#include <QByteArrayView>

#include <vector>

namespace Catalogue
{

// One pass over a catalogue's text that keeps, per section, only where the
// values a game list needs lie in that text; nothing is copied, so a large
// catalogue costs its bytes and a few words a section. Lines are read as
// TMemIniFile reads them: the same trimming, comments, line ends and
// matching without regard to ASCII case, the first key of a name winning.
class CatalogueScan
{
public:
    enum Field { LongName, GameType, IsDemo, Compatibility, FieldCount };

    struct Section {
        QByteArrayView name;
        QByteArrayView values[FieldCount];
        unsigned found = 0; // bit per Field

        bool has(Field f) const { return found & (1u << f); }
        QByteArrayView value(Field f) const { return values[f]; }
    };

    // The text must outlive the scan.
    explicit CatalogueScan(QByteArrayView text);

    // Every section in the file's order, repeated names included.
    const std::vector<Section> &sections() const { return m_sections; }
    // The index of the first section of that name; -1 when there is none.
    qsizetype firstOf(QByteArrayView name) const;

private:
    void index();

    std::vector<Section> m_sections;
    std::vector<qsizetype> m_slots; // open addressing, -1 for free
};

} // namespace Catalogue
