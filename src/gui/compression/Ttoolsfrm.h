#pragma once

#include "compression/CompressionTools.h"
#include "compression/gui/ToolsCommand.h"

#include <QDialog>
#include <QPointer>

class CompressionJob;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The Tools window: the kind of game file, the compressor and its
// settings, and Go, which runs the tool on a chosen file. Created once;
// its choices last for the program's run.
class Ttoolsfrm : public QDialog
{
    Q_OBJECT

public:
    // Takes the main window's font name; versionText ("1.4.0") ends the
    // console's report.
    Ttoolsfrm(const QFont &mainFont, const QString &versionText, QWidget *parent = nullptr);

    // Fetches a download item for the missing encoders.
    void setDownload(ToolsCommand::Download download) { m_download = std::move(download); }
    // The main menu's command: checks the tools before the window is shown
    // over `mainWindow`; false when it is not to be shown.
    bool prepareTools(QWidget *mainWindow);

    void FormCreate(const QFont &mainFont);
    void comboboxToolsChange();
    void comboboxCompressorChange();
    void comboboxModeChange();
    void comboboxVBRminExit();
    void comboboxVBRmaxExit();
    void btnDefaultsClick();
    void btnGoClick();

    void SetupMp3Controls();
    void SetupVorbisControls();
    void SetupFlacControls();
    QString GetEncoderOptions() const;
    // The choices as the controls show them.
    CompressionTools::EncoderChoices choices() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void connectControls();
    CompressionTools::Compressor compressor() const;
    void fillList(QComboBox *list, const QStringList &items, const QString &selected, const QString &hint);
    void setMp3ControlsVisible(bool visible);
    // Offers ABR only where the installed tool passes it on to lame.
    void applyAbrOffer();
    // Runs the job, in a terminal or in a window of its own.
    bool runJob(const CompressionJob &job);

    // Controls, each named (setObjectName) as its member, for the tests.
    QComboBox *comboboxTools = nullptr;
    QGroupBox *groupboxCompressAudio = nullptr;
    QLabel *lblCompressor = nullptr;
    QComboBox *comboboxCompressor = nullptr;
    QLabel *lblMode = nullptr;
    QComboBox *comboboxMode = nullptr;
    QLabel *lblABR = nullptr;
    QSpinBox *spineditABR = nullptr;
    QLabel *lblVBRmin = nullptr;
    QComboBox *comboboxVBRmin = nullptr;
    QLabel *lblVBRmax = nullptr;
    QComboBox *comboboxVBRmax = nullptr;
    QLabel *lblVBRquality = nullptr;
    QComboBox *comboboxVBRquality = nullptr;
    QLabel *lblMPEGquality = nullptr;
    QComboBox *comboboxMPEGquality = nullptr;
    QLabel *lblCommandLine = nullptr;
    QLineEdit *editFLAC = nullptr;
    QPushButton *btnGo = nullptr;
    QPushButton *btnDefaults = nullptr;

    QString m_openTitle;
    QString m_openFilter;
    QString m_versionText;
    ToolsCommand::Download m_download;
    bool m_toolsChecked = false; // the installed tools have been looked at
};
