#pragma once

#include <QString>

// Everything the main window and its dialogs ask the user outside their own
// widgets: file names, the two three-way questions and the question before a
// save writes over a data file that was changed elsewhere. They ask only
// through this object, so a test can put one with preset answers in its place.
class Rueckfrage
{
public:
    // The three answers of both questions, named after their button texts:
    // No, Cancel (also Escape and the box's frame) and Yes (the default).
    enum Antwort
    {
        NichtSpeichern,
        Abbrechen,
        Speichern
    };

    Rueckfrage() = default;
    virtual ~Rueckfrage();
    Rueckfrage(const Rueckfrage&) = delete;
    Rueckfrage& operator=(const Rueckfrage&) = delete;

    // A name from the save-file dialog; empty when it was cancelled.
    virtual QString dateinameSpeichern();
    // The same dialog for an export file, offering that filter ("*.CSV").
    virtual QString exportnameSpeichern(const QString& filter);
    // A name from the open-file dialog; empty when it was cancelled.
    virtual QString dateinameOeffnen();
    // "Datei existiert bereits" for that full path.
    virtual Antwort ueberschreiben(const QString& pfad);
    // "Änderungen speichern" before unsaved changes would be lost.
    virtual Antwort aenderungenSpeichern();
    // "Datei wurde geändert": the data file at that path was changed
    // elsewhere since this window last read or wrote it. True to overwrite
    // it; false keeps the data unsaved and the file as it is.
    virtual bool fremdeAenderungUeberschreiben(const QString& pfad);
};
