#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// An INI file changed in place: every read and write goes to the file, and
// a write touches only the one key's line, so comments, spacing and every
// other line stay exactly as they were.
class TIniFile
{
public:
    struct Change {
        QByteArray section;
        QByteArray key;
        QByteArray value;
        bool remove = false; // deletes the key's first line instead
    };

    explicit TIniFile(const QString &fileName);

    const QString &fileName() const { return m_fileName; }

    // The trimmed value, or def. Whole however long: the profile functions'
    // 2047-character buffer is Windows' own, and a value cut on reading
    // would be written back cut (a long save folder lost on closing Options).
    QByteArray readString(QByteArrayView section, QByteArrayView key, const QByteArray &def) const;
    int readInteger(QByteArrayView section, QByteArrayView key, int def) const;

    // Throws EIniFileError "Unable to write to <file>" on failure.
    void writeString(QByteArrayView section, QByteArrayView key, QByteArrayView value);
    void writeInteger(QByteArrayView section, QByteArrayView key, int value);
    // Removes the first line of the key; nothing happens when it is missing.
    void deleteKey(QByteArrayView section, QByteArrayView key);
    // Many keys in one read and one write, with the same result as one
    // writeString per change in the given order.
    void writeStrings(const QList<Change> &changes);
    // Rewrites the file as `change` turns its whole text (empty when it is
    // missing); throws as the writes do.
    void edit(const std::function<QByteArray(const QByteArray &)> &change);

    // readString on the text of a file.
    static QByteArray readStringFrom(
        QByteArrayView data, QByteArrayView section, QByteArrayView key, const QByteArray &def);
    static QByteArray applyChanges(const QByteArray &original, const QList<Change> &changes);

private:
    QString m_fileName;
};
