#include "app/widgets/ProgramIconFile.h"

#include <QtGlobal>

static void initArtworkResource()
{
    // The macro declares a function at global scope, so it cannot stand inside a namespace.
    Q_INIT_RESOURCE(artwork);
}

namespace ProgramIconFile
{

QString resourcePath()
{
    static const bool initialised = (initArtworkResource(), true);
    Q_UNUSED(initialised);
    return QStringLiteral(":/app/ravolt.png");
}

QString resourcePath(int size)
{
    resourcePath();
    return QStringLiteral(":/app/ravolt%1.png").arg(size);
}

} // namespace ProgramIconFile
