#pragma once

// The category table: 20 slots of 30 bytes, each a NUL-terminated Latin-1
// name of at most 29 characters. Every byte after a name's NUL is zero.
// Its 600 bytes in slot order are the data file's category block.
constexpr int kKategorieAnzahl = 20;
constexpr int kKategorieLaenge = 30;

struct tKategorie
{
    char slot[kKategorieAnzahl][kKategorieLaenge];
};
