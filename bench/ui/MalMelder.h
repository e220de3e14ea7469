#pragma once

#include <QObject>

class QAbstractItemView;
class QEvent;

// Notes a paint event of the widget it watches; the paint is done when the
// event loop call that delivered the event returns.
class MalMelder : public QObject
{
public:
    bool gemalt = false;

    // Delivers what is pending, which paints every widget that was marked
    // dirty once, the view among them; the viewport is painted by hand only
    // when nothing had marked it, so it is painted exactly once either way.
    static void einmalMalen(QAbstractItemView* ansicht);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};
