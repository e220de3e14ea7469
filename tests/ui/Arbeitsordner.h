#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

// A fresh temporary working directory for one test: the window's pointer
// file "Kolibrax.dat" is relative, so every test gets its own.
class Arbeitsordner
{
public:
    Arbeitsordner() : vorher(QDir::currentPath())
    {
        QVERIFY2(ordner.isValid(), "no temporary directory");
        QVERIFY(QDir::setCurrent(ordner.path()));
    }
    ~Arbeitsordner() { QDir::setCurrent(vorher); }

    QString pfad(const QString& name) const { return ordner.filePath(name); }
    QString pfad() const { return ordner.path(); }

private:
    QString vorher;
    QTemporaryDir ordner;
};
