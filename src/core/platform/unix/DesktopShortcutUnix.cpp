#include "platform/DesktopShortcut.h"

#include "platform/AppError.h"
#include "platform/AtomicFile.h"
#include "platform/DesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace DesktopShortcut
{

namespace
{

// Shown texts only: a stray control character becomes a blank rather than
// costing the user the shortcut.
QString shownValue(QString text)
{
    for (QChar &c : text) {
        if ((c.unicode() < 0x20 && c != u'\n' && c != u'\t' && c != u'\r') || c.unicode() == 0x7f)
            c = u' ';
    }
    return *DesktopEntry::escapeString(text);
}

std::optional<QByteArray> entryText(const ShortcutProperties &p)
{
    const std::optional<QString> exec = DesktopEntry::execValue(p.program, p.arguments);
    const std::optional<QString> path = DesktopEntry::escapeString(p.workingFolder);
    const std::optional<QString> icon = DesktopEntry::escapeString(p.iconFile);
    if (!exec || !path || !icon)
        return std::nullopt;

    // The show mode has no counterpart: ScummVM opens no console window here.
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\n");
    text += QStringLiteral("Name=") + shownValue(p.name) + u'\n';
    if (!p.description.isEmpty())
        text += QStringLiteral("Comment=") + shownValue(p.description) + u'\n';
    text += QStringLiteral("Exec=") + *exec + u'\n';
    text += QStringLiteral("Path=") + *path + u'\n';
    if (!p.iconFile.isEmpty())
        text += QStringLiteral("Icon=") + *icon + u'\n';
    text += QStringLiteral("Terminal=false\n");
    return text.toUtf8();
}

} // namespace

QString fileName(const QString &folder, const QString &name)
{
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/') || name.contains(QChar(0)))
        return {};
    return QDir(folder).filePath(name + QStringLiteral(".desktop"));
}

bool write(const QString &folder, const ShortcutProperties &properties)
{
    const QString file = fileName(folder, properties.name);
    if (file.isEmpty() || folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    const std::optional<QByteArray> text = entryText(properties);
    if (!text)
        return false;
    // The entry of that name is replaced, a link included, and nothing it
    // points to is written. Desktops start only launcher files that are
    // marked executable.
    AtomicFile::Options options;
    options.links = AtomicFile::Links::Replace;
    options.permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::ExeOther;
    try {
        AtomicFile::write(file, *text, options);
    } catch (const AppError &) {
        return false;
    }
    return true;
}

} // namespace DesktopShortcut
