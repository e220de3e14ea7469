/*
 * Checks each call from the window and hands it to the entry chain, the data file reader and
 * writer, or the exporters, while the store keeps the category table itself. The input checks run
 * before the chain is touched. Reading a file builds a new chain and table aside and moves them in
 * only after Datendatei::lesen returns. Creating a file writes it first, then resets to an empty
 * chain and the two default categories.
 */
#include "Schreibblock.h"

#include <cstring>
#include <new>
#include <utility>

#include "Datendatei.h"
#include "Eingabepruefung.h"
#include "Export.h"
#include "Fehlernummern.h"
#include "Grenzen.h"
#include "Kette.h"
#include "Textfeld.h"

namespace {
void standardKategorien(tKategorie& k)
{
    // All 600 bytes are zeroed first, so every byte after a name's NUL is zero, as the table
    // requires.
    std::memset(&k, 0, sizeof k);
    std::strcpy(k.slot[0], "privat");
    // The literal is split so the hex escape ends here; otherwise the following letter would be
    // read as another hex digit.
    std::strcpy(k.slot[1], "gesch\xe4"
                           "ftlich");
}

std::unique_ptr<Kette> neueKette()
{
    // The caller sees kSpeicher instead of std::bad_alloc.
    try {
        return std::make_unique<Kette>();
    } catch (const std::bad_alloc&) {
        throw Fehler::kSpeicher;
    }
}
} // namespace

Schreibblock::Schreibblock() : kette(std::make_unique<Kette>())
{
    standardKategorien(kategorien);
}

Schreibblock::~Schreibblock() = default;

std::unique_ptr<ResultatShort[]> Schreibblock::eintraegeAusgeben(int kategorie, int typ)
{
    Eingabepruefung::filter(kategorie, typ);
    return kette->ausgeben(kategorie, typ);
}

std::unique_ptr<ResultatShort[]> Schreibblock::eintraegeSuchen(const char* text, int kategorie,
                                                               int typ)
{
    Eingabepruefung::filter(kategorie, typ);
    // A null search text is refused here and never reaches the chain.
    if (text == nullptr)
        throw Fehler::kSuchtext;
    return kette->ausgeben(text, kategorie, typ);
}

std::unique_ptr<ResultatBig> Schreibblock::eintragAusgeben(int id)
{
    // 0 is refused because id 0 marks the end of a result list.
    if (id < 1 || Grenzen::ueber(id, Grenzen::kMaxId))
        throw Fehler::kId;
    return kette->eintragAusgeben(id);
}

void Schreibblock::eintragEinfuegen(const char* titel, const char* text, int kategorie)
{
    Eingabepruefung::notiz(titel, text, kategorie);
    // tZeitpunkt(1) stamps the new entry with the current local time; the 1 is not read.
    kette->einfuegen(titel, text, kategorie, tZeitpunkt(1));
}

void Schreibblock::eintragEinfuegen(const char* name, const char* strasse, const char* plz,
                                    const char* ort, int kategorie)
{
    Eingabepruefung::adresse(name, strasse, plz, ort, kategorie);
    kette->einfuegen(name, strasse, plz, ort, kategorie, tZeitpunkt(1));
}

void Schreibblock::eintragAendern(int id, const char* titel, const char* text, int kategorie)
{
    if (Grenzen::ueber(id, Grenzen::kMaxId))
        throw Fehler::kId;
    Eingabepruefung::notiz(titel, text, kategorie);
    kette->aendern(id, titel, text, kategorie);
}

void Schreibblock::eintragAendern(int id, const char* name, const char* strasse, const char* plz,
                                  const char* ort, int kategorie)
{
    if (Grenzen::ueber(id, Grenzen::kMaxId))
        throw Fehler::kId;
    Eingabepruefung::adresse(name, strasse, plz, ort, kategorie);
    kette->aendern(id, name, strasse, plz, ort, kategorie);
}

void Schreibblock::eintragLoeschen(int id)
{
    if (Grenzen::ueber(id, Grenzen::kMaxId))
        throw Fehler::kId;
    kette->loeschen(id);
}

tKategorie* Schreibblock::getKategorie()
{
    return &kategorien;
}

char* Schreibblock::getKategorie(int index)
{
    // 19 is the last index of the 20 slots.
    if (Grenzen::ueber(index, kKategorieAnzahl - 1))
        throw Fehler::kKategorie;
    return kategorien.slot[index];
}

void Schreibblock::modifyKategorie(const char* name, int index)
{
    // A bad index throws before any slot is touched; a name longer than 29 bytes is then refused
    // by the copy with the same number.
    if (Grenzen::ueber(index, kKategorieAnzahl - 1))
        throw Fehler::kKategorie;
    // name may be the slot's own storage; the copy allows that.
    Textfeld::setzen(kategorien.slot[index], kKategorieLaenge, name, Fehler::kKategorie);
}

void Schreibblock::dateiAnlegen(const char* dateiname)
{
    if (dateiname == nullptr)
        throw Fehler::kDateiname;
    // The file is created before the store is reset, so a failed create leaves the chain and table
    // as they were.
    Datendatei::anlegen(dateiname);
    // The empty chain is made before the old one is dropped, so a failed allocation leaves the
    // store unchanged.
    auto leer = neueKette();
    kette = std::move(leer);
    standardKategorien(kategorien);
}

void Schreibblock::dateiEinlesen(const char* dateiname)
{
    if (dateiname == nullptr)
        throw Fehler::kDateiname;
    // Built aside and put in place only when the whole file was good.
    tKategorie neu;
    auto neuKette = neueKette();
    Datendatei::lesen(dateiname, neu, *neuKette);
    // Neither memcpy nor the unique_ptr move can throw, so once lesen has returned, the new
    // content is put in place whole.
    std::memcpy(&kategorien, &neu, sizeof kategorien);
    // The old chain is freed here, after the new one has taken its place.
    kette = std::move(neuKette);
}

void Schreibblock::dateiSpeichern(const char* dateiname)
{
    if (dateiname == nullptr)
        throw Fehler::kDateiname;
    Datendatei::schreiben(dateiname, kategorien, *kette);
}

void Schreibblock::tauschen(Schreibblock& anderer) noexcept
{
    // Both are swaps of a pointer and of a char array, which cannot throw.
    std::swap(kette, anderer.kette);
    std::swap(kategorien, anderer.kategorien);
}

void Schreibblock::exportToCsv(const char* dateiname)
{
    if (dateiname == nullptr)
        throw Fehler::kDateiname;
    // The exporter gets the same table and chain that a save would write.
    Export::csv(dateiname, kategorien, *kette);
}

void Schreibblock::exportToXml(const char* dateiname)
{
    if (dateiname == nullptr)
        throw Fehler::kDateiname;
    Export::xml(dateiname, kategorien, *kette);
}
