#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <string>

#include "Datenbild.h"

// The bytes of a data file for the window tests, in Qt's types: the category
// block of a new store, then one record per entry, numbered from 1 and made
// at 12:30. Texts are Latin-1 bytes. The layout is the test-support
// library's (Datenbild).
class Testdatei
{
public:
    // A text written in this UTF-8 source, as the Latin-1 bytes of the file.
    static QByteArray latin1(const char* utf8) { return QString::fromUtf8(utf8).toLatin1(); }

    Testdatei& kategorie(int slot, const QByteArray& name)
    {
        bild_.kategorie(slot, text(name));
        return *this;
    }

    Testdatei& notiz(const QByteArray& titel, const QByteArray& text, int kategorie, int tag,
                     int monat, int jahr)
    {
        return satz(1, titel, text, QByteArray(), QByteArray(), kategorie, tag, monat, jahr);
    }

    Testdatei& adresse(const QByteArray& name, const QByteArray& strasse, const QByteArray& plz,
                       const QByteArray& ort, int kategorie, int tag, int monat, int jahr)
    {
        return satz(2, name, strasse, plz, ort, kategorie, tag, monat, jahr);
    }

    QByteArray bytes() const
    {
        const std::string b = bild_.bild();
        return QByteArray(b.data(), static_cast<qsizetype>(b.size()));
    }

    bool schreiben(const QString& pfad) const
    {
        QFile datei(pfad);
        return datei.open(QIODevice::WriteOnly) && datei.write(bytes()) == bytes().size();
    }

private:
    static std::string text(const QByteArray& bytes)
    {
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }

    Testdatei& satz(int typ, const QByteArray& first, const QByteArray& second,
                    const QByteArray& third, const QByteArray& fourth, int kategorie, int tag,
                    int monat, int jahr)
    {
        Datensatz s;
        s.id = ++anzahl_;
        s.typ = typ;
        s.first = text(first);
        s.stunde = 12;
        s.minute = 30;
        s.tag = tag;
        s.monat = monat;
        s.jahr = jahr;
        s.kategorie = kategorie;
        s.second = text(second);
        s.third = text(third);
        s.fourth = text(fourth);
        bild_.satz(s);
        return *this;
    }

    Datenbild bild_;
    int anzahl_ = 0;
};
