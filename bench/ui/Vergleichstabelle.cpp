/*
 * Builds a standalone QTableWidget inside its own shown frame. fuellen refills it from a result
 * list ended by a record with id 0, creating one new item per cell. The table is painted once
 * through MalMelder after construction and again after each fill.
 */
#include "Vergleichstabelle.h"

#include <QHeaderView>
#include <QTableWidget>
#include <cstring>

#include "MalMelder.h"

namespace {

QString datumText(const tZeitpunkt& z)
{
    // Day and month are zero-padded and the year is not: tag 5 and monat 11 give "05.11." followed
    // by jahr.
    QString text = z.tag > 9 ? QString("%1").arg(z.tag) : QString("0%1").arg(z.tag);
    text = z.monat > 9 ? QString("%1.%2").arg(text).arg(z.monat)
                       : QString("%1.0%2").arg(text).arg(z.monat);
    return QString("%1.%2").arg(text).arg(z.jahr);
}

} // namespace

Vergleichstabelle::Vergleichstabelle(QSize fensterGroesse, QSize tabellenGroesse)
{
    rahmen.resize(fensterGroesse);
    tabelle = new QTableWidget(&rahmen);
    // No layout is used, so the table sits at (10, 30) inside the frame with the size it is given.
    tabelle->setGeometry(QRect(QPoint(10, 30), tabellenGroesse));
    tabelle->setColumnCount(5);
    tabelle->setHorizontalHeaderLabels({"Nr", "Typ", "Titel", "Kategorie", "Datum"});
    const int breiten[] = {50, 100, 250, 100, 100};
    for (int spalte = 0; spalte < 5; ++spalte)
        tabelle->setColumnWidth(spalte, breiten[spalte]);
    tabelle->verticalHeader()->hide();
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelle->setSortingEnabled(false);
    rahmen.show();
    // Painting right after show means the first fill starts from a table that is already painted.
    MalMelder::einmalMalen(tabelle);
}

int Vergleichstabelle::laenge(const ResultatShort* liste)
{
    int n = 0;
    // The list must contain a record with id 0; the scan reads until it finds one.
    while (liste[n].getId() != 0)
        ++n;
    return n;
}

void Vergleichstabelle::fuellen(const ResultatShort* liste, const tKategorie& kategorien)
{
    const int n = laenge(liste);
    // Setting 0 rows first deletes every old item, so the second call makes empty rows for setItem
    // to fill.
    tabelle->setRowCount(0);
    tabelle->setRowCount(n);
    for (int i = 0; i < n; ++i) {
        const ResultatShort& r = liste[i];
        const int typ = r.getTyp();
        const int k = r.getKategorie();
        tabelle->setItem(i, 0, new QTableWidgetItem(QString::number(r.getId())));
        // Any type other than 1 or 2 shows as Unbekannt.
        tabelle->setItem(i, 1,
                         new QTableWidgetItem(typ == 1   ? "Notiz"
                                              : typ == 2 ? "Adresse"
                                                         : "Unbekannt"));
        tabelle->setItem(i, 2, new QTableWidgetItem(QString::fromLatin1(r.getFirst())));
        tabelle->setItem(
            i, 3,
            new QTableWidgetItem(
                k >= 1 && k <= kKategorieAnzahl
                    ? QString::fromLatin1(kategorien.slot[k - 1],
                                          int(strnlen(kategorien.slot[k - 1], kKategorieLaenge)))
                    : QString()));
        tabelle->setItem(i, 4, new QTableWidgetItem(datumText(r.getZeitpunkt())));
    }
    MalMelder::einmalMalen(tabelle);
}
