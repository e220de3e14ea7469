#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

#include "Testdatei.h"

// Whole files in the test's working directory.

// The window's pointer file "Kolibrax.dat", holding these bytes.
inline void zeigerdatei(const QByteArray& text)
{
    QFile datei(QStringLiteral("Kolibrax.dat"));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(text), text.size());
}

// Writes the data file and the pointer file to it; the window built next
// reopens it.
inline void vorlegen(const Testdatei& datei, const QString& name = QStringLiteral("test.kbx"))
{
    QVERIFY(datei.schreiben(name));
    zeigerdatei(QFile::encodeName(name));
}

// A file's bytes; "<fehlt>" when it cannot be read.
inline QByteArray inhalt(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<fehlt>");
}
