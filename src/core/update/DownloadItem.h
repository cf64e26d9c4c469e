#pragma once

#include "update/Minisign.h"

#include <QList>
#include <QString>

#include <optional>

// One entry of the download list: where it comes from, where it goes, and
// how its last transfer ended.
struct DownloadItem {
    QString url;
    QString targetDir; // set by the command just before each run
    QString targetFilename; // empty: the last part of the address's path
    bool active = false;
    bool success = false; // some of the body arrived, whole, and the run was not cancelled
    // A program that must carry a detached signature, fetched beside it.
    bool signedProgram = false;
    // The most the file may hold, in bytes (-1: no bound), and the
    // preference that sets it, named in the message of a larger file.
    qint64 sizeLimit = -1;
    QString sizePreference;
    // Of a signed program that arrived whole: the digest of what arrived,
    // taken as it arrived.
    std::optional<Minisign::Digest> digest;

    // The name the file is saved under.
    QString savedName() const;
    // The target folder followed by the saved name.
    QString targetPath() const;
    // The address of the program's signature: its folder on the server
    // and the saved name followed by ".minisig".
    QString signatureUrl() const;
};

namespace DownloadList
{

// The indexes of the fixed list.
enum Index {
    DailyBuild = 0,
    VersionFile = 1,
    CompatibilityPage = 2,
    StableBuild = 3,
    ExtraTools = 4,
    Count = 5,
};

// The five items with their addresses from the server preferences, all off.
QList<DownloadItem> standardItems();

// A server address and a fixed path joined with exactly one "/".
QString join(const QString &server, const QString &path);

// The root address of a server ("https://host/"): the site a browser opens.
QString siteRoot(const QString &server);

// The folder an item is saved into when its command gives no other: the
// launcher's folder, the tools folder for the extra tools.
QString standardFolder(int index);

} // namespace DownloadList
