#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <optional>

#include "tKategorie.h"
#include "tZeitpunkt.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QResizeEvent;
class QStackedWidget;
class QTextEdit;

// The entry editor: the kind, the category and the texts of one new or
// existing entry, with its creation date and time below. The window fills
// the public members, runs the dialog and reads them back; the dialog never
// calls the store.
class DialogEingabe : public QDialog
{
    Q_OBJECT

public:
    // The form's own limits, at or below the store's.
    static constexpr int kTitelLaenge = 59;
    static constexpr int kNameLaenge = 184;
    static constexpr int kStrasseLaenge = 180;
    static constexpr int kPlzLaenge = 5;
    static constexpr int kStadtLaenge = 180;
    static constexpr int kNotizLaenge = 495;

    explicit DialogEingabe(QWidget* parent = nullptr, const char* name = nullptr,
                           bool modal = false, Qt::WindowFlags fl = Qt::WindowFlags());
    ~DialogEingabe() override;

    QGroupBox* groupBox3;
    QComboBox* comboTyp;
    QLabel* labelKategorie;
    QComboBox* comboKategorie;
    QLabel* labelTyp;
    QStackedWidget* stackEingabe;
    QWidget* Adresse;
    QLineEdit* lineStadt;
    QLineEdit* linePLZ;
    QLabel* labelPLZ;
    QLineEdit* lineStrasse;
    QLabel* labelStadt;
    QLabel* labelStrasse;
    QLabel* labelName;
    QLineEdit* lineName;
    QWidget* Notiz;
    QTextEdit* textNotiz;
    QLineEdit* lineTitel;
    QLabel* labelTitel;
    QPushButton* buttonOk;
    QGroupBox* groupBox2;
    QLabel* labelZeit;
    QLabel* labelDatum;
    QPushButton* buttonAbbrechen;

    // Shown below the texts; for an edit the window's own copy, for a new
    // entry the dialog's reading of the clock, which the dialog owns.
    tZeitpunkt* zeitpunkt;
    QString zeitText;
    QString datumText;
    int typ;       // 1 note, 2 address
    int kategorie; // k names category slot k-1
    QString titelText;
    QString notizText;
    QString strasseText;
    QString stadtText;
    QString plzText;
    tKategorie* kategorien; // the store's table, only read
    int modusBearbeiten;    // 0 new entry, 1 edit
    int eingabeOk;          // 1 after OK with some text for the chosen type
    QString nameText;
    int ersteAnzeige;

public slots:
    virtual void changeMode(int index);
    virtual void insert();
    virtual void init();
    virtual void kategorienDarstellen();
    virtual void textTestSize();

public:
    // The first show fills the form from the members.
    void resizeEvent(QResizeEvent* aenderung) override;

protected slots:
    virtual void languageChange();

private:
    QString notizfeldText() const;
    // Cuts the note field's last change down so that the text fits.
    void notizKuerzen(const QString& text);

    std::unique_ptr<tZeitpunkt> eigenerZeitpunkt;
    // The note field's last change: what was typed, pasted or set lies
    // from aenderungAnfang up to aenderungEnde.
    int aenderungAnfang = 0;
    int aenderungEnde = -1;
    // The note field's text as an edit first showed it.
    std::optional<QString> gezeigteNotiz;
};
