/*
 * Writes the chain to a CSV or XML file through SichereDatei, which is opened first and finished
 * with abschliessen only after everything is written. Both exports walk the chain in order and
 * turn each entry's category number into its name from the category table. The CSV writes each
 * note as two quoted columns, with title and text in the first and inner quotes doubled. The XML
 * writes one element per note or address and escapes every text.
 */
#include "Export.h"

#include <cstring>

#include "Eintrag.h"
#include "Fehlernummern.h"
#include "Kette.h"
#include "SichereDatei.h"

#ifndef KOLIBRAX_DTD_HOST
// The host in the doctype's system identifier can be set when building; without that define, this
// default is written.
#define KOLIBRAX_DTD_HOST "www.example.org"
#endif

namespace {
constexpr const char* kDtdHost = KOLIBRAX_DTD_HOST;

// Category number k names slot k-1; 0 names none.
void kategorieName(const tKategorie& kategorien, int k, const char*& name, std::size_t& len)
{
    // A number outside 1 to kKategorieAnzahl, such as 0 for no category, yields an empty name
    // instead of an index outside the table.
    if (k < 1 || k > kKategorieAnzahl) {
        name = "";
        len = 0;
        return;
    }
    name = kategorien.slot[k - 1];
    // strnlen bounds the length below the slot size, so even a slot without a terminating zero
    // gives a limited length.
    len = strnlen(name, kKategorieLaenge - 1);
}

void csvText(SichereDatei& datei, const char* text, std::size_t len)
{
    const char* ende = text + len;
    while (text < ende) {
        // Each quote is written with the text before it and then once more, so a"b becomes a""b.
        const char* quote = static_cast<const char*>(std::memchr(text, '"', ende - text));
        if (quote == nullptr) {
            datei.schreiben(text, ende - text);
            return;
        }
        datei.schreiben(text, quote + 1 - text);
        datei.schreiben("\"", 1);
        text = quote + 1;
    }
}

// Escapes the three markup characters and leaves out the control bytes that
// XML 1.0 does not allow in character data.
void xmlText(SichereDatei& datei, const char* text, std::size_t len)
{
    const char* lauf = text;
    const char* ende = text + len;
    for (const char* p = text; p < ende; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        const char* ersatz;
        if (c == '&')
            ersatz = "&amp;";
        else if (c == '<')
            ersatz = "&lt;";
        else if (c == '>')
            ersatz = "&gt;";
        else if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            ersatz = "";
        else
            continue;
        // The run without special bytes from lauf up to the replaced byte is written in one call,
        // then its replacement.
        datei.schreiben(lauf, p - lauf);
        datei.schreiben(ersatz);
        lauf = p + 1;
    }
    // The tail after the last replaced byte, or the whole text if nothing was replaced.
    datei.schreiben(lauf, ende - lauf);
}

void xmlElement(SichereDatei& datei, const char* name, const char* text, std::size_t len)
{
    datei.schreiben("\t\t<");
    datei.schreiben(name);
    datei.schreiben(">");
    xmlText(datei, text, len);
    datei.schreiben("</");
    datei.schreiben(name);
    datei.schreiben(">\n");
}

void xmlElement(SichereDatei& datei, const char* name, const char* text)
{
    xmlElement(datei, name, text, std::strlen(text));
}
} // namespace

void Export::csv(const char* pfad, const tKategorie& kategorien, const Kette& kette)
{
    SichereDatei datei(Fehler::kExport);
    datei.oeffnen(pfad);
    datei.schreiben("\"Notiztext\",\"Kategorien\"\n");
    // Addresses are skipped; the CSV has columns for notes only.
    for (const Eintrag& e : kette) {
        if (e.getTyp() != Typ::kNotiz)
            continue;
        const Eintrag::Texte t = e.getTexte();
        const char* name;
        std::size_t len;
        kategorieName(kategorien, e.getKategorie(), name, len);
        datei.schreiben("\"", 1);
        csvText(datei, t.first, std::strlen(t.first));
        // Title and text share the first quoted field, separated by an empty line.
        datei.schreiben("\n\n", 2);
        csvText(datei, t.second, std::strlen(t.second));
        datei.schreiben("\",\"", 3);
        csvText(datei, name, len);
        datei.schreiben("\"\n", 2);
    }
    datei.abschliessen();
}

void Export::xml(const char* pfad, const tKategorie& kategorien, const Kette& kette)
{
    SichereDatei datei(Fehler::kExport);
    datei.oeffnen(pfad);
    datei.schreiben("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
                    "<!DOCTYPE notizbuch PUBLIC \"-//Ombra Co//DTD NOTIZBUCH 1.0//DE\" \"http://");
    datei.schreiben(kDtdHost);
    datei.schreiben("/DTDs/notizbuch_1.0.dtd\">\n"
                    "\n"
                    "\n"
                    "<notizbuch version=\"1.0\">\n");
    for (const Eintrag& e : kette) {
        const Eintrag::Texte t = e.getTexte();
        const char* name;
        std::size_t len;
        kategorieName(kategorien, e.getKategorie(), name, len);
        if (e.getTyp() == Typ::kNotiz) {
            datei.schreiben("\t<notiz>\n");
            xmlElement(datei, "titel", t.first);
            xmlElement(datei, "text", t.second);
            xmlElement(datei, "kategorie", name, len);
            datei.schreiben("\t</notiz>\n");
        } else if (e.getTyp() == Typ::kAdresse) {
            datei.schreiben("\t<adresse>\n");
            xmlElement(datei, "name", t.first);
            xmlElement(datei, "strasse", t.second);
            xmlElement(datei, "plz", t.third);
            xmlElement(datei, "ort", t.fourth);
            xmlElement(datei, "kategorie", name, len);
            datei.schreiben("\t</adresse>\n");
        }
    }
    datei.schreiben("</notizbuch>\n");
    datei.abschliessen();
}
