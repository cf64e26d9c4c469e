#include "app/gui/TReadMeFrm.h"

#include "app/ReadmeFile.h"
#include "widgets/WindowOperations.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>

namespace
{

const QSize OutsideSize(674, 344);

QFont sized(QFont font)
{
    font.setPixelSize(11);
    return font;
}

// Lucida Console, when that name gives a fixed-pitch font here. A machine
// may give it (or even its own fixed font's name) to a proportional font,
// and the readme's columns need a fixed-pitch one: then the system's fixed
// font, or else the first fixed-pitch family installed.
QFont readmeFont()
{
    QFont designed(QStringLiteral("Lucida Console"));
    designed.setStyleHint(QFont::Monospace);
    designed = sized(designed);
    if (QFontInfo(designed).fixedPitch())
        return designed;
    const QFont fixed = sized(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    if (QFontInfo(fixed).fixedPitch())
        return fixed;
    for (const QString &family : QFontDatabase::families()) {
        const QFont candidate = sized(QFont(family));
        if (QFontDatabase::isFixedPitch(family) && QFontInfo(candidate).fixedPitch())
            return candidate;
    }
    return fixed;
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
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setUndoRedoEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RichEdit1);
}

void TReadMeFrm::showText(const QString &text, QWidget *centreOn)
{
    // Chosen at the first showing: finding which font a name gives loads
    // fonts, which would cost the start more than the window itself.
    if (!m_fontChosen) {
        RichEdit1->setFont(readmeFont());
        m_fontChosen = true;
    }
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
    // The size is the outside size: take off the frame it has, or will have.
    resize(OutsideSize.shrunkBy(ExpectedFrameMargins(this, m_centreOn)));
    CentreWindow(this, m_centreOn);
}
