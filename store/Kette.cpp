/*
 * Keeps the entries in a circular doubly linked chain whose anchor holds an empty note with number
 * 0. An empty chain is the anchor linked to itself, and the anchor's predecessor is the last
 * entry. Inserting checks the arguments with Eingabepruefung, allocates link and entry, fills them
 * and hands the link to einhaengen, which numbers it one above the last. Lookups walk from the
 * anchor and rely on numbers rising along the chain. Result lists are arrays that end in an
 * element with number, category and type 0.
 */
#include "Kette.h"

#include <cstring>
#include <new>
#include <vector>

#include "Adresse.h"
#include "Eingabepruefung.h"
#include "Eintragsvorrat.h"
#include "Fehlernummern.h"
#include "Grenzen.h"
#include "Notiz.h"
#include "Textfeld.h"

namespace {
// A result list of n elements plus the end element, every byte zero.
template <typename T>
std::unique_ptr<T[]> neueListe(std::size_t n)
{
    try {
        // One element more than asked for, for the end element; bad_alloc becomes the
        // out-of-memory number 201.
        return std::unique_ptr<T[]>(new T[n + 1]);
    } catch (const std::bad_alloc&) {
        throw Fehler::kSpeicher;
    }
}

template <typename T>
void endeSetzen(T& r)
{
    // Number, category and type 0 mark the end element of a result list.
    r.setId(0);
    r.setKategorie(0);
    r.setTyp(0);
}

bool passt(const Eintrag& e, int kategorie, int typ)
{
    // 0 in either filter matches every value: passt(e, 0, 2) keeps every address, whatever its
    // category.
    return (kategorie == 0 || kategorie == e.getKategorie()) && (typ == 0 || typ == e.getTyp());
}

// The texts fit their record fields, and the element holds zeros.
void textRein(char* ziel, const char* text)
{
    std::memcpy(ziel, text, std::strlen(text) + 1);
}
} // namespace

Kette::Kette()
{
    // The anchor's entry, numbered 0, gives einhaengen a number to count from, so the first entry
    // gets 1.
    auto glied = std::make_unique<Kettenglied>();
    auto leer = std::make_unique<Notiz>();
    leer->setTyp(0);
    leer->setId(0);
    glied->eintrag = std::move(leer);
    anker = glied.release();
    anker->vorgaenger = anker;
    anker->nachfolger = anker;
}

Kette::~Kette()
{
    // The anchor is deleted last, because the walk ends when it reaches it.
    Kettenglied* g = anker->nachfolger;
    while (g != anker) {
        Kettenglied* weiter = g->nachfolger;
        delete g;
        g = weiter;
    }
    delete anker;
}

void Kette::einfuegen(const char* titel, const char* text, int kategorie, tZeitpunkt zeitpunkt)
{
    // Checked once; the texts are then copied by the lengths found.
    const Eingabepruefung::Laengen len = Eingabepruefung::notiz(titel, text, kategorie);
    std::unique_ptr<Kettenglied> glied;
    std::unique_ptr<Notiz> notiz;
    try {
        glied = std::make_unique<Kettenglied>();
        notiz = std::make_unique<Notiz>();
    } catch (const std::bad_alloc&) {
        throw Fehler::kSpeicher;
    }
    notiz->setKategorie(kategorie);
    notiz->setZeitpunkt(zeitpunkt);
    // frisch reports whether the note lies on block memory, which is still zero; texteUebernehmen
    // then writes only the texts into the zeroed fields.
    notiz->texteUebernehmen(titel, len.a, text, len.b, Eintragsvorrat::frisch(notiz.get()));
    glied->eintrag = std::move(notiz);
    // The link passes to the chain only inside anhaengen; a throw before that frees link and entry
    // through their unique_ptrs.
    anhaengen(std::move(glied));
}

void Kette::einfuegen(const char* name, const char* strasse, const char* plz, const char* ort,
                      int kategorie, tZeitpunkt zeitpunkt)
{
    const Eingabepruefung::Laengen len =
        Eingabepruefung::adresse(name, strasse, plz, ort, kategorie);
    std::unique_ptr<Kettenglied> glied;
    std::unique_ptr<Adresse> adresse;
    try {
        glied = std::make_unique<Kettenglied>();
        adresse = std::make_unique<Adresse>();
    } catch (const std::bad_alloc&) {
        throw Fehler::kSpeicher;
    }
    adresse->setKategorie(kategorie);
    adresse->setZeitpunkt(zeitpunkt);
    adresse->texteUebernehmen(name, len.a, strasse, len.b, plz, len.c, ort, len.d,
                              Eintragsvorrat::frisch(adresse.get()));
    glied->eintrag = std::move(adresse);
    anhaengen(std::move(glied));
}

void Kette::anhaengen(std::unique_ptr<Kettenglied> glied)
{
    // release follows einhaengen, so if einhaengen throws, the unique_ptr still owns the link and
    // deletes it.
    einhaengen(glied.get());
    glied.release();
}

void Kette::einhaengen(Kettenglied* glied)
{
    if (glied == nullptr || !glied->eintrag)
        throw Fehler::kIntern;
    Kettenglied* letztes = anker->vorgaenger;
    // Example: with entries 1, 2 and 5 left after deletions, the new entry gets 6. setId throws
    // 304 past 32000 before any pointer changes.
    glied->eintrag->setId(letztes->eintrag->getId() + 1);
    glied->vorgaenger = letztes;
    glied->nachfolger = anker;
    letztes->nachfolger = glied;
    anker->vorgaenger = glied;
}

Eintrag* Kette::finden(int id) const
{
    // Numbers rise along the chain, so the walk can stop once it has passed id.
    for (Kettenglied* g = anker->nachfolger; g != anker; g = g->nachfolger) {
        // Example: with numbers 1, 3 and 4, finden(2) stops at 3 and throws 304.
        const int nummer = g->eintrag->getId();
        if (nummer == id)
            return g->eintrag.get();
        if (nummer > id)
            break;
    }
    throw Fehler::kId;
}

void Kette::aendern(int id, const char* titel, const char* text, int kategorie)
{
    // Checked before finden, so bad arguments throw their own number even for an unknown id.
    Eingabepruefung::notiz(titel, text, kategorie);
    finden(id)->setAllAttribute(kategorie, titel, text, "", "");
}

void Kette::aendern(int id, const char* name, const char* strasse, const char* plz, const char* ort,
                    int kategorie)
{
    Eingabepruefung::adresse(name, strasse, plz, ort, kategorie);
    finden(id)->setAllAttribute(kategorie, name, strasse, plz, ort);
}

void Kette::loeschen(int id)
{
    Kettenglied* g = anker->nachfolger;
    // The walk stops at the first number not below id, so a missing id is found without going to
    // the end.
    while (g != anker && g->eintrag->getId() < id)
        g = g->nachfolger;
    if (g == anker || g->eintrag->getId() != id)
        throw Fehler::kId;
    // The link is unlinked before delete; deleting it also frees its entry through the unique_ptr.
    g->vorgaenger->nachfolger = g->nachfolger;
    g->nachfolger->vorgaenger = g->vorgaenger;
    delete g;
}

std::unique_ptr<ResultatBig> Kette::eintragAusgeben(int id) const
{
    // 0, negative numbers and numbers above 32000 throw 304 before any walk.
    if (id < 1 || Grenzen::ueber(id, Grenzen::kMaxId))
        throw Fehler::kId;
    const Eintrag* e = finden(id);
    try {
        return e->getAllAttribute();
    } catch (const std::bad_alloc&) {
        throw Fehler::kSpeicher;
    }
}

std::unique_ptr<ResultatBig[]> Kette::alleAusgeben() const
{
    std::size_t anzahl = 0;
    // Counted first, so that the list is allocated once with room for the end element.
    for ([[maybe_unused]] const Eintrag& e : *this)
        ++anzahl;
    auto liste = neueListe<ResultatBig>(anzahl);
    std::size_t i = 0;
    for (const Eintrag& e : *this) {
        ResultatBig& r = liste[i++];
        e.kurzFuellen(r);
        const Eintrag::Texte t = e.getTexte();
        // kurzFuellen already copied the first text; the other three follow, as empty strings
        // where the entry's kind has none.
        textRein(r.second, t.second);
        textRein(r.third, t.third);
        textRein(r.fourth, t.fourth);
    }
    endeSetzen(liste[i]);
    return liste;
}

std::unique_ptr<ResultatShort[]> Kette::ausgeben(int kategorie, int typ) const
{
    Eingabepruefung::filter(kategorie, typ);
    std::size_t anzahl = 0;
    for (const Eintrag& e : *this)
        anzahl += passt(e, kategorie, typ);
    auto liste = neueListe<ResultatShort>(anzahl);
    std::size_t i = 0;
    for (const Eintrag& e : *this) {
        // The fill walk stops after anzahl hits, the number the counting walk found.
        if (i == anzahl)
            break;
        if (passt(e, kategorie, typ))
            e.kurzFuellen(liste[i++]);
    }
    endeSetzen(liste[i]);
    return liste;
}

std::unique_ptr<ResultatShort[]> Kette::ausgeben(const char* text, int kategorie, int typ) const
{
    Eingabepruefung::filter(kategorie, typ);
    if (text == nullptr)
        throw Fehler::kSuchtext;
    // The texts are searched in place; only the hits get a record, so the
    // list holds exactly the hits and the end element.
    std::vector<const Eintrag*> treffer;
    // Only the vector of hits can fail to grow here; its bad_alloc becomes 201 like the list's.
    try {
        for (const Eintrag& e : *this) {
            if (!passt(e, kategorie, typ))
                continue;
            const Eintrag::Texte t = e.getTexte();
            // strstr with an empty search text matches every entry that passes the filter.
            if (std::strstr(t.first, text) || std::strstr(t.second, text) ||
                std::strstr(t.third, text) || std::strstr(t.fourth, text))
                treffer.push_back(&e);
        }
    } catch (const std::bad_alloc&) {
        throw Fehler::kSpeicher;
    }
    auto liste = neueListe<ResultatShort>(treffer.size());
    std::size_t i = 0;
    for (const Eintrag* e : treffer)
        e->kurzFuellen(liste[i++]);
    endeSetzen(liste[i]);
    return liste;
}
