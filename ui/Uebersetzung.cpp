/*
 * Loads Qt's German catalogue from Qt's translations directory and installs it; the destructor
 * removes it only when installing succeeded.
 */
#include "Uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>

Uebersetzung::Uebersetzung()
{
    istGeladen = qtTexte.load(QStringLiteral("qtbase_de"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                 QCoreApplication::installTranslator(&qtTexte);
}

Uebersetzung::~Uebersetzung()
{
    if (istGeladen)
        QCoreApplication::removeTranslator(&qtTexte);
}
