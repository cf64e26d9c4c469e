#include "app/gui/TReadMeFrm.h"

#include "app/ReadmeFile.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace
{

const QSize OutsideSize(674, 344);

QFont readmeFont()
{
    QFont font;
    // Lucida Console where it exists, the system's fixed font elsewhere.
    font.setFamilies(
        { QStringLiteral("Lucida Console"), QFontDatabase::systemFont(QFontDatabase::FixedFont).family() });
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(11);
    return font;
}

} // namespace

TReadMeFrm::TReadMeFrm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ReadMeFrm"));
    setWindowTitle(QStringLiteral("ReadMe"));
    setSizeGripEnabled(false);
    resize(OutsideSize);

    RichEdit1 = new QPlainTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setFont(readmeFont());
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setUndoRedoEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RichEdit1);
}

void TReadMeFrm::showText(const QString &text, QWidget *centreOn)
{
    RichEdit1->setPlainText(text);
    placeOver(centreOn);
    exec();
}

void TReadMeFrm::showFile(const QString &fileName, QWidget *centreOn)
{
    showText(ReadmeFile::load(fileName), centreOn);
}

void TReadMeFrm::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TReadMeFrm::FormClose()
{
    RichEdit1->clear();
}

void TReadMeFrm::placeOver(QWidget *centreOn)
{
    // The size is the outside size; take off the frame once it is known.
    QSize client = OutsideSize;
    if (const QWindow *window = windowHandle()) {
        const QMargins frame = window->frameMargins();
        client -= QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    }
    resize(client);

    QRect area;
    if (centreOn)
        area = centreOn->window()->frameGeometry();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    QRect outside(QPoint(), OutsideSize);
    outside.moveCenter(area.center());
    move(outside.topLeft());
}
