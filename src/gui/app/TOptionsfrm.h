#pragma once

#include "app/OptionsSettings.h"
#include "app/gui/InterfaceTargets.h"

#include <QDialog>

class ClickLabel;
class FontListBox;
class ImageListBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TMainfrm;
class ToggleImage;

// The options window: the launcher preferences that are not toggles of the
// main window. Created once, last of the windows; creating it applies the
// interface preferences to every window of `targets` (the main window and
// this one join by themselves). The handlers call OptionsSettings for
// everything but showing.
class TOptionsfrm : public QDialog
{
    Q_OBJECT

public:
    TOptionsfrm(TMainfrm &main, const InterfaceTargets &targets);
    ~TOptionsfrm() override;

    const InterfaceTargets &targets() const { return m_targets; }

    // Event handlers, named after their control and event.
    void FormCreate();
    void FormClose();
    void comboboxfontChange();
    void lblFontClick();
    void comboboxgraphicsChange();
    void lblDefaultClick();
    void lblPathClick();
    void lblSavePathClick();
    void lblIniPathClick();
    void btnIniBrowseClick();
    void btnSavePathClick();
    void lblDisableHintsClick();
    void lblBalloonHintClick();
    void lblBalloonHeaderClick();
    void lblSystemTrayClick();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Toggle;
    void createControls();
    void connectControls();
    template <typename F> void guarded(F &&work);
    ClickLabel *addLabel(const QString &caption, int left, int top, const QString &hint);
    QLabel *addHeading(QLabel *heading, int left, int top, const QString &hint);
    // Flips the toggle, stores its state and applies its effect.
    void flip(const Toggle &toggle);
    void applyEffect(const Toggle &toggle);
    void chooseFont(const QString &name);
    void refillFontList();
    // Fits the plain labels and the headings' lines to the font shown.
    void fitLabels();

    TMainfrm &m_main;
    InterfaceTargets m_targets;
    OptionsSettings::RecentFonts m_recentFonts;
    QStringList m_installedFonts;
    QFont m_pathsFont; // the heading "Paths" keeps it
    QString m_storedSavePath; // what the box showed when the savegame path was last stored or read

    QLabel *lblGeneral = nullptr;
    ClickLabel *lblFont = nullptr;
    FontListBox *comboboxfont = nullptr;
    ClickLabel *lblPath = nullptr;
    ClickLabel *lblSavePath = nullptr;
    QLineEdit *editSavePath = nullptr;
    QPushButton *btnSavePath = nullptr;
    ClickLabel *lblIniPath = nullptr;
    QLineEdit *editIniPath = nullptr;
    QPushButton *btnIniBrowse = nullptr;
    ClickLabel *lblDefault = nullptr;
    ImageListBox *comboboxgraphics = nullptr;
    QLabel *lblgraphicsfilter = nullptr;
    struct Heading {
        QLabel *label;
        QFrame *bevel;
    };
    QList<Heading> m_headings;

    struct Toggle {
        ToggleImage *image;
        ClickLabel *label;
        const Preferences::IntValue *preference;
        void (TOptionsfrm::*effect)(int state);
    };
    QList<Toggle> m_toggles;
    const Toggle &toggle(const Preferences::IntValue &preference) const;

    void setBalloonHints(int state);
    void setBalloonHeader(int state);
    void setHintsDisabled(int state);
    void setTrayIcon(int state);
};
