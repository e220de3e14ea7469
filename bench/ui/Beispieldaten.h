#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The benchmark's notebook, made from a fixed seed and so the same on every
// machine: 32000 entries, notes and addresses alternating, German words in
// Latin-1, titles and names of 10 to 50 characters, note texts of 50 to 400.
// A street holds at most 184 characters, so an address's text stops there.
class Beispieldaten
{
public:
    static constexpr int kAnzahl = 32000;

    // Writes the data file through the store; throws the store's int error number.
    static void datendateiSchreiben(const QString& pfad);

private:
    explicit Beispieldaten(std::uint64_t saat) : zustand(saat) {}

    // Deterministic everywhere, unlike the standard distributions.
    std::uint64_t naechste();
    int zwischen(int von, int bis);
    // Words joined by blanks up to a length drawn from [von, bis], cut there.
    QByteArray wortText(int von, int bis);

    std::uint64_t zustand;
};
