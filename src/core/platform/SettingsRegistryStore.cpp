/*
 * Maps registry-style key paths to settings files and reads or changes named values in them. Reads
 * and writes go through open(), which checks the key path, picks the file and turns the remaining
 * key parts into a group; no QSettings object outlives the call that opened it. Reads check a
 * value's type before converting it and report failure as EJclRegistryError. A single write syncs
 * at once and, if QSettings cannot save an INI file, makes the change on a copy whose text
 * AtomicFile then puts in place. The writers of unnamed values swallow these errors.
 */
#include "platform/SettingsRegistryStore.h"

#include "platform/AppError.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

namespace
{

QString describe(const QString &keyPath, const QString &name)
{
    return keyPath + QLatin1Char('\\') + name;
}

// QSettings names a key's unnamed value "Default".
QString valueKey(const QString &group, const QString &name)
{
    const QString leaf = name.isEmpty() ? QStringLiteral("Default") : name;
    // Group "Window" with name "Left" gives Window/Left, with an empty name Window/Default; an
    // empty group must not leave a leading slash.
    return group.isEmpty() ? leaf : group + QLatin1Char('/') + leaf;
}

// QSettings replaces its file through a new one beside it. Where the
// folder allows none, the same change is made on a copy in the user's
// state folder, and its text goes in through AtomicFile, which rewrites
// the file in place behind a journal.
bool writeThroughCopy(const QString &file, const QString &key, const QVariant &value)
{
    const RegularFile::Contents old = RegularFile::read(file);
    const QString stateFolder = QFileInfo(AtomicFile::journalFolder()).path();
    // A missing file is refused too: the copy has to start from the full old text, or the file's
    // other values would be lost.
    if (old.status != RegularFile::Status::Read || !QDir().mkpath(stateFolder))
        return false;
    // Deleted together with the copy on every way out. If the folder cannot be made, filePath()
    // gives an empty name, which AtomicFile::write refuses with an exception, so the result is
    // false.
    QTemporaryDir staging(stateFolder + QStringLiteral("/settings-XXXXXX"));
    const QString copy = staging.filePath(QFileInfo(file).fileName());
    try {
        AtomicFile::write(copy, old.data);
        {
            // The inner scope ends the settings object before its file is read back.
            QSettings settings(copy, QSettings::IniFormat);
            settings.setValue(key, value);
            settings.sync();
            if (settings.status() != QSettings::NoError)
                return false;
        }
        const RegularFile::Contents changed = RegularFile::read(copy);
        if (changed.status != RegularFile::Status::Read)
            return false;
        AtomicFile::write(file, changed.data);
    } catch (const EIniFileError &) {
        return false;
    }
    return true;
}

} // namespace

SettingsRegistryStore::SettingsRegistryStore(const QString &folder)
    : m_folder(folder)
{
}

SettingsRegistryStore::Location SettingsRegistryStore::open(RegistryRoot root, const QString &keyPath) const
{
    // Software\Org\App\Sub\Deep leads to Org/App.conf and the group Sub/Deep. Empty parts from
    // doubled backslashes are dropped, and at least three must remain because parts[1] and
    // parts[2] are indexed below.
    const QStringList parts = keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    const bool usable = parts.size() >= 3 && parts.first().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0;
#ifndef Q_OS_WIN
    // Only Windows has a machine-wide registry root.
    if (root == RegistryRoot::LocalMachine)
        throw EJclRegistryError(QStringLiteral("Unable to open key \"HKEY_LOCAL_MACHINE\\%1\"").arg(keyPath));
#endif
    if (!usable)
        throw EJclRegistryError(QStringLiteral("Unable to open key \"%1\"").arg(keyPath));

    Location loc;
#ifdef Q_OS_WIN
    const QSettings::Scope scope = root == RegistryRoot::LocalMachine ? QSettings::SystemScope : QSettings::UserScope;
    if (m_folder.isEmpty()) {
        loc.settings = std::make_unique<QSettings>(QSettings::NativeFormat, scope, parts[1], parts[2]);
        loc.group = parts.mid(3).join(QLatin1Char('/'));
        return loc;
    }
#endif
    // The one file of the key, named as Qt names it. QSettings reads it as
    // it is made, so it must be an ordinary readable file first; a missing
    // one or a link to nothing is created by the first write, as always.
    const QString folder
        = m_folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) : m_folder;
    const QString file = folder + QLatin1Char('/') + parts[1] + QLatin1Char('/') + parts[2] + QStringLiteral(".conf");
    // The limit of 0 bytes asks for the status without loading the contents.
    const RegularFile::Contents contents = RegularFile::read(file, 0);
    if (contents.status == RegularFile::Status::Unreadable)
        throw EJclRegistryError(RegularFile::openErrorMessage(file, contents.reason));
    loc.settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    loc.group = parts.mid(3).join(QLatin1Char('/'));
    return loc;
}

QVariant SettingsRegistryStore::read(RegistryRoot root, const QString &keyPath, const QString &name) const
{
    Location loc = open(root, keyPath);
    const QVariant value = loc.settings->value(valueKey(loc.group, name));
    if (!value.isValid())
        throw EJclRegistryError(QStringLiteral("Unable to read value \"%1\"").arg(describe(keyPath, name)));
    return value;
}

int SettingsRegistryStore::readInteger(RegistryRoot root, const QString &keyPath, const QString &name)
{
    const QVariant value = read(root, keyPath, name);
    bool ok = false;
    int result = 0;
    // A number parsed from INI text arrives as a string, one from the Windows registry as an
    // integer type. The text " 42 " gives 42, while "4x" or "3000000000", too large for an int,
    // leaves ok false, as does any type not listed here.
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::UInt
        || value.typeId() == QMetaType::LongLong) {
        result = value.toInt(&ok);
    } else if (value.typeId() == QMetaType::QString) {
        result = value.toString().trimmed().toInt(&ok);
    }
    if (!ok)
        throw EJclRegistryError(QStringLiteral("Value \"%1\" is not a number").arg(describe(keyPath, name)));
    return result;
}

QString SettingsRegistryStore::readString(RegistryRoot root, const QString &keyPath, const QString &name)
{
    const QVariant value = read(root, keyPath, name);
    // QSettings parses unquoted INI text with a comma, such as a,b, as a string list. That type
    // passes canConvert but would come back from toString() as empty text, so it is tested by
    // itself.
    if (value.typeId() == QMetaType::QStringList || !value.canConvert<QString>())
        throw EJclRegistryError(QStringLiteral("Value \"%1\" is not a string").arg(describe(keyPath, name)));
    return value.toString();
}

void SettingsRegistryStore::write(RegistryRoot root, const QString &keyPath, const QString &name, const QVariant &value)
{
    Location loc;
    // Failures to open are reworded, so a caller sees the same message whichever step of the write
    // failed.
    try {
        loc = open(root, keyPath);
    } catch (const EJclRegistryError &) {
        throw EJclRegistryError(QStringLiteral("Unable to write value \"%1\"").arg(describe(keyPath, name)));
    }
    const QString key = valueKey(loc.group, name);
    loc.settings->setValue(key, value);
    // setValue() changes only memory; without this sync the status below would not yet show a
    // failed save.
    loc.settings->sync();
    // The copy is tried only for INI files, as a native registry key has no file to rewrite.
    if (loc.settings->status() != QSettings::NoError
        && !(loc.settings->format() == QSettings::IniFormat && writeThroughCopy(loc.settings->fileName(), key, value)))
        throw EJclRegistryError(QStringLiteral("Unable to write value \"%1\"").arg(describe(keyPath, name)));
}

void SettingsRegistryStore::writeInteger(RegistryRoot root, const QString &keyPath, const QString &name, int value)
{
    write(root, keyPath, name, value);
}

void SettingsRegistryStore::writeString(
    RegistryRoot root, const QString &keyPath, const QString &name, const QString &value)
{
    write(root, keyPath, name, value);
}

void SettingsRegistryStore::writeKeyDefault(RegistryRoot root, const QString &keyPath, const QString &value)
{
    try {
        write(root, keyPath, QString(), value);
    } catch (const EJclRegistryError &) {
    }
}

void SettingsRegistryStore::writeKeyDefaults(RegistryRoot root, const QList<std::pair<QString, QString>> &values)
{
    // The first location that opens is kept and collects later values for the same file:
    // Software\Org\App\a and Software\Org\App\b share Org/App.conf and need one sync. A value for
    // another file is written separately at once, and a bad key path skips only its own entry.
    std::optional<Location> shared;
    for (const auto &[keyPath, value] : values) {
        try {
            Location loc = open(root, keyPath);
            if (!shared) {
                shared = std::move(loc);
                shared->settings->setValue(valueKey(shared->group, QString()), value);
            } else if (loc.settings->fileName() == shared->settings->fileName()) {
                // The settings object is shared but the group must be this entry's own, or the
                // values would overwrite each other.
                shared->settings->setValue(valueKey(loc.group, QString()), value);
            } else {
                write(root, keyPath, QString(), value);
            }
        } catch (const EJclRegistryError &) {
        }
    }
    // Still empty when the list was empty or no key path could be opened.
    if (shared)
        shared->settings->sync();
}
