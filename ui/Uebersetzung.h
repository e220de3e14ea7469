#pragma once

#include <QTranslator>

// Qt's own German texts (file dialogs, standard buttons, key names such as
// "Strg+S"), loaded whatever the user's locale: the program speaks German
// only. Its own texts are German in the source and have no translation, so
// they stay as they are. Installed for the object's life.
class Uebersetzung
{
public:
    Uebersetzung();
    ~Uebersetzung();
    Uebersetzung(const Uebersetzung&) = delete;
    Uebersetzung& operator=(const Uebersetzung&) = delete;

    // False when Qt's German translation is not installed; the toolkit then
    // speaks English, which is no error.
    bool geladen() const { return istGeladen; }

private:
    QTranslator qtTexte;
    bool istGeladen = false;
};
