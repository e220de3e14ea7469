#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

// Builds the bytes of a data file by hand: a 600-byte category block, then
// one 912-byte big-endian record per entry. Texts are Latin-1 bytes.
class Testdatei
{
public:
    Testdatei()
    {
        kategorien_.fill('\0', 600);
        kategorie(0, "privat");
        kategorie(1, QByteArray("gesch\xe4" "ftlich"));
    }

    // A text written in this UTF-8 source, as the Latin-1 bytes of the file.
    static QByteArray latin1(const char* utf8) { return QString::fromUtf8(utf8).toLatin1(); }

    Testdatei& kategorie(int slot, const QByteArray& name)
    {
        kategorien_.replace(slot * 30, 30, QByteArray(30, '\0'));
        kategorien_.replace(slot * 30, name.size(), name);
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

    QByteArray bytes() const { return kategorien_ + saetze_; }

    bool schreiben(const QString& pfad) const
    {
        QFile datei(pfad);
        return datei.open(QIODevice::WriteOnly) && datei.write(bytes()) == bytes().size();
    }

private:
    static void zahl(QByteArray& satz, int stelle, int wert)
    {
        const quint32 u = static_cast<quint32>(wert);
        satz[stelle] = char(u >> 24);
        satz[stelle + 1] = char(u >> 16);
        satz[stelle + 2] = char(u >> 8);
        satz[stelle + 3] = char(u);
    }

    Testdatei& satz(int typ, const QByteArray& first, const QByteArray& second,
                     const QByteArray& third, const QByteArray& fourth, int kategorie, int tag,
                     int monat, int jahr)
    {
        QByteArray s(912, '\0');
        zahl(s, 0, ++anzahl_);
        zahl(s, 4, typ);
        s.replace(8, first.size(), first);
        zahl(s, 196, 12);
        zahl(s, 200, 30);
        zahl(s, 204, tag);
        zahl(s, 208, monat);
        zahl(s, 212, jahr);
        zahl(s, 216, kategorie);
        s.replace(220, second.size(), second);
        s.replace(720, third.size(), third);
        s.replace(726, fourth.size(), fourth);
        saetze_ += s;
        return *this;
    }

    QByteArray kategorien_;
    QByteArray saetze_;
    int anzahl_ = 0;
};
