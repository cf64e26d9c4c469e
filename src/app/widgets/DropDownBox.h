#pragma once

#include <QComboBox>

// A drop-down box that says when its list is about to open, so a handler
// can size the list from the items and font of that moment.
class DropDownBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override;

signals:
    void aboutToShowPopup();
};
