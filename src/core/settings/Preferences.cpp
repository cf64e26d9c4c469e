/*
 * Reads and writes the launcher's preferences through RegistryStore, keeping no copy here. The two
 * read functions turn a registry error into an empty optional, and number, text and controlState
 * put the default in its place; positive, isOne and isNotZero build on number. Writes let the
 * error through to the caller.
 */
#include "settings/Preferences.h"

#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/RegistryStore.h"

namespace Preferences
{

QString defaultFont()
{
    return QStringLiteral("Tahoma");
}

QString defaultIniPath()
{
    return Paths::systemConfigFolder();
}

QString defaultScummVMHomepage()
{
    return QStringLiteral("https://www.scummvm.org/");
}

QString defaultRavoltHomepage()
{
    return QStringLiteral("https://ravolt.example.org/");
}

QString defaultRavoltSite()
{
    return QStringLiteral("https://ravolt.example.org");
}

QString defaultDailyBuildServer()
{
    return QStringLiteral("https://downloads.scummvm.org");
}

QString defaultScummVMSite()
{
    return QStringLiteral("https://www.scummvm.org");
}

QString defaultNoTime()
{
    return QStringLiteral("0");
}

QString defaultTaskAccount()
{
    return QString();
}

std::optional<int> read(const IntValue &value)
{
    try {
        return RegistryStore::instance().readInteger(
            RegistryRoot::CurrentUser, KeyPath, QString::fromLatin1(value.name));
    } catch (const EJclRegistryError &) {
        // A missing value and one of the wrong type end alike here, so callers need no exception
        // handling.
        return std::nullopt;
    }
}

std::optional<QString> read(const StringValue &value)
{
    try {
        return RegistryStore::instance().readString(
            RegistryRoot::CurrentUser, KeyPath, QString::fromLatin1(value.name));
    } catch (const EJclRegistryError &) {
        return std::nullopt;
    }
}

int number(const IntValue &value)
{
    return read(value).value_or(value.defaultValue);
}

int positive(const IntValue &value)
{
    // Zero and negative numbers fall back too: with maxversionkb stored as 0 or -5 the result is
    // 64.
    const int n = number(value);
    return n > 0 ? n : value.defaultValue;
}

QString text(const StringValue &value)
{
    const std::optional<QString> stored = read(value);
    // A stored empty string is kept as it is; the default function is called only when nothing
    // could be read.
    return stored ? *stored : value.defaultValue();
}

bool controlState(const IntValue &value, bool current)
{
    const std::optional<int> stored = read(value);
    if (!stored)
        return value.defaultValue != 0;
    // With systemtray (OffIf0), a stored 0 gives false, while 1 or 5 returns current unchanged.
    // With splashscreen (OnIf1), 1 gives true, while a stored 0 also leaves current, so a control
    // already on stays on.
    switch (value.rule) {
    case ReadRule::OnIf1:
        return *stored == 1 ? true : current;
    case ReadRule::OffIf0:
        return *stored == 0 ? false : current;
    case ReadRule::Number:
        break;
    }
    return *stored != 0;
}

bool isOne(const IntValue &value)
{
    return number(value) == 1;
}

bool isNotZero(const IntValue &value)
{
    return number(value) != 0;
}

void write(const IntValue &value, int number)
{
    RegistryStore::instance().writeInteger(RegistryRoot::CurrentUser, KeyPath, QString::fromLatin1(value.name), number);
}

void write(const StringValue &value, const QString &text)
{
    RegistryStore::instance().writeString(RegistryRoot::CurrentUser, KeyPath, QString::fromLatin1(value.name), text);
}

void ensureKeys()
{
    // Written only where missing: a start that finds them rewrites nothing.
    RegistryStore &store = RegistryStore::instance();
    // Collected first so that both keys go to the store in one call.
    QList<std::pair<QString, QString>> missing;
    for (const QString &key : { KeyPath, FiltersKeyPath }) {
        try {
            // The empty name stands for the key's own default value. One that reads other than "0"
            // is treated like a missing one and overwritten.
            if (store.readString(RegistryRoot::CurrentUser, key, QString()) == QLatin1String("0"))
                continue;
        } catch (const EJclRegistryError &) {
        }
        missing.append({ key, QStringLiteral("0") });
    }
    if (!missing.isEmpty())
        store.writeKeyDefaults(RegistryRoot::CurrentUser, missing);
}

} // namespace Preferences
