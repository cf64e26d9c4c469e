#pragma once

#include <QDialog>
#include <QPointer>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimeEdit;
class TaskScheduler;

// The schedule window: creates, changes or deletes the launcher's update
// task in the system's scheduler. Created once; the controls keep their
// contents between showings.
class Ttasksfrm : public QDialog
{
    Q_OBJECT

public:
    explicit Ttasksfrm(QWidget *parent = nullptr);

    // Shows the window modally, centred on `centreOn` (the screen when
    // null); returns when it is closed.
    void showCentred(QWidget *centreOn);

    void FormCreate();
    void FormShow();
    int FindUpdateTask();
    void ShowUpdateTask(int index);
    void comboboxtypeChange();
    void checklistboxDaysClick();
    int DaysOfWeekMask() const;
    void btnApplyClick();
    void btnDeleteClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void connectControls();
    QList<bool> checkedDays() const;
    bool anyDayChecked() const;
    template <typename F> void guarded(F &&work);
    // The scheduler, pointed at the account the task was last applied for.
    TaskScheduler &taskList();

    QLabel *m_lblHeader = nullptr;
    QLabel *m_lblType = nullptr;
    QComboBox *m_comboboxtype = nullptr;
    QLabel *m_lblDays = nullptr;
    QListWidget *m_checklistboxDays = nullptr;
    QLabel *m_lblStartOn = nullptr;
    QDateEdit *m_datetimeStartOn = nullptr;
    QLabel *m_lblStartAt = nullptr;
    QTimeEdit *m_datetimeStartAt = nullptr;
    QLabel *m_lblRunAs = nullptr;
    QLineEdit *m_editRunAs = nullptr;
    QLabel *m_lblRunAsExplain = nullptr;
    QLabel *m_lblPassword = nullptr;
    QLineEdit *m_editPassword = nullptr;
    QLabel *m_lblPasswordExplain = nullptr;
    QPushButton *m_btnApply = nullptr;
    QPushButton *m_btnDelete = nullptr;

    QPointer<QWidget> m_centreOn;
};
