#include "platform/DesktopOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace DesktopOpener
{

namespace
{

void open(const QUrl &url)
{
    // Some display plugins (offscreen, minimal) have no opener of their own;
    // xdg-open is the desktop's opener then.
    if (!QDesktopServices::openUrl(url))
        QProcess::startDetached(QStringLiteral("xdg-open"), { url.toString(QUrl::FullyEncoded) });
}

} // namespace

void openUrl(const QString &url)
{
    open(QUrl(url));
}

void openFile(const QString &fileName)
{
    open(QUrl::fromLocalFile(fileName));
}

} // namespace DesktopOpener
