/*
 * Announces the popup before it opens, so directly connected slots run first.
 */
#include "app/gui/DropDownBox.h"

void DropDownBox::showPopup()
{
    emit aboutToShowPopup();
    QComboBox::showPopup();
}
