#include "compression/gui/Ttoolsfrm.h"

#include "compression/CompressionFiles.h"
#include "compression/CompressionJob.h"
#include "compression/InstalledTools.h"
#include "compression/gui/OpenDialog.h"
#include "compression/gui/RunOutputWindow.h"
#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/ScriptRunner.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Pictures.h"
#include "widgets/WindowOperations.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStandardItemModel>

using CompressionTools::Compressor;
using CompressionTools::EncoderChoices;
using CompressionTools::Mp3Mode;

namespace
{

const QSize ClientSize(264, 308);
// Columns and rows inside the group box: a label, its control 16 below.
constexpr int leftColumn = 8;
constexpr int rightColumn = 128;
constexpr int listWidth = 112;
constexpr int upperQualityRow = 120;
constexpr int lowerQualityRow = 168;

QLabel *label(QWidget *parent, const char *name, const char *caption, int left, int top)
{
    auto *l = new QLabel(QString::fromLatin1(caption), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(left, top);
    l->adjustSize();
    return l;
}

QComboBox *list(QWidget *parent, const char *name, int left, int top, int width = listWidth)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(false);
    box->setGeometry(left, top, width, 21);
    return box;
}

void placeUnder(QLabel *caption, QWidget *control, int left, int top)
{
    caption->move(left, top);
    control->move(left, top + 16);
}

} // namespace

Ttoolsfrm::Ttoolsfrm(const QFont &mainFont, const QString &versionText, QWidget *parent)
    : QDialog(parent)
    , m_versionText(versionText)
{
    setObjectName(QStringLiteral("toolsfrm"));
    setWindowTitle(QStringLiteral("Tools"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(ClientSize);
    setWindowIcon(QIcon(Pictures::secondImage(Pictures::AdditionalTools)));
    // In the main window's family from the start (FormCreate sets it
    // again): the labels are sized once, in the font they show.
    QFont designed = font();
    designed.setPixelSize(11);
    designed.setFamily(mainFont.family());
    setFont(designed);

    createControls();
    connectControls();
    FormCreate(mainFont);
}

void Ttoolsfrm::createControls()
{
    m_tools = list(this, "comboboxTools", 8, 8, 248);
    m_tools->addItems(CompressionTools::toolItems());
    m_tools->setMaxVisibleItems(10);

    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("groupboxCompressAudio"));
    m_group->setGeometry(8, 40, 248, 224);

    m_lblCompressor = label(m_group, "lblCompressor", "Select Compressor", leftColumn, 24);
    m_compressor = list(m_group, "comboboxCompressor", leftColumn, 40);
    m_compressor->addItems(CompressionTools::compressorItems());
    m_compressor->setToolTip(QStringLiteral("Select a compressor"));

    m_lblMode = label(m_group, "lblMode", "Select Mode", leftColumn, 72);
    m_mode = list(m_group, "comboboxMode", leftColumn, 88);
    m_mode->addItems(CompressionTools::modeItems());
    m_mode->setToolTip(QStringLiteral("Select a compression mode"));

    m_lblABR = label(m_group, "lblABR", "ABR Bitrate", leftColumn, 120);
    m_abr = new QSpinBox(m_group);
    m_abr->setObjectName(QStringLiteral("spineditABR"));
    m_abr->setGeometry(leftColumn, 136, listWidth, 21);

    m_lblVBRmin = label(m_group, "lblVBRmin", "Min VBR Bitrate", rightColumn, 72);
    m_vbrMin = list(m_group, "comboboxVBRmin", rightColumn, 88);
    m_lblVBRmax = label(m_group, "lblVBRmax", "Max VBR Bitrate", rightColumn, 120);
    m_vbrMax = list(m_group, "comboboxVBRmax", rightColumn, 136);
    m_lblVBRquality = label(m_group, "lblVBRquality", "VBR Quality", leftColumn, lowerQualityRow);
    m_vbrQuality = list(m_group, "comboboxVBRquality", leftColumn, lowerQualityRow + 16);
    m_lblMPEGquality = label(m_group, "lblMPEGquality", "MPEG Quality", rightColumn, lowerQualityRow);
    m_mpegQuality = list(m_group, "comboboxMPEGquality", rightColumn, lowerQualityRow + 16);

    // In the place of the mode list when it shows.
    m_lblCommandLine = label(m_group, "lblCommandLine", "Command Line", leftColumn, 72);
    m_flac = new QLineEdit(CompressionTools::EncoderChoices().flacOptions, m_group);
    m_flac->setObjectName(QStringLiteral("editFLAC"));
    m_flac->setGeometry(leftColumn, 88, 232, 21);
    m_lblCommandLine->hide();
    m_flac->hide();

    m_defaults = new QPushButton(QStringLiteral("Defaults"), this);
    m_defaults->setObjectName(QStringLiteral("btnDefaults"));
    m_defaults->setGeometry(8, 274, 75, 25);
    m_defaults->setToolTip(QStringLiteral("Restore the default values"));
    m_go = new QPushButton(QStringLiteral("Go"), this);
    m_go->setObjectName(QStringLiteral("btnGo"));
    m_go->setGeometry(181, 274, 75, 25);
    m_go->setToolTip(QStringLiteral("Start the encoding"));
    m_go->setAutoDefault(false);
    m_defaults->setAutoDefault(false);

    m_openTitle = QStringLiteral("Select a monster.sou file");
    m_openFilter = CompressionTools::tool(0).filter;
    SetupMp3Controls();
}

void Ttoolsfrm::connectControls()
{
    connect(m_tools, &QComboBox::activated, this, &Ttoolsfrm::comboboxToolsChange);
    connect(m_compressor, &QComboBox::activated, this, &Ttoolsfrm::comboboxCompressorChange);
    for (QComboBox *box : { m_mode, m_vbrMin, m_vbrMax, m_mpegQuality, m_vbrQuality })
        connect(box, &QComboBox::activated, this, &Ttoolsfrm::comboboxModeChange);
    m_vbrMin->installEventFilter(this);
    m_vbrMax->installEventFilter(this);
    connect(m_defaults, &QPushButton::clicked, this, &Ttoolsfrm::btnDefaultsClick);
    connect(m_go, &QPushButton::clicked, this, &Ttoolsfrm::btnGoClick);
}

bool Ttoolsfrm::eventFilter(QObject *watched, QEvent *event)
{
    // Opening its own list is no exit from the box.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        if (watched == m_vbrMin)
            comboboxVBRminExit();
        else if (watched == m_vbrMax)
            comboboxVBRmaxExit();
    }
    return QDialog::eventFilter(watched, event);
}

void Ttoolsfrm::FormCreate(const QFont &mainFont)
{
    QFont f = font();
    f.setFamily(mainFont.family());
    setFont(f);
    m_tools->setCurrentIndex(0);
    comboboxToolsChange();
}

void Ttoolsfrm::comboboxToolsChange()
{
    const CompressionTools::ToolInfo &tool = CompressionTools::tool(m_tools->currentIndex());
    m_group->setTitle(tool.groupCaption);
    m_openFilter = tool.filter;
    if (m_toolsChecked)
        applyAbrOffer();
}

void Ttoolsfrm::applyAbrOffer()
{
    const InstalledTools::AbrOffer offer
        = InstalledTools::abrOffer(m_tools->currentIndex(), CompressionFiles::toolsFolder(Paths::launcherFolder()));
    auto *modes = qobject_cast<QStandardItemModel *>(m_mode->model());
    if (QStandardItem *abr = modes ? modes->item(static_cast<int>(Mp3Mode::Abr)) : nullptr) {
        abr->setEnabled(offer.offered);
        abr->setToolTip(offer.hint);
    }
    const QString abrHint = offer.offered ? QStringLiteral("Min=4 Max=310 (Default=256)") : offer.hint;
    m_abr->setToolTip(abrHint);
    m_lblABR->setToolTip(offer.offered ? QString() : offer.hint);
    if (!offer.offered && m_mode->currentIndex() == static_cast<int>(Mp3Mode::Abr)) {
        m_mode->setCurrentIndex(static_cast<int>(Mp3Mode::Vbr));
        comboboxModeChange();
    }
}

Compressor Ttoolsfrm::compressor() const
{
    return static_cast<Compressor>(qBound(0, m_compressor->currentIndex(), 2));
}

void Ttoolsfrm::comboboxCompressorChange()
{
    switch (compressor()) {
    case Compressor::Mp3:
        SetupMp3Controls();
        break;
    case Compressor::Vorbis:
        SetupVorbisControls();
        break;
    case Compressor::Flac:
        SetupFlacControls();
        break;
    }
}

void Ttoolsfrm::fillList(QComboBox *box, const QStringList &items, const QString &selected, const QString &hint)
{
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(items.indexOf(selected));
    box->setToolTip(hint);
}

void Ttoolsfrm::setMp3ControlsVisible(bool visible)
{
    for (QWidget *w : std::initializer_list<QWidget *> { m_lblMode, m_mode, m_lblABR, m_abr, m_lblVBRmin, m_vbrMin,
             m_lblVBRmax, m_vbrMax, m_lblVBRquality, m_vbrQuality, m_lblMPEGquality, m_mpegQuality })
        w->setVisible(visible);
}

void Ttoolsfrm::SetupMp3Controls()
{
    const EncoderChoices d = CompressionTools::defaultsFor(Compressor::Mp3);
    m_abr->setRange(CompressionTools::abrMinimum, CompressionTools::abrMaximum);
    if (m_abr->toolTip().isEmpty())
        m_abr->setToolTip(QStringLiteral("Min=4 Max=310 (Default=256)"));
    m_abr->setValue(d.abrBitrate);
    const QString bitrateHint = QStringLiteral("Min=8 Max=160 (Default=24)");
    fillList(m_vbrMin, CompressionTools::mp3Bitrates(), d.vbrMin, bitrateHint);
    fillList(m_vbrMax, CompressionTools::mp3Bitrates(), d.vbrMax, bitrateHint);
    fillList(m_vbrQuality, CompressionTools::qualityItems(9), d.vbrQuality, QStringLiteral("0=Best (Default=4)"));
    m_lblVBRquality->setText(QStringLiteral("VBR Quality"));
    m_lblVBRquality->adjustSize();
    placeUnder(m_lblVBRquality, m_vbrQuality, leftColumn, lowerQualityRow);
    fillList(m_mpegQuality, CompressionTools::qualityItems(9), d.mpegQuality, QStringLiteral("0=Best (Default=2)"));
    m_lblCommandLine->hide();
    m_flac->hide();
    m_mode->setCurrentIndex(static_cast<int>(d.mode));
    setMp3ControlsVisible(true);
    comboboxModeChange();
}

void Ttoolsfrm::SetupVorbisControls()
{
    const EncoderChoices d = CompressionTools::defaultsFor(Compressor::Vorbis);
    fillList(m_vbrQuality, CompressionTools::qualityItems(10), d.vbrQuality, QStringLiteral("10=Best (Default=3)"));
    m_lblVBRquality->setText(QStringLiteral("Quality"));
    m_lblVBRquality->adjustSize();
    placeUnder(m_lblVBRquality, m_vbrQuality, leftColumn, upperQualityRow);
    fillList(m_vbrMin, CompressionTools::vorbisBitrates(), d.vbrMin, QStringLiteral("Default=None"));
    fillList(m_vbrMax, CompressionTools::vorbisBitrates(), d.vbrMax, QStringLiteral("Default=None"));
    setMp3ControlsVisible(false);
    m_lblCommandLine->hide();
    m_flac->hide();
    for (QWidget *w : std::initializer_list<QWidget *> {
             m_lblVBRmin, m_vbrMin, m_lblVBRmax, m_vbrMax, m_lblVBRquality, m_vbrQuality }) {
        w->setEnabled(true);
        w->show();
    }
}

void Ttoolsfrm::SetupFlacControls()
{
    setMp3ControlsVisible(false);
    m_lblCommandLine->show();
    m_flac->show();
}

void Ttoolsfrm::comboboxModeChange()
{
    if (compressor() != Compressor::Mp3)
        return;
    const bool vbr = m_mode->currentIndex() != static_cast<int>(Mp3Mode::Abr);
    m_lblABR->setEnabled(!vbr);
    m_abr->setEnabled(!vbr);
    for (QWidget *w : std::initializer_list<QWidget *> {
             m_lblVBRmin, m_vbrMin, m_lblVBRmax, m_vbrMax, m_lblVBRquality, m_vbrQuality })
        w->setEnabled(vbr);
}

void Ttoolsfrm::comboboxVBRminExit()
{
    if (m_vbrMax->currentIndex() < m_vbrMin->currentIndex())
        m_vbrMin->setCurrentIndex(m_vbrMax->currentIndex());
}

void Ttoolsfrm::comboboxVBRmaxExit()
{
    if (m_vbrMax->currentIndex() < m_vbrMin->currentIndex())
        m_vbrMax->setCurrentIndex(m_vbrMin->currentIndex());
}

void Ttoolsfrm::btnDefaultsClick()
{
    const EncoderChoices d = CompressionTools::defaultsFor(compressor());
    switch (compressor()) {
    case Compressor::Mp3:
        m_abr->setValue(d.abrBitrate);
        m_vbrMin->setCurrentIndex(m_vbrMin->findText(d.vbrMin));
        m_vbrMax->setCurrentIndex(m_vbrMax->findText(d.vbrMax));
        m_vbrQuality->setCurrentIndex(m_vbrQuality->findText(d.vbrQuality));
        m_mpegQuality->setCurrentIndex(m_mpegQuality->findText(d.mpegQuality));
        m_mode->setCurrentIndex(static_cast<int>(d.mode));
        comboboxModeChange();
        break;
    case Compressor::Vorbis:
        m_vbrMin->setCurrentIndex(m_vbrMin->findText(d.vbrMin));
        m_vbrMax->setCurrentIndex(m_vbrMax->findText(d.vbrMax));
        m_vbrQuality->setCurrentIndex(m_vbrQuality->findText(d.vbrQuality));
        break;
    case Compressor::Flac:
        m_flac->setText(d.flacOptions);
        break;
    }
}

EncoderChoices Ttoolsfrm::choices() const
{
    EncoderChoices c;
    c.compressor = compressor();
    c.mode = m_mode->currentIndex() == static_cast<int>(Mp3Mode::Abr) ? Mp3Mode::Abr : Mp3Mode::Vbr;
    c.abrBitrate = m_abr->value();
    c.vbrMin = m_vbrMin->currentText();
    c.vbrMax = m_vbrMax->currentText();
    c.vbrQuality = m_vbrQuality->currentText();
    c.mpegQuality = m_mpegQuality->currentText();
    c.flacOptions = m_flac->text();
    return c;
}

QString Ttoolsfrm::GetEncoderOptions() const
{
    return CompressionTools::GetEncoderOptions(choices());
}

void Ttoolsfrm::btnGoClick()
{
    const QString chosen = OpenDialog::choose(this, m_openTitle, m_openFilter);
    if (chosen.isEmpty())
        return;
    CompressionJob job(m_tools->currentIndex(), choices(), chosen, Paths::launcherFolder(), m_versionText);
    if (job.resultAlreadyThere()
        && MessageBoxes::confirm(this, job.overwriteQuestion(), { QStringLiteral("OK"), QStringLiteral("Cancel") })
            != 1)
        return;

    // A failed write is told only after the run and the clean-up.
    QString writeError;
    try {
        job.writeFiles();
    } catch (const AppError &e) {
        writeError = e.message();
    }
    SetWindowControlsEnabled(this, false);
    if (!runJob(job))
        MessageBoxes::plain(this, QStringLiteral("Something went wrong!"));
    job.openResultFolder();
    SetWindowControlsEnabled(this, true);
    job.cleanUp();
    if (!writeError.isEmpty())
        MessageBoxes::error(this, writeError);
}

bool Ttoolsfrm::runJob(const CompressionJob &job)
{
    if (!job.filesWritten() || ScriptRunner::terminalAvailable())
        return job.run();
    // No parent: a window of a disabled window would be disabled with it.
    RunOutputWindow output;
    output.setFont(font());
    output.setWindowModality(Qt::ApplicationModal);
    CentreWindow(&output, output.frameGeometry().size(), this);
    output.show();
    const bool started = job.run([&output](const QByteArray &text) { output.append(text); });
    output.runEnded();
    // Waits for Close as the console waits for a key.
    if (started)
        output.exec();
    return started;
}

bool Ttoolsfrm::prepareTools(QWidget *mainWindow)
{
    if (!ToolsCommand::prepare(mainWindow, CompressionFiles::toolsFolder(Paths::launcherFolder()), m_download))
        return false;
    m_toolsChecked = true;
    applyAbrOffer();
    return true;
}

void Ttoolsfrm::showModalOver(QWidget *mainWindow)
{
    m_centreOn = mainWindow;
    exec();
    m_centreOn = nullptr;
}

void Ttoolsfrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous() || !m_centreOn)
        return;
    CentreWindow(this, m_centreOn);
}
