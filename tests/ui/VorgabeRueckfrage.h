/*
 * Each override first records the question, as a count or as the path or filter it got, then takes
 * the front element of its list. Answers are therefore used in the order the test appended them,
 * and the records can be checked afterwards.
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "Rueckfrage.h"

// Answers the window's questions from lists that the test fills, and counts
// what was asked. An exhausted list answers like a cancelled dialog.
class VorgabeRueckfrage : public Rueckfrage
{
public:
    QStringList speichernNamen;
    QStringList oeffnenNamen;
    QStringList exportNamen;
    QList<Antwort> ueberschreibenAntworten;
    QList<Antwort> aenderungenAntworten;
    QList<bool> fremdAntworten; // true: overwrite

    // Counts and recorded paths grow with every question and are never reset, so they cover
    // everything asked since construction.
    int speichernGefragt = 0;
    int oeffnenGefragt = 0;
    QStringList exportFilter; // one per export-file dialog, in order
    QStringList ueberschreibenPfade;
    int aenderungenGefragt = 0;
    QStringList fremdPfade;

    QString dateinameSpeichern() override
    {
        ++speichernGefragt;
        return speichernNamen.isEmpty() ? QString() : speichernNamen.takeFirst();
    }
    QString exportnameSpeichern(const QString& filter) override
    {
        exportFilter << filter;
        return exportNamen.isEmpty() ? QString() : exportNamen.takeFirst();
    }
    QString dateinameOeffnen() override
    {
        ++oeffnenGefragt;
        return oeffnenNamen.isEmpty() ? QString() : oeffnenNamen.takeFirst();
    }
    Antwort ueberschreiben(const QString& pfad) override
    {
        ueberschreibenPfade << pfad;
        // An empty list gives Abbrechen, as aenderungenSpeichern() below does too.
        return ueberschreibenAntworten.isEmpty() ? Abbrechen : ueberschreibenAntworten.takeFirst();
    }
    Antwort aenderungenSpeichern() override
    {
        ++aenderungenGefragt;
        return aenderungenAntworten.isEmpty() ? Abbrechen : aenderungenAntworten.takeFirst();
    }
    bool fremdeAenderungUeberschreiben(const QString& pfad) override
    {
        fremdPfade << pfad;
        // The && keeps takeFirst() off an empty list, which answers false.
        return !fremdAntworten.isEmpty() && fremdAntworten.takeFirst();
    }
};
