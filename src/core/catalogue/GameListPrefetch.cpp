#include "catalogue/GameListPrefetch.h"

#include "catalogue/GameFilter.h"

#include <QDateTime>
#include <QFileInfo>

#include "formats/TMemIniFile.h"

#include <future>

namespace Catalogue::GameListPrefetch
{

namespace
{

struct Started {
    QString file;
    qint64 size = -1;
    QDateTime modified;
    std::future<GameList> list;
};

// Touched by the GUI thread only; the worker gets its own copy of the path.
Started &started()
{
    static Started s;
    return s;
}

} // namespace

void start(const QString &catalogueFile)
{
    const QFileInfo info(catalogueFile);
    if (!info.isFile())
        return;
    Started &s = started();
    s.file = catalogueFile;
    s.size = info.size();
    s.modified = info.lastModified();
    s.list = std::async(
        std::launch::async, [file = catalogueFile] { return LoadGameListWithGlyphs(AllGames, file, QString()); });
}

std::optional<GameList> take(int filter, const QString &catalogueFile)
{
    Started &s = started();
    if (!s.list.valid())
        return std::nullopt;
    GameList list = s.list.get();
    const QFileInfo info(s.file);
    // Read from another file, or from one that changed since: not this fill.
    if (filter != AllGames || s.file != catalogueFile || !info.isFile() || info.size() != s.size
        || info.lastModified() != s.modified)
        return std::nullopt;
    return list;
}

} // namespace Catalogue::GameListPrefetch
