#pragma once

#include <QSize>
#include <QWidget>

#include "ResultatShort.h"
#include "tKategorie.h"

class QTableWidget;

// The side-by-side: a plain item table with the main window's five columns,
// filled item by item, in a shown top-level widget of its own.
class Vergleichstabelle
{
public:
    // fensterGroesse is the top-level widget's size, tabellenGroesse the table's.
    Vergleichstabelle(QSize fensterGroesse, QSize tabellenGroesse);

    // Throws the old rows away, makes one item per cell of the list (ended by
    // the record whose id is 0) and paints the table once.
    void fuellen(const ResultatShort* liste, const tKategorie& kategorien);

    // The number of records before the list's end record.
    static int laenge(const ResultatShort* liste);

private:
    QWidget rahmen;
    QTableWidget* tabelle;
};
