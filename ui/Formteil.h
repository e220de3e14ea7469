#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

// A control of a form with fixed geometry: made as a child of its parent,
// with its object name and its place. Every form of the program builds its
// controls this way; each then adds its own settings.
template <class Steuerelement>
Steuerelement* formteil(QWidget* eltern, const char* name, const QRect& lage)
{
    auto* neu = new Steuerelement(eltern);
    neu->setObjectName(QString::fromLatin1(name));
    neu->setGeometry(lage);
    return neu;
}
