#pragma once

#include <QString>
#include <QStringList>

// The real minisign program, as a publisher uses it.
namespace Minisigner
{

// Runs minisign with the arguments (never waiting for a password);
// true when it succeeded.
bool run(const QStringList &arguments);
// Makes NAME.pub and NAME.key in the folder.
bool makeKeys(const QString &folder, const QString &name);
// Signs the file into FILE.minisig with the secret key.
bool sign(const QString &secretKey, const QString &file, const QStringList &extra = {});

} // namespace Minisigner
