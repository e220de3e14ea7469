/*
 * Builds the benchmark notebook from a seeded 64-bit generator. naechste advances and mixes the
 * state, zwischen maps it onto an inclusive range, wortText strings random words to a drawn
 * length, and datendateiSchreiben feeds categories and entries through a Schreibblock into the
 * file. The word lists are UTF-8 in the source and are converted to Latin-1 before they are
 * stored.
 */
#include "Beispieldaten.h"

#include <QFile>
#include <iterator>

#include "Schreibblock.h"

namespace {

constexpr std::uint64_t kSaat = 0x4b6f6c6962726178ULL;

const char* const kWoerter[] = {
    "Haus", "Garten", "Sommer", "Winter", "Frühling", "Herbst", "Straße", "Brücke", "Fluss",
    "Wald", "Wiese", "Berg", "Stadt", "Dorf", "Kirche", "Schule", "Bahnhof", "Zug", "Fahrrad",
    "Auto", "Termin", "Besprechung", "Rechnung", "Steuer", "Versicherung", "Arzt", "Apotheke",
    "Einkauf", "Brot", "Milch", "Käse", "Butter", "Äpfel", "Birnen", "Kartoffeln", "Gemüse",
    "Kuchen", "Geburtstag", "Geschenk", "Urlaub", "Reise", "Koffer", "Flughafen", "Hotel",
    "Zimmer", "Schlüssel", "Tür", "Fenster", "Küche", "Wohnzimmer", "Keller", "Dachboden",
    "Werkstatt", "Hammer", "Nagel", "Schraube", "Farbe", "Pinsel", "Tapete", "Lampe",
    "Glühbirne", "Telefon", "Brief", "Paket", "Post", "Nachbar", "Freund", "Familie",
    "Mutter", "Vater", "Schwester", "Bruder", "Oma", "Opa", "Kinder", "Hund", "Katze",
    "Futter", "Tierarzt", "Verein", "Training", "Spiel", "Mannschaft", "Konzert", "Theater",
    "Kino", "Buch", "Zeitung", "Bibliothek", "Rezept", "Suppe", "Braten", "Soße", "Nudeln",
    "Reis", "Salat", "Gewürze", "Wochenmarkt", "Montag", "Dienstag", "Mittwoch", "Donnerstag",
    "Freitag", "Samstag", "Sonntag", "morgens", "mittags", "abends", "heute", "morgen",
    "übermorgen", "nächste", "Woche", "Monat", "Jahr", "wichtig", "dringend", "später",
    "erledigen", "anrufen", "schreiben", "bezahlen", "abholen", "bringen", "kaufen", "reparieren",
    "putzen", "waschen", "kochen", "backen", "pflanzen", "gießen", "mähen", "streichen",
    "für", "mit", "ohne", "über", "unter", "neben", "zwischen", "und", "oder", "aber",
    "noch", "schon", "nicht", "bitte", "danke", "groß", "klein", "alt", "neu", "schön",
    "Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker",
    "Schulz", "Hoffmann", "Schäfer", "Koch", "Bauer", "Richter", "Klein", "Wolf",
};
const char* const kOrte[] = {"Hamburg", "München", "Köln", "Frankfurt", "Düsseldorf", "Bremen",
    "Nürnberg", "Lübeck", "Göttingen", "Würzburg", "Osnabrück", "Saarbrücken"};
const char* const kKategorien[] = {"Familie", "Verein", "Reisen", "Rezepte"};

// Lengths are counted after this conversion, so "Straße" takes six bytes, not seven.
QByteArray latin1(const char* utf8) { return QString::fromUtf8(utf8).toLatin1(); }

} // namespace

std::uint64_t Beispieldaten::naechste()
{
    // Adds a fixed increment to the state, then mixes the sum with shifts and multiplications, so
    // neighbouring states give unrelated outputs.
    std::uint64_t z = (zustand += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int Beispieldaten::zwischen(int von, int bis)
{
    // The range size is bis - von + 1, so both ends can come out: zwischen(1, 6) takes the
    // remainder modulo 6 and adds 1.
    return von + int(naechste() % std::uint64_t(bis - von + 1));
}

QByteArray Beispieldaten::wortText(int von, int bis)
{
    // The length is drawn before any word, so every call takes a fixed first draw and then one
    // draw per word.
    const int laenge = zwischen(von, bis);
    QByteArray text;
    while (text.size() < laenge) {
        if (!text.isEmpty())
            text += ' ';
        text += latin1(kWoerter[zwischen(0, int(std::size(kWoerter)) - 1)]);
    }
    // Words are appended until the text reaches the length, then it is cut. With a length of 12,
    // "Haus" and " Garten" give 11, " Zug" gives 15, and the cut leaves "Haus Garten ".
    text.truncate(laenge);
    return text;
}

void Beispieldaten::datendateiSchreiben(const QString& pfad)
{
    Schreibblock block;
    for (int i = 0; i < int(std::size(kKategorien)); ++i)
        block.modifyKategorie(latin1(kKategorien[i]).constData(), i + 2);
    Beispieldaten zufall(kSaat);
    for (int i = 0; i < kAnzahl; ++i) {
        const int kategorie = zufall.zwischen(1, 6);
        // Even indices make notes and odd ones addresses, so 32000 entries split into 16000 of
        // each.
        if (i % 2 == 0) {
            block.eintragEinfuegen(zufall.wortText(10, 50).constData(),
                                   zufall.wortText(50, 400).constData(), kategorie);
        } else {
            const QByteArray plz = QByteArray::number(zufall.zwischen(10000, 99999));
            const QByteArray ort = latin1(kOrte[zufall.zwischen(0, int(std::size(kOrte)) - 1)]);
            block.eintragEinfuegen(zufall.wortText(10, 50).constData(),
                                   zufall.wortText(50, 184).constData(), plz.constData(),
                                   ort.constData(), kategorie);
        }
    }
    block.dateiSpeichern(QFile::encodeName(pfad).constData());
}
