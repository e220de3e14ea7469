#pragma once

#include <QAbstractItemModel>
#include <QComboBox>
#include <QStringList>
#include <QTableView>
#include <QtGlobal>

#include "tZeitpunkt.h"

// What widgets and records hold, in forms a test compares at once.

inline QStringList kastenTexte(const QComboBox* kasten)
{
    QStringList texte;
    for (int i = 0; i < kasten->count(); ++i)
        texte << kasten->itemText(i);
    return texte;
}

// The texts of one column, top to bottom.
inline QStringList spalte(const QTableView* tabelle, int nummer)
{
    QStringList texte;
    const QAbstractItemModel* m = tabelle->model();
    for (int zeile = 0; zeile < m->rowCount(); ++zeile)
        texte << m->index(zeile, nummer).data().toString();
    return texte;
}

// Minutes since year 0, enough to order two readings of the clock.
inline qint64 minuten(const tZeitpunkt& z)
{
    return (((qint64(z.jahr) * 13 + z.monat) * 32 + z.tag) * 24 + z.stunde) * 60 + z.minute;
}
