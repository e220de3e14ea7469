#pragma once

#include <QDialog>

#include "tKategorie.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QResizeEvent;
class QToolButton;
class WidgetMain;

// The category editor: the store's category names in slot order, to which
// names are appended and from which names are removed. The table itself is
// rewritten, all 20 slots, only on OK, and the main window is then called
// back to take it over.
class DialogKategorie : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kNameLaenge = kKategorieLaenge - 1;

    explicit DialogKategorie(QWidget* parent = nullptr, const char* name = nullptr,
                             bool modal = false, Qt::WindowFlags fl = Qt::WindowFlags());
    ~DialogKategorie() override;

    QGroupBox* groupBox4;
    QToolButton* toolEinfuegen;
    QLineEdit* lineTitel;
    QGroupBox* groupBox5;
    QListWidget* listKategorien;
    QToolButton* toolLoeschen;
    QPushButton* buttonOk;
    QPushButton* buttonAbbrechen;

public slots:
    // Hides QObject::setParent(QObject*) by name, as the window calls it.
    virtual void setParent(WidgetMain* parent);
    virtual void setKategorien(tKategorie* kategorienListe);

protected slots:
    virtual void languageChange();

private slots:
    virtual void removeKategorie();
    virtual void saveAndExit();
    virtual void insertKategorie();
    virtual void initialisierung();
    virtual void init();

private:
    // The first show fills the list from the table.
    void resizeEvent(QResizeEvent* aenderung) override;
    // The name field and the insert button are on while a slot is free.
    void einfuegenFreigeben();

    WidgetMain* hauptfenster;
    int ersteAnzeige;
    tKategorie* kategorien;
};
