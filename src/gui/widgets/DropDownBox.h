#pragma once

#include <QComboBox>

// A drop-down box that says when its list is about to open, so a handler
// can size the list from the items and font of that moment. Its list opens
// directly below the box, or above it when there is no room below, at any
// length.
class DropDownBox : public QComboBox
{
    Q_OBJECT

public:
    explicit DropDownBox(QWidget *parent = nullptr);

    void showPopup() override;

signals:
    void aboutToShowPopup();

protected:
    // Makes the list open against the box; called before every opening.
    virtual void prepareList();
};
