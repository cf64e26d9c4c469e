#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QString>

#include <vector>

// An INI document read whole into memory. Lines are trimmed, comments and
// blank lines are dropped, and names match without regard to ASCII case;
// the first match wins. Nothing reaches the disk until save().
class TMemIniFile
{
public:
    explicit TMemIniFile(const QString &fileName);
    static TMemIniFile fromText(QByteArrayView text);
    // An empty document for a file that could not be read, for the reason.
    static TMemIniFile unreadable(const QString &fileName, const QString &reason);

    const QString &fileName() const { return m_fileName; }
    // False when the file exists but could not be read; the document is
    // then empty and save() refuses to replace the unread file.
    bool readOk() const { return m_readOk; }
    // What the user is told when the file could not be read (the file and
    // the system's reason); empty when it was read or is missing.
    const QString &readError() const { return m_readError; }
    // The same for a symbolic link to nothing, which otherwise reads as a
    // missing file; for a reader that cannot do without the file.
    const QString &danglingLinkError() const { return m_danglingLinkError; }

    QByteArrayList sectionNames() const;
    bool sectionExists(QByteArrayView section) const;
    // Key names of the first section of that name, in order.
    QByteArrayList sectionKeys(QByteArrayView section) const;

    QByteArray readString(QByteArrayView section, QByteArrayView key, const QByteArray &def) const;
    int readInteger(QByteArrayView section, QByteArrayView key, int def) const;
    bool readBool(QByteArrayView section, QByteArrayView key, bool def) const;

    void writeString(QByteArrayView section, QByteArrayView key, QByteArrayView value);
    void writeInteger(QByteArrayView section, QByteArrayView key, int value);
    void writeBool(QByteArrayView section, QByteArrayView key, bool value);
    void deleteKey(QByteArrayView section, QByteArrayView key);
    // Removes every section of that name.
    void eraseSection(QByteArrayView section);

    // The lines a save writes, each without its line end.
    QByteArrayList lines() const;
    // Those lines joined with CR LF, as saved.
    QByteArray text() const;
    // Replaces the file atomically; throws EIniFileError on failure.
    void save() const;

private:
    struct Entry {
        QByteArray key; // the whole line when it holds no "="
        QByteArray value;
        bool hasValue = false;
    };
    struct Section {
        QByteArray name;
        std::vector<Entry> entries;
        bool erased = false;
    };

    TMemIniFile() = default;
    void parse(QByteArrayView data);
    void addSection(QByteArray name);
    const Section *findSection(QByteArrayView name) const;
    Section *findSection(QByteArrayView name);
    static const Entry *findEntry(const Section &s, QByteArrayView key);
    void rebuildIndex();
    void setReadError(const QString &reason);

    QString m_fileName;
    bool m_readOk = true;
    QString m_readError;
    QString m_danglingLinkError;
    std::vector<Section> m_sections;
    QHash<QByteArray, qsizetype> m_firstSection; // folded name -> first index
};
