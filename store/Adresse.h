#pragma once

#include "Eintrag.h"

// An address: name, street, postcode and town, type 2.
class Adresse : public Eintrag
{
public:
    static constexpr int kNameGroesse = 185;
    static constexpr int kStrasseGroesse = 185;
    static constexpr int kPlzGroesse = 6;
    static constexpr int kOrtGroesse = 185;

    Adresse();

    std::unique_ptr<ResultatShort> getMainAttribute() const override;
    std::unique_ptr<ResultatBig> getAllAttribute() const override;
    void setAllAttribute(int kategorie, const char* a, const char* b, const char* c,
                         const char* d) override;
    Texte getTexte() const override { return {name, strasse, plz, ort}; }

    void setName(const char* text);
    const char* getName() const { return name; }
    void setStrasse(const char* text);
    const char* getStrasse() const { return strasse; }
    void setPlz(const char* text);
    const char* getPlz() const { return plz; }
    void setOrt(const char* text);
    const char* getOrt() const { return ort; }

    // Texts of checked lengths; nullen tells that all four arrays hold
    // zeros only (a new entry on fresh memory), so only the texts are written.
    void texteUebernehmen(const char* a, std::size_t lenA, const char* b, std::size_t lenB,
                          const char* c, std::size_t lenC, const char* d, std::size_t lenD,
                          bool nullen);

private:
    char name[kNameGroesse];
    char strasse[kStrasseGroesse];
    char plz[kPlzGroesse];
    char ort[kOrtGroesse];
};
