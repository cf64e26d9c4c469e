#include "app/gui/TReadMeFrm.h"

#include "app/ReadmeFile.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>

namespace
{

const QSize OutsideSize(674, 344);

// The system's fixed font, unless what it resolves to is not fixed pitch
// (fontconfig may rank an unmarked family first): then the first installed
// family that is.
QString fixedFamily()
{
    const QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontInfo(system).fixedPitch())
        return system.family();
    const QStringList families = QFontDatabase::families();
    for (const QString &family : families) {
        if (QFontDatabase::isFixedPitch(family) && !QFontDatabase::isPrivateFamily(family))
            return family;
    }
    return system.family();
}

QFont readmeFont()
{
    QFont font;
    // Lucida Console where it exists, the system's fixed font elsewhere.
    font.setFamilies({ QStringLiteral("Lucida Console"), fixedFamily() });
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
    m_centreOn = centreOn;
    exec();
    m_centreOn = nullptr;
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

void TReadMeFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // The size is the outside size; take off the frame where it is known.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    resize(OutsideSize.shrunkBy(frame));

    QRect area;
    if (m_centreOn)
        area = m_centreOn->window()->frameGeometry();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    QRect outside(QPoint(), OutsideSize);
    outside.moveCenter(area.center());
    move(outside.topLeft());
}
