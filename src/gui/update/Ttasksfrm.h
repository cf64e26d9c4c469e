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
    // The scheduler, pointed at the account the task was last applied for.
    TaskScheduler &taskList();

    // Controls, each named (setObjectName) as its member, for the tests.
    QLabel *lblHeader = nullptr;
    QLabel *lblType = nullptr;
    QComboBox *comboboxtype = nullptr;
    QLabel *lblDays = nullptr;
    QListWidget *checklistboxDays = nullptr;
    QLabel *lblStartOn = nullptr;
    QDateEdit *datetimeStartOn = nullptr;
    QLabel *lblStartAt = nullptr;
    QTimeEdit *datetimeStartAt = nullptr;
    QLabel *lblRunAs = nullptr;
    QLineEdit *editRunAs = nullptr;
    QLabel *lblRunAsExplain = nullptr;
    QLabel *lblPassword = nullptr;
    QLineEdit *editPassword = nullptr;
    QLabel *lblPasswordExplain = nullptr;
    QPushButton *btnApply = nullptr;
    QPushButton *btnDelete = nullptr;
};
