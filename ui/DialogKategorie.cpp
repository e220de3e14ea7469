/*
 * Edits the category names as a list that holds at most kKategorieAnzahl rows. The window sets its
 * own pointer and the category table after construction; the first resize event, which comes with
 * the first show, then fills the list from that table, so setKategorien must come before the
 * dialog is shown. Inserting appends the field's text and removing deletes the chosen row; both
 * leave the table untouched. Only OK writes the rows back into the slots by position, clears the
 * rest and calls the window back, while cancel just closes.
 */
#include "DialogKategorie.h"

#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>

#include "Formteil.h"
#include "Latin1Texte.h"
#include "WidgetMain.h"
#include "Zeichengrenze.h"
#include "images/MimeSourceRegistry.h"

namespace {

// Builds a tool button through formteil and gives it the icon registered under the file name bild.
QToolButton* werkzeug(QWidget* eltern, const char* name, const QRect& lage, const char* bild)
{
    QToolButton* neu = formteil<QToolButton>(eltern, name, lage);
    neu->setIcon(QIcon(MimeSourceRegistry::fromMimeSource(QString::fromLatin1(bild))));
    return neu;
}

} // namespace

DialogKategorie::DialogKategorie(QWidget* parent, const char* name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl),
      hauptfenster(nullptr),
      ersteAnzeige(0),
      kategorien(nullptr)
{
    setObjectName(QString::fromLatin1(name ? name : "DialogKategorie"));
    setModal(modal);

    groupBox4 = formteil<QGroupBox>(this, "groupBox4", QRect(10, 0, 290, 70));
    toolEinfuegen = werkzeug(groupBox4, "toolEinfuegen", QRect(243, 26, 30, 30), "plus-k.png");
    lineTitel = formteil<QLineEdit>(groupBox4, "lineTitel", QRect(17, 30, 210, 20));
    Zeichengrenze::setzen(lineTitel, kNameLaenge);

    groupBox5 = formteil<QGroupBox>(this, "groupBox5", QRect(10, 70, 290, 130));
    listKategorien = formteil<QListWidget>(groupBox5, "listKategorien", QRect(17, 30, 210, 80));
    // With a single selection, one press of the delete button removes at most one row.
    listKategorien->setSelectionMode(QAbstractItemView::SingleSelection);
    toolLoeschen = werkzeug(groupBox5, "toolLoeschen", QRect(243, 30, 30, 30), "delete-k.png");

    buttonOk = formteil<QPushButton>(this, "buttonOk", QRect(200, 200, 101, 32));
    // Enter in the name field presses OK, which saves the list as it stands; a typed name is added
    // only by the plus button.
    buttonOk->setAutoDefault(false);
    buttonOk->setDefault(true);
    buttonAbbrechen = formteil<QPushButton>(this, "buttonAbbrechen", QRect(100, 200, 101, 32));

    languageChange();
    resize(QSize(309, 231).expandedTo(minimumSizeHint()));

    // Cancel only closes: nothing has been written to the table yet.
    connect(buttonAbbrechen, &QPushButton::clicked, this, &QDialog::close);
    connect(buttonOk, &QPushButton::clicked, this, &DialogKategorie::saveAndExit);
    connect(toolLoeschen, &QToolButton::clicked, this, &DialogKategorie::removeKategorie);
    connect(toolEinfuegen, &QToolButton::clicked, this, &DialogKategorie::insertKategorie);

    // The initializer's 0 is replaced by 1 here, arming the first resize event to fill the list.
    init();
}

DialogKategorie::~DialogKategorie() = default;

void DialogKategorie::languageChange()
{
    setWindowTitle(tr("Kategorien bearbeiten"));
    groupBox4->setTitle(tr("Kategorie anlegen"));
    toolEinfuegen->setText(QString());
    groupBox5->setTitle(tr("Kategorie löschen"));
    toolLoeschen->setText(QString());
    buttonOk->setText(tr("OK"));
    buttonAbbrechen->setText(tr("Abbrechen"));
}

void DialogKategorie::init()
{
    ersteAnzeige = 1;
}

void DialogKategorie::setParent(WidgetMain* parent)
{
    hauptfenster = parent;
}

void DialogKategorie::setKategorien(tKategorie* kategorienListe)
{
    kategorien = kategorienListe;
}

void DialogKategorie::resizeEvent(QResizeEvent*)
{
    if (ersteAnzeige) {
        initialisierung();
        ersteAnzeige = 0;
    }
}

void DialogKategorie::initialisierung()
{
    listKategorien->clear();
    listKategorien->addItems(kategorieNamen(kategorien));
    einfuegenFreigeben();
}

void DialogKategorie::einfuegenFreigeben()
{
    // With one row fewer than kKategorieAnzahl, one more name may be added; at the limit both
    // controls turn off until a row is removed.
    const bool frei = listKategorien->count() < kKategorieAnzahl;
    lineTitel->setEnabled(frei);
    toolEinfuegen->setEnabled(frei);
}

void DialogKategorie::insertKategorie()
{
    // No trimming and no test for duplicates: blanks are a name.
    if (!lineTitel->text().isEmpty())
        listKategorien->addItem(lineTitel->text());
    einfuegenFreigeben();
    // The field is cleared after every attempt, so a name cannot be added twice by pressing the
    // button again.
    lineTitel->setText(QString::fromLatin1(""));
}

void DialogKategorie::removeKategorie()
{
    // Only the highlighted name: the list makes its first row current on
    // mere focus, without showing it as chosen.
    QListWidgetItem* item = listKategorien->currentItem();
    if (item && item->isSelected())
        delete listKategorien->takeItem(listKategorien->row(item));
    // Removing a row may free a slot, which turns the name field and insert button back on.
    einfuegenFreigeben();
}

void DialogKategorie::saveAndExit()
{
    // Rows go into slots by position: with three rows, slots 0 to 2 are written. Removing the
    // second row moves every later name one slot down, so the category numbers k of those names
    // drop by one.
    int i = 0;
    for (; i < listKategorien->count() && i < kKategorieAnzahl; ++i)
        latin1Kopie(kategorien->slot[i], listKategorien->item(i)->text());
    // Zeroing every remaining slot leaves no trace of names that were removed.
    for (; i < kKategorieAnzahl; ++i)
        std::memset(kategorien->slot[i], 0, kKategorieLaenge);
    // Without a window the table is still rewritten, but nobody is told.
    if (hauptfenster)
        hauptfenster->startKategorienAendern(kategorien);
    close();
}
