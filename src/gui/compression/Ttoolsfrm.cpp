/*
 * Builds the fixed-size window that collects encoder settings and runs a compression job on a file
 * the user picks. The constructor creates the controls, connects them and calls FormCreate;
 * choosing a compressor then refills, moves or hides one shared set of controls for MP3, Vorbis or
 * FLAC. The controls themselves hold the settings: choices() reads them when Go is pressed, and
 * btnGoClick takes the resulting CompressionJob through writing, running and clean-up. Until
 * prepareTools has succeeded, a change of tool does not look at the installed tools; afterwards
 * each change decides again whether ABR can be picked.
 */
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
#include "widgets/NewControl.h"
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

// Fits the absolute positions in createControls: the group box spans 8 to 256, which leaves 8 on
// the right, and the buttons end at 274 + 25 = 299. Moving a control means checking this size too.
const QSize ClientSize(264, 308);
// Columns and rows inside the group box: a label, its control 16 below.
constexpr int leftColumn = 8;
// The left column ends at 8 + 112 = 120, so 128 leaves a gap of 8; the right one ends at 240, 8
// short of the group box's width of 248.
constexpr int rightColumn = 128;
constexpr int listWidth = 112;
// The quality list has two places. MP3 uses the lower row because the ABR box fills the upper one;
// Vorbis has no ABR box and moves the list up.
constexpr int upperQualityRow = 120;
constexpr int lowerQualityRow = 168;

QLabel *label(QWidget *parent, const char *name, const char *caption, int left, int top)
{
    auto *l = Named(new QLabel(QString::fromLatin1(caption), parent), name);
    l->move(left, top);
    l->adjustSize();
    return l;
}

QComboBox *list(QWidget *parent, const char *name, int left, int top, int width = listWidth)
{
    auto *box = Named(new QComboBox(parent), name);
    box->setEditable(false);
    box->setGeometry(left, top, width, 21);
    return box;
}

// Moves a pair created earlier, keeping the spacing of createControls: for top 120 the control
// lands at 136.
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
    // Comes last because it selects a tool and runs comboboxToolsChange, which needs the controls
    // to exist.
    FormCreate(mainFont);
}

void Ttoolsfrm::createControls()
{
    comboboxTools = list(this, "comboboxTools", 8, 8, 248);
    comboboxTools->addItems(CompressionTools::toolItems());
    comboboxTools->setMaxVisibleItems(10);

    groupboxCompressAudio = NewControl<QGroupBox>(this, "groupboxCompressAudio", { 8, 40, 248, 224 });

    lblCompressor = label(groupboxCompressAudio, "lblCompressor", "Select Compressor", leftColumn, 24);
    comboboxCompressor = list(groupboxCompressAudio, "comboboxCompressor", leftColumn, 40);
    comboboxCompressor->addItems(CompressionTools::compressorItems());
    comboboxCompressor->setToolTip(QStringLiteral("Select a compressor"));

    lblMode = label(groupboxCompressAudio, "lblMode", "Select Mode", leftColumn, 72);
    comboboxMode = list(groupboxCompressAudio, "comboboxMode", leftColumn, 88);
    comboboxMode->addItems(CompressionTools::modeItems());
    comboboxMode->setToolTip(QStringLiteral("Select a compression mode"));

    lblABR = label(groupboxCompressAudio, "lblABR", "ABR Bitrate", leftColumn, 120);
    spineditABR = NewControl<QSpinBox>(groupboxCompressAudio, "spineditABR", { leftColumn, 136, listWidth, 21 });

    lblVBRmin = label(groupboxCompressAudio, "lblVBRmin", "Min VBR Bitrate", rightColumn, 72);
    comboboxVBRmin = list(groupboxCompressAudio, "comboboxVBRmin", rightColumn, 88);
    lblVBRmax = label(groupboxCompressAudio, "lblVBRmax", "Max VBR Bitrate", rightColumn, 120);
    comboboxVBRmax = list(groupboxCompressAudio, "comboboxVBRmax", rightColumn, 136);
    lblVBRquality = label(groupboxCompressAudio, "lblVBRquality", "VBR Quality", leftColumn, lowerQualityRow);
    comboboxVBRquality = list(groupboxCompressAudio, "comboboxVBRquality", leftColumn, lowerQualityRow + 16);
    lblMPEGquality = label(groupboxCompressAudio, "lblMPEGquality", "MPEG Quality", rightColumn, lowerQualityRow);
    comboboxMPEGquality = list(groupboxCompressAudio, "comboboxMPEGquality", rightColumn, lowerQualityRow + 16);

    // In the place of the mode list when it shows.
    lblCommandLine = label(groupboxCompressAudio, "lblCommandLine", "Command Line", leftColumn, 72);
    // The only place besides Defaults that fills this field. SetupFlacControls merely shows it, so
    // options typed by the user survive a change of compressor and back.
    editFLAC = NewControl<QLineEdit>(
        groupboxCompressAudio, "editFLAC", { leftColumn, 88, 232, 21 }, CompressionTools::EncoderChoices().flacOptions);
    lblCommandLine->hide();
    editFLAC->hide();

    btnDefaults = NewControl<QPushButton>(this, "btnDefaults", { 8, 274, 75, 25 }, QStringLiteral("Defaults"));
    btnDefaults->setToolTip(QStringLiteral("Restore the default values"));
    btnGo = NewControl<QPushButton>(this, "btnGo", { 181, 274, 75, 25 }, QStringLiteral("Go"));
    btnGo->setToolTip(QStringLiteral("Start the encoding"));
    // Buttons in a QDialog are auto-default unless told otherwise; without these two calls, Enter
    // in a field could press Go or Defaults.
    btnGo->setAutoDefault(false);
    btnDefaults->setAutoDefault(false);

    m_openTitle = QStringLiteral("Select a monster.sou file");
    m_openFilter = CompressionTools::tool(0).filter;
    // Must follow the creation of every control above, since it fills, shows or hides nearly all
    // of them, the FLAC field included.
    SetupMp3Controls();
}

void Ttoolsfrm::connectControls()
{
    // activated is sent for the user's choice, not for setCurrentIndex. Code that changes a list
    // itself therefore has to call the matching handler, as FormCreate, applyAbrOffer and
    // btnDefaultsClick do.
    connect(comboboxTools, &QComboBox::activated, this, &Ttoolsfrm::comboboxToolsChange);
    connect(comboboxCompressor, &QComboBox::activated, this, &Ttoolsfrm::comboboxCompressorChange);
    for (QComboBox *box : { comboboxMode, comboboxVBRmin, comboboxVBRmax, comboboxMPEGquality, comboboxVBRquality })
        connect(box, &QComboBox::activated, this, &Ttoolsfrm::comboboxModeChange);
    // QComboBox has no signal for losing the focus, so eventFilter watches these two and calls
    // their Exit methods.
    comboboxVBRmin->installEventFilter(this);
    comboboxVBRmax->installEventFilter(this);
    connect(btnDefaults, &QPushButton::clicked, this, &Ttoolsfrm::btnDefaultsClick);
    connect(btnGo, &QPushButton::clicked, this, &Ttoolsfrm::btnGoClick);
}

bool Ttoolsfrm::eventFilter(QObject *watched, QEvent *event)
{
    // Opening its own list is no exit from the box.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        if (watched == comboboxVBRmin)
            comboboxVBRminExit();
        else if (watched == comboboxVBRmax)
            comboboxVBRmaxExit();
    }
    // The event is passed on after the check; swallowing it would keep the box from handling its
    // own loss of focus.
    return QDialog::eventFilter(watched, event);
}

// Changes the family alone, so the pixel size set in the constructor stays. Calling it again also
// puts the tool list back to its first entry.
void Ttoolsfrm::FormCreate(const QFont &mainFont)
{
    QFont f = font();
    f.setFamily(mainFont.family());
    setFont(f);
    comboboxTools->setCurrentIndex(0);
    comboboxToolsChange();
}

void Ttoolsfrm::comboboxToolsChange()
{
    const CompressionTools::ToolInfo &tool = CompressionTools::tool(comboboxTools->currentIndex());
    groupboxCompressAudio->setTitle(tool.groupCaption);
    // Read by the next Go, so the file dialog offers the files of the tool chosen last.
    m_openFilter = tool.filter;
    if (m_toolsChecked)
        applyAbrOffer();
}

// Disables the ABR entry in the mode list when the chosen tool cannot use it, and puts the reason
// in the tooltips. The tools folder is asked on each call, so tools replaced while the program
// runs are noticed.
void Ttoolsfrm::applyAbrOffer()
{
    const InstalledTools::AbrOffer offer = InstalledTools::abrOffer(
        comboboxTools->currentIndex(), CompressionFiles::toolsFolder(Paths::launcherFolder()));
    // An item can be disabled only through the model. QComboBox uses a QStandardItemModel unless
    // given another; if the cast fails, the entry simply stays enabled.
    auto *modes = qobject_cast<QStandardItemModel *>(comboboxMode->model());
    if (QStandardItem *abr = modes ? modes->item(static_cast<int>(Mp3Mode::Abr)) : nullptr) {
        abr->setEnabled(offer.offered);
        abr->setToolTip(offer.hint);
    }
    const QString abrHint = offer.offered ? QStringLiteral("Min=4 Max=310 (Default=256)") : offer.hint;
    spineditABR->setToolTip(abrHint);
    lblABR->setToolTip(offer.offered ? QString() : offer.hint);
    // Disabling an entry does not deselect it. Without this switch to VBR, an ABR choice made for
    // one tool would still be read by choices() for a tool that does not offer it.
    if (!offer.offered && comboboxMode->currentIndex() == static_cast<int>(Mp3Mode::Abr)) {
        comboboxMode->setCurrentIndex(static_cast<int>(Mp3Mode::Vbr));
        comboboxModeChange();
    }
}

// The bound turns -1, which QComboBox gives when nothing is selected, into 0, so the cast stays
// within the three entries.
Compressor Ttoolsfrm::compressor() const
{
    return static_cast<Compressor>(qBound(0, comboboxCompressor->currentIndex(), 2));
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

// Replaces the entries as well as the selection, so a choice made before is lost. A `selected`
// that is not among the items gives index -1: nothing is selected and currentText() is empty.
void Ttoolsfrm::fillList(QComboBox *box, const QStringList &items, const QString &selected, const QString &hint)
{
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(items.indexOf(selected));
    box->setToolTip(hint);
}

// Covers more than MP3's own controls: the VBR and quality lists are shared with Vorbis, which
// hides the whole set and then shows its six again.
void Ttoolsfrm::setMp3ControlsVisible(bool visible)
{
    for (QWidget *w :
        std::initializer_list<QWidget *> { lblMode, comboboxMode, lblABR, spineditABR, lblVBRmin, comboboxVBRmin,
            lblVBRmax, comboboxVBRmax, lblVBRquality, comboboxVBRquality, lblMPEGquality, comboboxMPEGquality })
        w->setVisible(visible);
}

void Ttoolsfrm::SetupMp3Controls()
{
    const EncoderChoices d = CompressionTools::defaultsFor(Compressor::Mp3);
    // The range has to come before the value: a new QSpinBox runs from 0 to 99 and would cut a
    // bitrate of 256 to 99.
    spineditABR->setRange(CompressionTools::abrMinimum, CompressionTools::abrMaximum);
    // Set only while empty, because applyAbrOffer may have put the reason for a missing ABR here,
    // and going back to MP3 must not overwrite it.
    if (spineditABR->toolTip().isEmpty())
        spineditABR->setToolTip(QStringLiteral("Min=4 Max=310 (Default=256)"));
    spineditABR->setValue(d.abrBitrate);
    const QString bitrateHint = QStringLiteral("Min=8 Max=160 (Default=24)");
    fillList(comboboxVBRmin, CompressionTools::mp3Bitrates(), d.vbrMin, bitrateHint);
    fillList(comboboxVBRmax, CompressionTools::mp3Bitrates(), d.vbrMax, bitrateHint);
    fillList(comboboxVBRquality, CompressionTools::qualityItems(9), d.vbrQuality, QStringLiteral("0=Best (Default=4)"));
    lblVBRquality->setText(QStringLiteral("VBR Quality"));
    lblVBRquality->adjustSize();
    // Undoes the move to the upper row made by SetupVorbisControls.
    placeUnder(lblVBRquality, comboboxVBRquality, leftColumn, lowerQualityRow);
    fillList(
        comboboxMPEGquality, CompressionTools::qualityItems(9), d.mpegQuality, QStringLiteral("0=Best (Default=2)"));
    lblCommandLine->hide();
    editFLAC->hide();
    comboboxMode->setCurrentIndex(static_cast<int>(d.mode));
    setMp3ControlsVisible(true);
    // Runs after the mode is set, to bring the enabled states into line with it; Vorbis leaves all
    // the VBR controls enabled.
    comboboxModeChange();
}

// Reuses the MP3 window's VBR lists with Vorbis entries and defaults. The quality scale runs the
// other way here: 10 is best, while for MP3 it is 0.
void Ttoolsfrm::SetupVorbisControls()
{
    const EncoderChoices d = CompressionTools::defaultsFor(Compressor::Vorbis);
    fillList(
        comboboxVBRquality, CompressionTools::qualityItems(10), d.vbrQuality, QStringLiteral("10=Best (Default=3)"));
    lblVBRquality->setText(QStringLiteral("Quality"));
    lblVBRquality->adjustSize();
    placeUnder(lblVBRquality, comboboxVBRquality, leftColumn, upperQualityRow);
    fillList(comboboxVBRmin, CompressionTools::vorbisBitrates(), d.vbrMin, QStringLiteral("Default=None"));
    fillList(comboboxVBRmax, CompressionTools::vorbisBitrates(), d.vbrMax, QStringLiteral("Default=None"));
    setMp3ControlsVisible(false);
    lblCommandLine->hide();
    editFLAC->hide();
    for (QWidget *w : std::initializer_list<QWidget *> {
             lblVBRmin, comboboxVBRmin, lblVBRmax, comboboxVBRmax, lblVBRquality, comboboxVBRquality }) {
        // ABR mode under MP3 disables these controls, and that state outlasts hiding. Without this
        // line, choosing ABR and then Vorbis would show six dead controls.
        w->setEnabled(true);
        w->show();
    }
}

// The command line takes the place of the mode list, so the MP3 set has to be hidden for the two
// not to overlap.
void Ttoolsfrm::SetupFlacControls()
{
    setMp3ControlsVisible(false);
    lblCommandLine->show();
    editFLAC->show();
}

// Enables either the ABR box or the VBR controls, never both. MPEG quality is left alone, as it
// applies to both modes.
void Ttoolsfrm::comboboxModeChange()
{
    // The VBR lists call this under Vorbis too. The hidden mode list may still stand on ABR then,
    // and going on would disable the lists in use.
    if (compressor() != Compressor::Mp3)
        return;
    const bool vbr = comboboxMode->currentIndex() != static_cast<int>(Mp3Mode::Abr);
    lblABR->setEnabled(!vbr);
    spineditABR->setEnabled(!vbr);
    for (QWidget *w : std::initializer_list<QWidget *> {
             lblVBRmin, comboboxVBRmin, lblVBRmax, comboboxVBRmax, lblVBRquality, comboboxVBRquality })
        w->setEnabled(vbr);
}

// The box being left gives way, so the minimum never ends above the maximum. With the minimum at
// entry 5 and the maximum at 3, leaving the minimum sets it to 3, while leaving the maximum raises
// that to 5. Positions are compared, not bitrates, so this relies on the order of the list.
void Ttoolsfrm::comboboxVBRminExit()
{
    if (comboboxVBRmax->currentIndex() < comboboxVBRmin->currentIndex())
        comboboxVBRmin->setCurrentIndex(comboboxVBRmax->currentIndex());
}

void Ttoolsfrm::comboboxVBRmaxExit()
{
    if (comboboxVBRmax->currentIndex() < comboboxVBRmin->currentIndex())
        comboboxVBRmax->setCurrentIndex(comboboxVBRmin->currentIndex());
}

// Resets the settings of the current compressor only; FLAC options, for example, are untouched
// while MP3 is selected. The lists keep their entries, so the defaults are looked up by text.
void Ttoolsfrm::btnDefaultsClick()
{
    const EncoderChoices d = CompressionTools::defaultsFor(compressor());
    switch (compressor()) {
    case Compressor::Mp3:
        spineditABR->setValue(d.abrBitrate);
        comboboxVBRmin->setCurrentIndex(comboboxVBRmin->findText(d.vbrMin));
        comboboxVBRmax->setCurrentIndex(comboboxVBRmax->findText(d.vbrMax));
        comboboxVBRquality->setCurrentIndex(comboboxVBRquality->findText(d.vbrQuality));
        comboboxMPEGquality->setCurrentIndex(comboboxMPEGquality->findText(d.mpegQuality));
        comboboxMode->setCurrentIndex(static_cast<int>(d.mode));
        comboboxModeChange();
        break;
    case Compressor::Vorbis:
        comboboxVBRmin->setCurrentIndex(comboboxVBRmin->findText(d.vbrMin));
        comboboxVBRmax->setCurrentIndex(comboboxVBRmax->findText(d.vbrMax));
        comboboxVBRquality->setCurrentIndex(comboboxVBRquality->findText(d.vbrQuality));
        break;
    case Compressor::Flac:
        editFLAC->setText(d.flacOptions);
        break;
    }
}

// Reads every control, hidden or disabled ones included. Under FLAC the VBR fields still carry
// what the last MP3 or Vorbis setup left, so the `compressor` field has to decide which values
// count.
EncoderChoices Ttoolsfrm::choices() const
{
    EncoderChoices c;
    c.compressor = compressor();
    c.mode = comboboxMode->currentIndex() == static_cast<int>(Mp3Mode::Abr) ? Mp3Mode::Abr : Mp3Mode::Vbr;
    c.abrBitrate = spineditABR->value();
    c.vbrMin = comboboxVBRmin->currentText();
    c.vbrMax = comboboxVBRmax->currentText();
    c.vbrQuality = comboboxVBRquality->currentText();
    c.mpegQuality = comboboxMPEGquality->currentText();
    c.flacOptions = editFLAC->text();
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
    // The settings are copied out of the controls here, before any question is asked or file
    // written.
    CompressionJob job(comboboxTools->currentIndex(), choices(), chosen, Paths::launcherFolder(), m_versionText);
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
    // Keeps the window from starting a second job or changing settings while this one runs; it is
    // undone below, whether or not the run succeeded.
    SetWindowControlsEnabled(this, false);
    if (!runJob(job))
        MessageBoxes::plain(this, QStringLiteral("Something went wrong!"));
    job.openResultFolder();
    SetWindowControlsEnabled(this, true);
    // Comes after the run and the opening of the result folder, and is reached after a failed
    // write or run as well.
    job.cleanUp();
    if (!writeError.isEmpty())
        MessageBoxes::error(this, writeError);
}

// Runs without an output window when a terminal can show the output or when the files were not
// written. The result says whether the job started, not whether the encoding succeeded.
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
    // The callback holds a reference to the local window, so it must not be called after this
    // method returns.
    const bool started = job.run([&output](const QByteArray &text) { output.append(text); });
    // Has to come before exec(), since it is what makes Close usable. If the job did not start,
    // the window goes away at once and btnGoClick reports it.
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
    // Set before the first look at the tools and never cleared, so comboboxToolsChange keeps the
    // ABR entry up to date from here on.
    m_toolsChecked = true;
    applyAbrOffer();
    return true;
}
