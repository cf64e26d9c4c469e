#include "app/widgets/DropDownBox.h"

void DropDownBox::showPopup()
{
    emit aboutToShowPopup();
    QComboBox::showPopup();
}
