#pragma once

#include <QWidget>

// The launcher's main window.
class TMainfrm : public QWidget
{
    Q_OBJECT

public:
    explicit TMainfrm(QWidget *parent = nullptr);
};
