/*
 * Asks the installed handler for a folder, or Qt's directory dialog when there is none; setting an
 * empty handler brings the dialog back.
 */
#include "widgets/FolderBrowser.h"

#include <QFileDialog>

namespace FolderBrowser
{

namespace
{
Handler g_handler;
}

void setTestHandler(Handler handler)
{
    g_handler = std::move(handler);
}

QString browse(QWidget *parent, const QString &title, const QString &start)
{
    if (g_handler)
        return g_handler(title, start);
    return QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
}

} // namespace FolderBrowser
