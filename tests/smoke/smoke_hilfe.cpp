// Helper of the smoke run.
//   smoke_hilfe datei PFAD          writes a data file with the smoke entries
//                                   through the store and prints their count
//   smoke_hilfe bild FENSTER N PNG  grabs the X window FENSTER (decimal id),
//                                   saves it as PNG and succeeds when its
//                                   table shows at least N filled rows
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "Schreibblock.h"

namespace {

int dateiSchreiben(const char* pfad)
{
    // Titles long enough to reach into the "Titel" column's right half, and
    // only named categories, so that every cell of a row holds text.
    struct Notiz
    {
        const char* titel;
        const char* text;
        int kategorie;
    };
    const Notiz notizen[] = {
        {"Einkaufsliste f\xfcr den Wochenmarkt am Samstag", "Brot, Milch, K\xe4se, \xc4pfel", 1},
        {"Zahnarzttermin Dienstag um halb zehn", "Karte mitnehmen", 1},
        {"Rechnung der Stadtwerke bezahlen bis Monatsende", "Kundennummer 4711", 2},
        {"Geburtstagsgeschenk f\xfcr Oma besorgen",
         "Sie mag Rosen und B\xfc"
         "cher",
         1},
    };
    try {
        Schreibblock block;
        for (const Notiz& n : notizen)
            block.eintragEinfuegen(n.titel, n.text, n.kategorie);
        block.eintragEinfuegen("Schmidt, Hannelore und Bernhard", "Lindenallee 12", "20095",
                               "Hamburg", 1);
        block.eintragEinfuegen("M\xfcller Sanit\xe4rtechnik GmbH und Co. KG",
                               "Hauptstra\xdf"
                               "e 1",
                               "80331", "M\xfcnchen", 2);
        block.dateiSpeichern(pfad);
    } catch (int fehler) {
        std::fprintf(stderr, "the store reported error %d\n", fehler);
        return 1;
    }
    std::printf("%d\n", int(std::size(notizen)) + 2);
    return 0;
}

// A band is a run of pixel rows holding dark (text) pixels. The header and
// each row of the smoke entries put text into all five columns; the menu bar
// and the controls above the table reach fewer of them.
int bildPruefen(unsigned long fenster, int zeilen, const char* pngPfad)
{
    QScreen* bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm) {
        std::fprintf(stderr, "no screen\n");
        return 1;
    }
    const QImage bild = bildschirm->grabWindow(WId(fenster)).toImage();
    if (bild.isNull()) {
        std::fprintf(stderr, "could not grab window %lu\n", fenster);
        return 1;
    }
    bild.save(QString::fromLocal8Bit(pngPfad));

    // Column bounds from the table's left edge at x 10 and its widths.
    const int grenzen[] = {10, 60, 160, 410, 510, 610};
    const int rechts = std::min(bild.width(), grenzen[5]);
    auto dunkel = [&](int x, int y) { return qGray(bild.pixel(x, y)) < 120; };

    int volleBaender = 0;
    int baender = 0;
    int y = 0;
    while (y < bild.height()) {
        bool hatText = false;
        for (int x = grenzen[0]; x < rechts && !hatText; ++x)
            hatText = dunkel(x, y);
        if (!hatText) {
            ++y;
            continue;
        }
        const int anfang = y;
        bool spalteGefuellt[5] = {};
        while (y < bild.height()) {
            bool zeileHatText = false;
            for (int s = 0; s < 5; ++s)
                for (int x = grenzen[s]; x < std::min(grenzen[s + 1], rechts); ++x)
                    if (dunkel(x, y)) {
                        spalteGefuellt[s] = true;
                        zeileHatText = true;
                    }
            if (!zeileHatText)
                break;
            ++y;
        }
        const int gefuellt = int(std::count(spalteGefuellt, spalteGefuellt + 5, true));
        ++baender;
        if (gefuellt == 5)
            ++volleBaender;
        std::printf("band y %d-%d, columns with text %d\n", anfang, y - 1, gefuellt);
    }
    // The header and the rows.
    const int noetig = zeilen + 1;
    std::printf("window %dx%d: %d bands, %d across the columns, %d needed\n", bild.width(),
                bild.height(), baender, volleBaender, noetig);
    return volleBaender >= noetig ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "datei") == 0)
        return dateiSchreiben(argv[2]);
    if (argc == 5 && std::strcmp(argv[1], "bild") == 0) {
        QGuiApplication app(argc, argv);
        return bildPruefen(std::strtoul(argv[2], nullptr, 10), std::atoi(argv[3]), argv[4]);
    }
    std::fprintf(stderr, "usage: smoke_hilfe datei PFAD | bild FENSTER ZEILEN PNG\n");
    return 2;
}
