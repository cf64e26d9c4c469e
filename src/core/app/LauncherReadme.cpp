#include "app/LauncherReadme.h"

#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/RegularFile.h"

static void initAboutResources()
{
    Q_INIT_RESOURCE(about);
}

namespace LauncherReadme
{

QString outputFileName()
{
    return QStringLiteral("ScummVM Ravolt.txt");
}

QString outputPath()
{
    return Paths::launcherFile(outputFileName());
}

QByteArray launcherReadmeText()
{
    initAboutResources();
    // Stored with LF ends so that no checkout setting can change it; CR LF
    // is added here.
    QByteArray text = RegularFile::readResource(QStringLiteral(":/app/LauncherReadme.txt"));
    text.replace("\r\n", "\n");
    text.replace("\n", "\r\n");
    return text;
}

QString writeLauncherReadme()
{
    const QString path = outputPath();
    AtomicFile::write(path, launcherReadmeText());
    return path;
}

} // namespace LauncherReadme
