/*
 * Serves the main window's list of entries to Qt views as a flat table. neuAufbauen takes over an
 * array of ResultatShort that ends with an element whose id is 0, copies the category names and
 * resets the model. text turns a row and a column from 0 to 4 into the string shown. rowCount,
 * data, headerData and flags answer the view from that state alone.
 */
#include "EintragTabelle.h"

#include <cstring>

#include "Fehlernummern.h"

namespace {

// A fixed-size store text up to its NUL, never beyond its field.
QString feldText(const char* feld, std::size_t groesse)
{
    // The scan stops at the field's size: a 5-byte field holding "abc", a NUL and one more byte
    // gives 3 characters, and one with no NUL gives all 5.
    const void* ende = std::memchr(feld, '\0', groesse);
    const std::size_t laenge =
        ende ? static_cast<std::size_t>(static_cast<const char*>(ende) - feld) : groesse;
    return QString::fromLatin1(feld, static_cast<qsizetype>(laenge));
}

// Day and month get a leading zero below 10, while the year is appended unpadded: day 3 and month
// 11 become "03.11." before the year.
QString datumText(const tZeitpunkt& zeitpunkt)
{
    QString datum = zeitpunkt.tag > 9 ? QString::fromLatin1("%1").arg(zeitpunkt.tag)
                                      : QString::fromLatin1("0%1").arg(zeitpunkt.tag);
    datum = zeitpunkt.monat > 9 ? QString::fromLatin1("%1.%2").arg(datum).arg(zeitpunkt.monat)
                                : QString::fromLatin1("%1.0%2").arg(datum).arg(zeitpunkt.monat);
    return QString::fromLatin1("%1.%2").arg(datum).arg(zeitpunkt.jahr);
}

} // namespace

EintragTabelle::EintragTabelle(QObject* parent) : QAbstractTableModel(parent) {}

EintragTabelle::~EintragTabelle() = default;

// The array must end with an element of id 0; rows are counted up to it, so that element is never
// shown. A null array gives an empty table.
void EintragTabelle::neuAufbauen(std::unique_ptr<ResultatShort[]> liste,
                                 const tKategorie* kategorien)
{
    // The reset starts before the old array is freed by the move, so views let go of its rows
    // first.
    beginResetModel();
    zeilen = std::move(liste);
    zeilenAnzahl = 0;
    if (zeilen) {
        while (zeilen[zeilenAnzahl].getId() != 0)
            ++zeilenAnzahl;
    }
    // Without a table every name is empty, and column 3 stays blank for all rows.
    for (int i = 0; i < kKategorieAnzahl; ++i)
        kategorieNamen[i] =
            kategorien ? feldText(kategorien->slot[i], kKategorieLaenge) : QString();
    endResetModel();
}

QString EintragTabelle::text(int zeile, int spalte) const
{
    // Guards text against rows that the view no longer has.
    if (zeile < 0 || zeile >= zeilenAnzahl)
        return QString();
    const ResultatShort& eintrag = zeilen[zeile];
    switch (spalte) {
    case 0:
        return QString::number(eintrag.getId());
    case 1:
        if (eintrag.getTyp() == Typ::kNotiz)
            return QString::fromLatin1("Notiz");
        if (eintrag.getTyp() == Typ::kAdresse)
            return QString::fromLatin1("Adresse");
        return QString::fromLatin1("Unbekannt");
    case 2:
        // The entry's first text, bounded by its fixed field size.
        return feldText(eintrag.getFirst(), ResultatShort::kFirstGroesse);
    case 3: {
        // Category k names slot k-1; 0 and anything out of range name none.
        const int kategorie = eintrag.getKategorie();
        if (kategorie >= 1 && kategorie <= kKategorieAnzahl)
            return kategorieNamen[kategorie - 1];
        return QString();
    }
    case 4:
        return datumText(eintrag.getZeitpunkt());
    default:
        return QString();
    }
}

int EintragTabelle::rowCount(const QModelIndex& parent) const
{
    // Only the invisible root has children, which makes the model a flat table.
    return parent.isValid() ? 0 : zeilenAnzahl;
}

int EintragTabelle::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kSpaltenAnzahl;
}

QVariant EintragTabelle::data(const QModelIndex& index, int role) const
{
    // Every other role, such as alignment or tooltip, is left empty for the view's defaults.
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    return text(index.row(), index.column());
}

QVariant EintragTabelle::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles fall back to the base class, which numbers the rows.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case 0:
        return QString::fromLatin1("Nr");
    case 1:
        return QString::fromLatin1("Typ");
    case 2:
        return QString::fromLatin1("Titel");
    case 3:
        return QString::fromLatin1("Kategorie");
    case 4:
        return QString::fromLatin1("Datum");
    default:
        return QVariant();
    }
}

Qt::ItemFlags EintragTabelle::flags(const QModelIndex& index) const
{
    // Selectable rows, never edited in place.
    return index.isValid() ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable) : Qt::NoItemFlags;
}
