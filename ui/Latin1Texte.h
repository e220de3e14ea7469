#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstring>

#include "tKategorie.h"

// The store's texts are fixed-size Latin-1 arrays; the window's are QStrings.

// A text as the store takes it: converted to Latin-1 ("?" for a character
// that Latin-1 lacks), copied into a buffer of the store's array size with
// zeros after it, and always ending with a NUL.
template <int Groesse>
void latin1Kopie(char (&puffer)[Groesse], const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    std::strncpy(puffer, bytes.constData(), Groesse);
    puffer[Groesse - 1] = '\0';
}

// A store text up to its NUL, never beyond its array.
inline QString latin1Text(const char* feld, int groesse)
{
    return QString::fromLatin1(feld, qstrnlen(feld, size_t(groesse)));
}

// The category names that are offered: from slot 0 up to the first empty
// slot, at most all 20; names behind an empty slot are not.
inline QStringList kategorieNamen(const tKategorie* kategorien)
{
    QStringList namen;
    for (int i = 0; kategorien && i < kKategorieAnzahl && kategorien->slot[i][0] != '\0'; ++i)
        namen << latin1Text(kategorien->slot[i], kKategorieLaenge);
    return namen;
}
