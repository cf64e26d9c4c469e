/*
 * Keeps a label's pixmap in step with a 0 or 1 state, with construction and flipping both going
 * through setState.
 */
#include "widgets/ToggleImage.h"

#include "widgets/Pictures.h"

ToggleImage::ToggleImage(QWidget *parent, int state)
    : QLabel(parent)
{
    setFixedSize(Pictures::toggleSize);
    setState(state);
}

void ToggleImage::setState(int state)
{
    const int next = state == 1 ? 1 : 0;
    // The initial -1 matches neither state, so construction still sets a pixmap.
    if (next == m_state)
        return;
    m_state = next;
    setPixmap(m_state == 1 ? Pictures::tick() : Pictures::cross());
    emit stateChanged(m_state);
}

int ToggleImage::flip()
{
    setState(m_state == 1 ? 0 : 1);
    return m_state;
}
