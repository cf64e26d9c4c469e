#include "app/gui/TMainfrm.h"

TMainfrm::TMainfrm(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("ScummVM Ravolt 1.4.0"));
    setFixedSize(685, 246);
}
