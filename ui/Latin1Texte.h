#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstring>

#include "tKategorie.h"

// The store's texts are fixed-size Latin-1 arrays; the window's are QStrings.
// The store holds one byte per character, so lengths and limits count
// characters (code points), not UTF-16 units: a character outside the
// 16-bit range is a surrogate pair and still one character.

// Where the character that starts at index i ends. A lone surrogate counts
// as a character of its own.
inline qsizetype zeichenEnde(const QString& text, qsizetype i)
{
    if (i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate())
        return i + 2;
    return i + 1;
}

// Where the character that ends at index i starts.
inline qsizetype zeichenAnfang(const QString& text, qsizetype i)
{
    if (i >= 2 && text[i - 1].isLowSurrogate() && text[i - 2].isHighSurrogate())
        return i - 2;
    return i - 1;
}

// Back from index `stelle` over at most n characters, never below `grenze`;
// n keeps the characters that did not fit. This is how a field drops what
// was just put in before the cursor, without splitting a pair.
inline qsizetype zeichenZurueck(const QString& text, qsizetype stelle, qsizetype grenze,
                                qsizetype& n)
{
    for (; n > 0 && stelle > grenze; --n)
        stelle = zeichenAnfang(text, stelle);
    return stelle;
}

inline qsizetype zeichenZahl(const QString& text)
{
    qsizetype zahl = 0;
    for (qsizetype i = 0; i < text.size(); i = zeichenEnde(text, i))
        ++zahl;
    return zahl;
}

// The index behind the first n characters; the text's end when it has fewer.
inline qsizetype zeichenStelle(const QString& text, qsizetype n)
{
    qsizetype i = 0;
    for (; i < text.size() && n > 0; --n)
        i = zeichenEnde(text, i);
    return i;
}

// The first n characters, no surrogate pair split.
inline QString ersteZeichen(const QString& text, qsizetype n)
{
    return text.left(zeichenStelle(text, n));
}

// One byte per character: "?" for a character that Latin-1 lacks and for
// NUL, which no C string can hold without losing what follows.
inline QByteArray latin1Bytes(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype ende = zeichenEnde(text, i);
        const char16_t zeichen = text[i].unicode();
        bytes += ende == i + 1 && zeichen != 0 && zeichen <= 0xff ? char(zeichen) : '?';
        i = ende;
    }
    return bytes;
}

// A text as the store takes it: in Latin-1 as above, copied into a buffer of
// the store's array size with zeros after it, and always ending with a NUL.
template <int Groesse>
void latin1Kopie(char (&puffer)[Groesse], const QString& text)
{
    const QByteArray bytes = latin1Bytes(text);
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
