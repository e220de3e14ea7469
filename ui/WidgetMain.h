#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "Dateistempel.h"
#include "Schreibblock.h"
#include "tKategorie.h"

class QAction;
class QCloseEvent;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QResizeEvent;
class QTableView;
class QToolButton;
class DialogEingabe;
class EintragTabelle;
class Rueckfrage;

// The program's one main window: filter and search controls, the entry
// table, the menus, and the one store it works on for its whole life.
class WidgetMain : public QMainWindow
{
    Q_OBJECT

public:
    // The values of dateiStatus.
    static constexpr int kKeineDatei = 0;
    static constexpr int kGeaendert = 1; // changed since the last save or load
    static constexpr int kGesichert = 2; // saved or loaded

    explicit WidgetMain(QWidget* parent = nullptr, const char* name = nullptr,
                        Qt::WindowFlags fl = Qt::Window);
    ~WidgetMain() override;

    // Replaces the object that asks for file names and answers; the window
    // owns it from then on. Null puts the real dialogs back.
    void setRueckfrage(Rueckfrage* neueRueckfrage);
    // What the window and its dialogs ask the user through.
    Rueckfrage& aktuelleRueckfrage();

    QComboBox* comboTyp;
    QComboBox* comboAnzeigen;
    QLabel* textSuche;
    QToolButton* toolAendern;
    QToolButton* toolSuchstringLoeschen;
    QLineEdit* lineSuche;
    QToolButton* toolNeu;
    QToolButton* toolLoeschen;
    QTableView* tableHaupt;
    QMenuBar* MenuBar;
    QMenu* popupDatei;
    QMenu* popupBearbeiten;
    QMenu* popupHilfe;
    QAction* ActionDateiOeffnen;
    QAction* ActionDateiSpeichern;
    QAction* ActionDateiBeenden;
    QAction* ActionDateiExportieren;
    QAction* ActionDateiNeu;
    QAction* ActionHilfeAbout;
    QAction* ActionDateiSpeichernUnter;
    QAction* ActionBearbeitenNeu;
    QAction* ActionBearbeitenBearbeiten;
    QAction* ActionBearbeitenLoeschen;
    QAction* ActionBearbeitenKategorien;
    QAction* ActionHilfeHilfe;

public slots:
    virtual void startExportCsv(QString dateiname);
    virtual void startExportXml(QString dateiname);
    virtual void startKategorienAendern(tKategorie* kategorienListe);

protected:
    QString vorherigeDatendatei;
    QString datendatei;
    Schreibblock schreibblock;
    int dateiStatus;

    void resizeEvent(QResizeEvent* aenderung) override;
    // The window's shortcuts come before the key bindings of the control
    // with the focus.
    bool eventFilter(QObject* beobachtet, QEvent* ereignis) override;
    // Closing by the frame asks the same question as "Beenden".
    void closeEvent(QCloseEvent* ereignis) override;

    // Asks about unsaved changes (state 1 only) and saves when told to.
    // True when the caller may go on and drop the store's content.
    bool aenderungenSichern();

    // A command changed the store: "Beenden" will ask about saving.
    void datenGeaendert();

protected slots:
    virtual void languageChange();
    virtual void menueDateiNeu();
    virtual void menueDateiOeffnen();
    virtual int menueDateiSpeichern();
    virtual void menueDateiSpeichernUnter();
    virtual void menueDateiBeenden();
    virtual void menueHilfeAbout();
    virtual void init();
    virtual void menueBearbeitenNeu();
    virtual void menueBearbeitenKategorien();
    virtual void schaltflaechenAendern(bool zustand);
    virtual void eintraegeDarstellen();
    virtual void kategorienDarstellen();
    virtual void menueBearbeitenLoeschen();
    virtual void menueBearbeitenAendern();
    virtual void menueDateiExport();
    virtual void deleteSuchstring();
    virtual void enableEditButtons();
    virtual void menueHilfeHilfe();

private:
    // The entry number in the "Nr" cell of the row that the user chose;
    // none while no row is chosen.
    std::optional<int> gewaehlteNummer() const;
    // The editor's result into the store: a new entry, or the change of
    // entry id.
    void eingabeUebernehmen(std::unique_ptr<DialogEingabe> dialog, std::optional<int> id);
    // One store call of a command. An error number is shown and ends the
    // command with store, state and table as they were (false).
    bool schreibblockAufrufen(const std::function<void()>& aufruf);
    // The same for a call that changes the store: on success the data are
    // marked as changed.
    bool schreibblockAendern(const std::function<void()>& aufruf);

private slots:
    virtual void fehlermeldungAusgeben(int fehlerNummer);

private:
    // The constructor's steps, in the order in which the form builds itself:
    // the controls with their settings, the actions, the menu bar; after the
    // texts and the initial size, the connections and the tab order.
    void steuerelementeAnlegen();
    void aktionenAnlegen();
    void menuesAnlegen();
    void verbindungenHerstellen();

    // True when the key is the shortcut of one of the window's actions.
    bool istKurzwahl(const QKeyEvent& taste) const;

    void zeigerdateiSchreiben();
    void titelSetzen();
    // A data file created or opened: it becomes the current one, with the
    // stamp it had when it was read or written.
    void dateiUebernehmen(const QString& name, const Dateistempel& stand);
    // Before a save writes over the data file: true when the file is as this
    // window last read or wrote it, or the user says to overwrite it.
    bool ueberschreibenErlaubt() const;

    EintragTabelle* tabelle;
    // The data file as this window last read or wrote it.
    Dateistempel stempel;
    std::unique_ptr<Rueckfrage> rueckfrage;
    // Set while "Beenden" closes the window, which has asked already.
    bool schliessenBestaetigt = false;
};
