#pragma once

#include <QSize>
#include <QString>
#include <QTest>

// The six images that the program carries, with their sizes: one row each
// for a data-driven test with the columns "name" and "groesse".
inline void bildtabelleZeilen()
{
    struct Bild
    {
        const char* zeile;
        const char* name;
        QSize groesse;
    };
    static const Bild bilder[] = {
        {"delete", "delete-k.png", QSize(35, 34)},
        {"eject", "eject-k.png", QSize(35, 35)},
        {"i", "i-k.png", QSize(35, 35)},
        {"plus", "plus-k.png", QSize(35, 35)},
        {"logo", "ombraco-k.png", QSize(200, 100)},
        {"maskottchen", "kbx.png", QSize(181, 225)},
    };
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("groesse");
    for (const Bild& bild : bilder)
        QTest::newRow(bild.zeile) << QString::fromLatin1(bild.name) << bild.groesse;
}
