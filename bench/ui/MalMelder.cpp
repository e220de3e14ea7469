/*
 * Paints an item view's viewport once: pending events run first, and a repaint is forced only when
 * no paint passed the filter.
 */
#include "MalMelder.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>

bool MalMelder::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::Paint)
        gemalt = true;
    // The filter only observes, so every event still reaches the viewport.
    return QObject::eventFilter(objekt, ereignis);
}

void MalMelder::einmalMalen(QAbstractItemView* ansicht)
{
    MalMelder melder;
    ansicht->viewport()->installEventFilter(&melder);
    QCoreApplication::processEvents();
    if (!melder.gemalt)
        ansicht->viewport()->repaint();
    ansicht->viewport()->removeEventFilter(&melder);
}
