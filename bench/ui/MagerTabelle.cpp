// The floor for the program start: the least a program of our own needs to
// show the entries of a data file. It reopens the file named by
// "Kolibrax.dat" in the working directory, reads it in chunks, keeps only the
// five texts that the entry table shows (Nr, Typ, Titel, Kategorie, Datum)
// and shows all rows in a QTableView over a minimal model, at the size of
// the main window. No store, no chain, no result list.
#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QString>
#include <QTableView>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kBlock = 600;
constexpr std::size_t kSatz = 912;
constexpr std::size_t kSaetzeJeStueck = 256;
constexpr int kKategorien = 20;
constexpr std::size_t kKategorieLaenge = 30;
constexpr std::size_t kFirst = 8;
constexpr std::size_t kFirstLaenge = 185;

int zahl(const unsigned char* p)
{
    return int(std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
               std::uint32_t(p[3]));
}

// Writes the decimal digits of a number that is not negative, zero-padded to
// at least breite digits; returns the end.
char* ziffern(char* ziel, unsigned wert, int breite)
{
    char umgekehrt[12];
    int n = 0;
    do {
        umgekehrt[n++] = char('0' + wert % 10);
        wert /= 10;
    } while (wert);
    while (n < breite)
        umgekehrt[n++] = '0';
    while (n)
        *ziel++ = umgekehrt[--n];
    return ziel;
}

// The date as the entry table shows it, day and month of two digits.
std::size_t datum(char* ziel, int tag, int monat, int jahr)
{
    char* p = ziffern(ziel, unsigned(tag), 2);
    *p++ = '.';
    p = ziffern(p, unsigned(monat), 2);
    *p++ = '.';
    p = ziffern(p, unsigned(jahr), 1);
    return std::size_t(p - ziel);
}

// All cell texts of all rows in one Latin-1 string; a row's five cells are
// told apart by their start offsets.
class MagerModell : public QAbstractTableModel
{
public:
    std::string texte;
    std::vector<std::uint32_t> anfang{0};

    void zelleAnhaengen(const char* text, std::size_t laenge)
    {
        texte.append(text, laenge);
        anfang.push_back(std::uint32_t(texte.size()));
    }

    int rowCount(const QModelIndex& eltern = QModelIndex()) const override
    {
        return eltern.isValid() ? 0 : int((anfang.size() - 1) / 5);
    }
    int columnCount(const QModelIndex& eltern = QModelIndex()) const override
    {
        return eltern.isValid() ? 0 : 5;
    }
    QVariant data(const QModelIndex& index, int rolle) const override
    {
        if (rolle != Qt::DisplayRole || !index.isValid())
            return QVariant();
        const std::size_t i = std::size_t(index.row()) * 5 + std::size_t(index.column());
        return QString::fromLatin1(texte.data() + anfang[i], qsizetype(anfang[i + 1] - anfang[i]));
    }
    QVariant headerData(int spalte, Qt::Orientation richtung, int rolle) const override
    {
        static const char* const namen[] = {"Nr", "Typ", "Titel", "Kategorie", "Datum"};
        if (rolle != Qt::DisplayRole || richtung != Qt::Horizontal || spalte < 0 || spalte > 4)
            return QAbstractTableModel::headerData(spalte, richtung, rolle);
        return QString::fromLatin1(namen[spalte]);
    }
};

void einlesen(MagerModell& modell)
{
    std::FILE* zeiger = std::fopen("Kolibrax.dat", "rb");
    if (!zeiger)
        return;
    char pfad[499] = {};
    const std::size_t n = std::fread(pfad, 1, sizeof pfad - 1, zeiger);
    std::fclose(zeiger);
    pfad[n] = '\0';

    std::FILE* datei = std::fopen(pfad, "rb");
    if (!datei)
        return;
    // Room for every row's texts at once, so that nothing is copied twice.
    if (std::fseek(datei, 0, SEEK_END) == 0) {
        const long groesse = std::ftell(datei);
        const std::size_t saetze = groesse > 0 ? std::size_t(groesse) / kSatz : 0;
        modell.texte.reserve(saetze * 64);
        modell.anfang.reserve(saetze * 5 + 1);
    }
    std::rewind(datei);
    std::vector<unsigned char> stueck(kSaetzeJeStueck * kSatz);
    char kategorien[kKategorien][kKategorieLaenge] = {};
    if (std::fread(stueck.data(), 1, kBlock, datei) == kBlock)
        std::memcpy(kategorien, stueck.data(), sizeof kategorien);

    for (;;) {
        const std::size_t gelesen = std::fread(stueck.data(), 1, stueck.size(), datei);
        for (std::size_t s = 0; s + kSatz <= gelesen; s += kSatz) {
            const unsigned char* satz = stueck.data() + s;
            const int typ = zahl(satz + 4);
            if (typ != 1 && typ != 2)
                continue;
            // Numbers and dates of a damaged file may be negative; those
            // rows do not matter for the floor, they only must not break it.
            char puffer[40];
            const int id = zahl(satz);
            modell.zelleAnhaengen(puffer, std::size_t(ziffern(puffer, unsigned(id), 1) - puffer));
            modell.zelleAnhaengen(typ == 1 ? "Notiz" : "Adresse", typ == 1 ? 5 : 7);
            const char* first = reinterpret_cast<const char*>(satz + kFirst);
            modell.zelleAnhaengen(first, strnlen(first, kFirstLaenge - 1));
            const int kategorie = zahl(satz + 216);
            if (kategorie >= 1 && kategorie <= kKategorien) {
                const char* name = kategorien[kategorie - 1];
                modell.zelleAnhaengen(name, strnlen(name, kKategorieLaenge - 1));
            } else {
                modell.zelleAnhaengen("", 0);
            }
            modell.zelleAnhaengen(
                puffer, datum(puffer, zahl(satz + 204), zahl(satz + 208), zahl(satz + 212)));
        }
        if (gelesen < stueck.size())
            break;
    }
    std::fclose(datei);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MagerModell modell;
    einlesen(modell);

    QTableView ansicht;
    ansicht.setModel(&modell);
    // The main window's column set-up, so both paint the same cells.
    ansicht.verticalHeader()->hide();
    const int breiten[] = {50, 100, 250, 100, 100};
    for (int i = 0; i < 5; ++i)
        ansicht.horizontalHeader()->resizeSection(i, breiten[i]);
    ansicht.setWindowTitle(QString::fromLatin1("MagerTabelle"));
    ansicht.resize(659, 462);
    ansicht.show();
    return app.exec();
}
