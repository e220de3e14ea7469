#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A file name as the store and the pointer file take it: in the file system's
// encoding, so that a folder such as "Büro" can be used. For names in plain
// ASCII these are the same bytes as their Latin-1 form.
inline QByteArray dateiname(const QString& pfad)
{
    return QFile::encodeName(pfad);
}

// The extension rule for a name chosen in a file dialog: the extension is
// appended when the name holds it nowhere, searched case-sensitively, so
// "liste.csv" still gets ".CSV". A cancelled dialog stays an empty name.
inline QString mitEndung(QString name, const QString& endung)
{
    if (!name.isEmpty() && !name.contains(endung))
        name += endung;
    return name;
}
