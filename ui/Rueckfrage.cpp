/*
 * Asks the program's questions with modal Qt dialogs that have no parent window. The two three-way
 * questions share frageStellen. The question about a file changed elsewhere builds its own
 * two-button box with Cancel as the default. The file dialogs offer only a name filter and leave
 * every overwrite question to their callers.
 */
#include "Rueckfrage.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// All three buttons get the same role: the button box then keeps them in the
// order they were added on every platform, instead of sorting them by role.
Rueckfrage::Antwort frageStellen(QMessageBox::Icon symbol, const QString& titel,
                                 const QString& text)
{
    // Built with NoButton, so only the three buttons added below appear.
    QMessageBox box(symbol, titel, text, QMessageBox::NoButton, nullptr);
    box.setModal(true);
    QPushButton* nein =
        box.addButton(QString::fromUtf8("Nicht Speichern"), QMessageBox::ActionRole);
    QPushButton* abbrechen = box.addButton(QString::fromUtf8("Abbrechen"), QMessageBox::ActionRole);
    QPushButton* ja = box.addButton(QString::fromUtf8("Speichern"), QMessageBox::ActionRole);
    box.setDefaultButton(ja);
    box.setEscapeButton(abbrechen);
    box.exec();
    // The clicked button is compared rather than exec's result, since custom ActionRole buttons
    // give exec no usable answer code.
    if (box.clickedButton() == ja)
        return Rueckfrage::Speichern;
    if (box.clickedButton() == nein)
        return Rueckfrage::NichtSpeichern;
    // Any other ending, the escape button included, counts as Abbrechen.
    return Rueckfrage::Abbrechen;
}

} // namespace

Rueckfrage::~Rueckfrage() = default;

QString Rueckfrage::dateinameSpeichern()
{
    // The same dialog as an export, with the data file's filter; the overwrite question is left to
    // the caller here too.
    return exportnameSpeichern(QString::fromUtf8("*.kbx"));
}

QString Rueckfrage::exportnameSpeichern(const QString& filter)
{
    // The callers ask their own overwrite question, so Qt's is switched off.
    return QFileDialog::getSaveFileName(nullptr, QString(), QString(), filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString Rueckfrage::dateinameOeffnen()
{
    return QFileDialog::getOpenFileName(nullptr, QString(), QString(), QString::fromUtf8("*.kbx"));
}

Rueckfrage::Antwort Rueckfrage::ueberschreiben(const QString& pfad)
{
    // %1 gets the full path, so the user sees exactly which file would be replaced.
    return frageStellen(QMessageBox::Warning, QString::fromUtf8("Datei existiert bereits"),
                        QString::fromUtf8("Soll die Datei %1 überschrieben werden?").arg(pfad));
}

Rueckfrage::Antwort Rueckfrage::aenderungenSpeichern()
{
    return frageStellen(
        QMessageBox::Information, QString::fromUtf8("Änderungen speichern"),
        QString::fromUtf8("Einige Daten wurden geändert. Wollen Sie diese Änderungen speichern?"));
}

bool Rueckfrage::fremdeAenderungUeberschreiben(const QString& pfad)
{
    QMessageBox box(
        QMessageBox::Warning, QString::fromUtf8("Datei wurde geändert"),
        QString::fromUtf8("Die Datei %1 wurde an anderer Stelle geändert, seit sie hier zuletzt "
                          "gelesen oder gespeichert wurde.\n\n"
                          "Überschreiben: Die Datei erhält die Daten dieses Fensters, die "
                          "Änderungen an anderer Stelle gehen verloren.\n"
                          "Abbrechen: Die Datei bleibt, wie sie ist, und die Daten hier bleiben "
                          "ungespeichert.")
            .arg(pfad),
        QMessageBox::NoButton, nullptr);
    box.setModal(true);
    QPushButton* ueberschreiben =
        box.addButton(QString::fromUtf8("Überschreiben"), QMessageBox::ActionRole);
    QPushButton* abbrechen = box.addButton(QString::fromUtf8("Abbrechen"), QMessageBox::ActionRole);
    // Someone else's data are at stake: Return keeps them.
    box.setDefaultButton(abbrechen);
    box.setEscapeButton(abbrechen);
    box.exec();
    // Only the Überschreiben button gives true; Return, Escape and closing the box all end on
    // Abbrechen.
    return box.clickedButton() == ueberschreiben;
}
