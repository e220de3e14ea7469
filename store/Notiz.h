#pragma once

#include "Eintrag.h"

// A note: title and text, type 1.
class Notiz : public Eintrag
{
public:
    static constexpr int kTitelGroesse = 60;
    static constexpr int kTextGroesse = 500;

    Notiz();

    std::unique_ptr<ResultatShort> getMainAttribute() const override;
    std::unique_ptr<ResultatBig> getAllAttribute() const override;
    // a is the title, b the text; c and d are not read.
    void setAllAttribute(int kategorie, const char* a, const char* b, const char* c,
                         const char* d) override;
    Texte getTexte() const override { return {titel, text, "", ""}; }

    void setTitel(const char* text);
    const char* getTitel() const { return titel; }
    void setText(const char* text);
    const char* getText() const { return this->text; }

    // Texts of checked lengths; nullen tells that both arrays hold zeros
    // only (a new entry on fresh memory), so only the texts are written.
    void texteUebernehmen(const char* titel, std::size_t lenTitel, const char* text,
                          std::size_t lenText, bool nullen);

private:
    char titel[kTitelGroesse];
    char text[kTextGroesse];
};
