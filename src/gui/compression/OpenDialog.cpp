#include "compression/gui/OpenDialog.h"

#include <QFileDialog>

namespace OpenDialog
{

namespace
{
Handler g_handler;
}

void setTestHandler(Handler handler)
{
    g_handler = std::move(handler);
}

QString dialogFilter(const QString &filter)
{
    const qsizetype bar = filter.indexOf(u'|');
    if (bar < 0)
        return filter;
    const QStringList patterns = filter.mid(bar + 1).split(u';', Qt::SkipEmptyParts);
    return filter.left(bar) + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

QString choose(QWidget *parent, const QString &title, const QString &filter)
{
    if (g_handler)
        return g_handler(title, filter);
    QFileDialog dialog(parent, title, QString(), dialogFilter(filter));
    // Qt's own dialog matches patterns without regard to letter case, as the
    // games' files need (MONSTER.SOU); not every desktop's dialog does.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace OpenDialog
