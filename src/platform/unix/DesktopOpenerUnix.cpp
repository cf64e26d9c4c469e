/*
 * Hands addresses and local files to the desktop's own handler; fromLocalFile keeps # and % in
 * names literal.
 */
#include "platform/DesktopOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace DesktopOpener
{

void openUrl(const QString &url)
{
    QDesktopServices::openUrl(QUrl(url));
}

void openFile(const QString &fileName)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

} // namespace DesktopOpener
