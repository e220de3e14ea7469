#pragma once

#include <QByteArray>
#include <QString>
#include <cstring>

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
