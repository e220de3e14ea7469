#include "WidgetMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>

#include "Adresse.h"
#include "Dateiname.h"
#include "DialogAbout.h"
#include "DialogEingabe.h"
#include "DialogExport.h"
#include "DialogHilfe.h"
#include "DialogKategorie.h"
#include "EintragTabelle.h"
#include "EintragZeichner.h"
#include "Fehlernummern.h"
#include "Formteil.h"
#include "Latin1Texte.h"
#include "Notiz.h"
#include "Rueckfrage.h"
#include "Startlesung.h"
#include "Zeichengrenze.h"
#include "Zeigerdatei.h"
#include "images/MimeSourceRegistry.h"

namespace {

// The data file's extension, added to a chosen name that lacks it.
const QString kEndung = QStringLiteral(".kbx");

QAction* aktion(QObject* eltern, const char* name)
{
    QAction* neu = new QAction(eltern);
    neu->setObjectName(QString::fromLatin1(name));
    return neu;
}

// Text, menu text and tool tip of one action. Qt 6 shows no tool tip in the
// status bar, so the tool tip is its status tip too, unless it has its own.
void aktionBeschriften(QAction* ziel, const QString& text, const QString& menueText,
                       const QString& tipp)
{
    ziel->setIconText(text);
    ziel->setText(menueText);
    ziel->setToolTip(tipp);
    ziel->setStatusTip(tipp);
}

} // namespace

WidgetMain::WidgetMain(QWidget* parent, const char* name, Qt::WindowFlags fl)
    : QMainWindow(parent, fl),
      vorherigeDatendatei(),
      datendatei(),
      schreibblock(),
      tabelle(nullptr),
      rueckfrage(new Rueckfrage)
{
    statusBar();
    setObjectName(QString::fromLatin1(name ? name : "WidgetMain"));

    QSizePolicy politik(QSizePolicy::Minimum, QSizePolicy::Minimum);
    politik.setHorizontalStretch(0);
    politik.setVerticalStretch(0);
    politik.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(politik);
    setMinimumSize(QSize(21, 76));
    setMaximumSize(QSize(2000, 2000));
    setBaseSize(QSize(640, 480));

    // The steps of the form, in its order.
    steuerelementeAnlegen();
    aktionenAnlegen();
    menuesAnlegen();
    languageChange();
    resize(QSize(659, 462).expandedTo(minimumSizeHint()));

    verbindungenHerstellen();
    init();
}

void WidgetMain::steuerelementeAnlegen()
{
    QWidget* zentral = new QWidget(this);
    zentral->setObjectName(QString::fromLatin1("qt_central_widget"));
    setCentralWidget(zentral);

    const QSizePolicy fest(QSizePolicy::Fixed, QSizePolicy::Fixed);

    comboTyp = formteil<QComboBox>(zentral, "comboTyp", QRect(152, 5, 130, 20));
    comboTyp->setEditable(false);
    comboTyp->setSizePolicy(fest);
    comboTyp->setEnabled(false);

    comboAnzeigen = formteil<QComboBox>(zentral, "comboAnzeigen", QRect(10, 5, 130, 20));
    comboAnzeigen->setEditable(false);
    comboAnzeigen->setSizePolicy(fest);
    comboAnzeigen->setEnabled(false);

    textSuche = formteil<QLabel>(zentral, "textSuche", QRect(439, 0, 50, 30));

    toolAendern = formteil<QToolButton>(zentral, "toolAendern", QRect(350, 0, 30, 30));
    toolAendern->setIcon(QIcon(MimeSourceRegistry::fromMimeSource(QString::fromLatin1("i-k.png"))));
    toolAendern->setEnabled(false);

    toolSuchstringLoeschen =
        formteil<QToolButton>(zentral, "toolSuchstringLoeschen", QRect(630, 5, 20, 20));
    toolSuchstringLoeschen->setEnabled(false);

    lineSuche = formteil<QLineEdit>(zentral, "lineSuche", QRect(488, 5, 140, 23));
    lineSuche->setSizePolicy(fest);
    Zeichengrenze::setzen(lineSuche, 505);
    lineSuche->setFrame(true);
    lineSuche->setEnabled(false);

    toolNeu = formteil<QToolButton>(zentral, "toolNeu", QRect(320, 0, 30, 30));
    toolNeu->setIcon(QIcon(MimeSourceRegistry::fromMimeSource(QString::fromLatin1("plus-k.png"))));
    toolNeu->setEnabled(false);

    toolLoeschen = formteil<QToolButton>(zentral, "toolLoeschen", QRect(380, 0, 30, 30));
    toolLoeschen->setIcon(
        QIcon(MimeSourceRegistry::fromMimeSource(QString::fromLatin1("delete-k.png"))));
    toolLoeschen->setEnabled(false);

    tableHaupt = formteil<QTableView>(zentral, "tableHaupt", QRect(0, 30, 660, 400));
    tabelle = new EintragTabelle(tableHaupt);
    tableHaupt->setModel(tabelle);
    // Cells hold one line, cut at their edge, and keep their laid-out texts
    // from one rebuild to the next.
    tableHaupt->setWordWrap(false);
    tableHaupt->setItemDelegate(new EintragZeichner(tableHaupt));
    tableHaupt->horizontalHeader()->setSectionsMovable(false);
    tableHaupt->verticalHeader()->setSectionsMovable(false);
    tableHaupt->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableHaupt->setSortingEnabled(false);
    tableHaupt->setSelectionMode(QAbstractItemView::SingleSelection);
    tableHaupt->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the filter boxes instead of walking its cells.
    tableHaupt->setTabKeyNavigation(false);
    tableHaupt->setEnabled(false);
}

void WidgetMain::aktionenAnlegen()
{
    ActionDateiOeffnen = aktion(this, "ActionDateiOeffnen");
    ActionDateiSpeichern = aktion(this, "ActionDateiSpeichern");
    ActionDateiSpeichern->setEnabled(false);
    ActionDateiBeenden = aktion(this, "ActionDateiBeenden");
    ActionDateiExportieren = aktion(this, "ActionDateiExportieren");
    ActionDateiExportieren->setEnabled(false);
    ActionDateiNeu = aktion(this, "ActionDateiNeu");
    ActionHilfeAbout = aktion(this, "ActionHilfeAbout");
    ActionDateiSpeichernUnter = aktion(this, "ActionDateiSpeichernUnter");
    ActionDateiSpeichernUnter->setEnabled(false);
    ActionBearbeitenNeu = aktion(this, "ActionBearbeitenNeu");
    ActionBearbeitenNeu->setEnabled(false);
    ActionBearbeitenBearbeiten = aktion(this, "ActionBearbeitenBearbeiten");
    ActionBearbeitenBearbeiten->setEnabled(false);
    ActionBearbeitenLoeschen = aktion(this, "ActionBearbeitenLoeschen");
    ActionBearbeitenLoeschen->setEnabled(false);
    ActionBearbeitenKategorien = aktion(this, "ActionBearbeitenKategorien");
    ActionBearbeitenKategorien->setEnabled(false);
    ActionHilfeHilfe = aktion(this, "ActionHilfeHilfe");
}

void WidgetMain::menuesAnlegen()
{
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QString::fromLatin1("MenuBar"));
    setMenuBar(MenuBar);

    popupDatei = new QMenu(this);
    popupDatei->addAction(ActionDateiNeu);
    popupDatei->addAction(ActionDateiOeffnen);
    popupDatei->addAction(ActionDateiSpeichern);
    popupDatei->addAction(ActionDateiSpeichernUnter);
    popupDatei->addSeparator();
    popupDatei->addAction(ActionDateiExportieren);
    popupDatei->addAction(ActionDateiBeenden);
    MenuBar->addMenu(popupDatei);

    popupBearbeiten = new QMenu(this);
    popupBearbeiten->addAction(ActionBearbeitenNeu);
    popupBearbeiten->addAction(ActionBearbeitenBearbeiten);
    popupBearbeiten->addAction(ActionBearbeitenLoeschen);
    popupBearbeiten->addSeparator();
    popupBearbeiten->addAction(ActionBearbeitenKategorien);
    MenuBar->addMenu(popupBearbeiten);

    popupHilfe = new QMenu(this);
    popupHilfe->addAction(ActionHilfeHilfe);
    popupHilfe->addAction(ActionHilfeAbout);
    MenuBar->addMenu(popupHilfe);
}

// The connections in the form's order, then its tab order.
void WidgetMain::verbindungenHerstellen()
{
    connect(ActionDateiBeenden, &QAction::triggered, this, &WidgetMain::menueDateiBeenden);
    connect(ActionDateiNeu, &QAction::triggered, this, &WidgetMain::menueDateiNeu);
    connect(ActionDateiOeffnen, &QAction::triggered, this, &WidgetMain::menueDateiOeffnen);
    connect(ActionHilfeAbout, &QAction::triggered, this, &WidgetMain::menueHilfeAbout);
    connect(ActionDateiSpeichernUnter, &QAction::triggered, this,
            &WidgetMain::menueDateiSpeichernUnter);
    connect(ActionDateiSpeichern, &QAction::triggered, this, &WidgetMain::menueDateiSpeichern);
    connect(ActionBearbeitenNeu, &QAction::triggered, this, &WidgetMain::menueBearbeitenNeu);
    connect(ActionBearbeitenKategorien, &QAction::triggered, this,
            &WidgetMain::menueBearbeitenKategorien);
    connect(toolNeu, &QToolButton::clicked, this, &WidgetMain::menueBearbeitenNeu);
    connect(toolAendern, &QToolButton::clicked, this, &WidgetMain::menueBearbeitenAendern);
    connect(comboAnzeigen, &QComboBox::activated, this, &WidgetMain::eintraegeDarstellen);
    connect(toolLoeschen, &QToolButton::clicked, this, &WidgetMain::menueBearbeitenLoeschen);
    connect(ActionBearbeitenLoeschen, &QAction::triggered, this,
            &WidgetMain::menueBearbeitenLoeschen);
    connect(ActionBearbeitenBearbeiten, &QAction::triggered, this,
            &WidgetMain::menueBearbeitenAendern);
    // The edit controls follow the chosen row: current and selected. A click,
    // the arrow keys and Ctrl+click change the selection, while the focus
    // alone (Tab, the window activated again) makes the first row current
    // without selecting it; a move of the current row counts as well.
    connect(tableHaupt->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &WidgetMain::enableEditButtons);
    connect(tableHaupt->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &WidgetMain::enableEditButtons);
    connect(lineSuche, &QLineEdit::textChanged, this, &WidgetMain::eintraegeDarstellen);
    connect(comboTyp, &QComboBox::activated, this, &WidgetMain::eintraegeDarstellen);
    connect(ActionDateiExportieren, &QAction::triggered, this, &WidgetMain::menueDateiExport);
    connect(toolSuchstringLoeschen, &QToolButton::clicked, this, &WidgetMain::deleteSuchstring);
    connect(tableHaupt, &QTableView::doubleClicked, this, &WidgetMain::menueBearbeitenAendern);
    connect(ActionHilfeHilfe, &QAction::triggered, this, &WidgetMain::menueHilfeHilfe);

    setTabOrder(tableHaupt, comboAnzeigen);
    setTabOrder(comboAnzeigen, comboTyp);
    setTabOrder(comboTyp, lineSuche);

    // Every place the focus can be in the window.
    for (QWidget* platz : {static_cast<QWidget*>(lineSuche), static_cast<QWidget*>(tableHaupt),
                           static_cast<QWidget*>(comboAnzeigen), static_cast<QWidget*>(comboTyp)})
        platz->installEventFilter(this);
}

// The control with the focus may claim a key before the shortcuts see it;
// on X11 the search field keeps Ctrl+E as the end of its line. A shortcut of
// the window is refused to it: the key goes to the action, and to the
// control as usual when no enabled action takes it. Only a character typed
// into the search field stays text, "?" too, as in any text field.
bool WidgetMain::eventFilter(QObject* beobachtet, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::ShortcutOverride) {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        const Qt::KeyboardModifiers befehl =
            Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        const bool zeichen = beobachtet == lineSuche && !(taste->modifiers() & befehl) &&
                             !taste->text().isEmpty() && taste->text().at(0).isPrint();
        if (!zeichen && istKurzwahl(*taste)) {
            taste->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(beobachtet, ereignis);
}

bool WidgetMain::istKurzwahl(const QKeyEvent& taste) const
{
    const QKeySequence folge(
        QKeyCombination(taste.modifiers() & ~Qt::KeypadModifier, Qt::Key(taste.key())));
    for (const QAction* a :
         {ActionDateiOeffnen, ActionDateiSpeichern, ActionDateiBeenden, ActionDateiExportieren,
          ActionDateiNeu, ActionHilfeAbout, ActionDateiSpeichernUnter, ActionBearbeitenNeu,
          ActionBearbeitenBearbeiten, ActionBearbeitenLoeschen, ActionBearbeitenKategorien,
          ActionHilfeHilfe}) {
        if (!a->shortcut().isEmpty() && a->shortcut() == folge)
            return true;
    }
    return false;
}

WidgetMain::~WidgetMain() = default;

void WidgetMain::setRueckfrage(Rueckfrage* neueRueckfrage)
{
    rueckfrage.reset(neueRueckfrage ? neueRueckfrage : new Rueckfrage);
}

void WidgetMain::languageChange()
{
    setWindowTitle(tr("Ombra Co  Kolibrax 1.0"));
    comboTyp->clear();
    comboTyp->addItem(tr("ALLE"));
    comboTyp->addItem(tr("Notizen"));
    comboTyp->addItem(tr("Adressen"));
    textSuche->setText(tr("Suchen"));
    toolAendern->setText(QString());
    toolSuchstringLoeschen->setText(tr("x"));
    toolNeu->setText(QString());
    toolLoeschen->setText(QString());

    aktionBeschriften(ActionDateiOeffnen, tr("Öffnen"), tr("&Öffnen..."),
                      tr("eine bestehende Datendatei öffnen"));
    ActionDateiOeffnen->setShortcut(QKeySequence(QString()));
    aktionBeschriften(ActionDateiSpeichern, tr("Speichern"), tr("&Speichern"),
                      tr("alle Einträge in der Datendatei speichern"));
    ActionDateiSpeichern->setShortcut(QKeySequence(tr("Ctrl+S")));
    aktionBeschriften(ActionDateiBeenden, tr("Beenden"), tr("B&eenden"), tr("Kolibrax beenden"));
    ActionDateiBeenden->setShortcut(QKeySequence(tr("Ctrl+Q")));
    aktionBeschriften(ActionDateiExportieren, tr("Exportieren..."), tr("E&xportieren..."),
                      tr("alle Einträge in CSV oder XML exportieren"));
    ActionDateiExportieren->setShortcut(QKeySequence(tr("Ctrl+E")));
    aktionBeschriften(ActionDateiNeu, tr("Neu..."), tr("&Neu..."),
                      tr("eine neue Datendatei erstellen"));
    aktionBeschriften(ActionHilfeAbout, tr("Über Kolibrax"), tr("&Über Kolibrax..."),
                      tr("Über Kolibrax"));
    aktionBeschriften(ActionDateiSpeichernUnter, tr("Speichern unter..."),
                      tr("S&peichern unter..."),
                      tr("eine neue Datendatei zum speichern aller Einträge auswählen"));
    aktionBeschriften(ActionBearbeitenNeu, tr("Eintrag e&rstellen..."), tr("Eintrag e&rstellen..."),
                      tr("einen neuen Eintrag erstellen"));
    ActionBearbeitenNeu->setShortcut(QKeySequence(tr("Ctrl+N")));
    aktionBeschriften(ActionBearbeitenBearbeiten, tr("Eintrag bearbeiten..."),
                      tr("&Eintrag bearbeiten..."), tr("den ausgewählten Eintrag bearbeiten"));
    ActionBearbeitenBearbeiten->setStatusTip(tr("den ausgewählten Eintrag bearbeiten"));
    ActionBearbeitenBearbeiten->setShortcut(QKeySequence(tr("Ctrl+I")));
    aktionBeschriften(ActionBearbeitenLoeschen, tr("Eintrag löschen"), tr("Eintrag &löschen"),
                      tr("den ausgewählten Eintrag löschen"));
    ActionBearbeitenLoeschen->setShortcut(QKeySequence(tr("Ctrl+L")));
    aktionBeschriften(ActionBearbeitenKategorien, tr("Kategorien bearbeiten"),
                      tr("&Kategorien bearbeiten..."), tr("Kategorien bearbeiten"));
    ActionBearbeitenKategorien->setShortcut(QKeySequence(tr("Ctrl+K")));
    aktionBeschriften(ActionHilfeHilfe, tr("&Hilfe..."), tr("&Hilfe..."), tr("Hilfe aufrufen"));
    ActionHilfeHilfe->setShortcut(QKeySequence(tr("?")));

    const QList<QAction*> menues = MenuBar->actions();
    if (menues.contains(popupDatei->menuAction()))
        popupDatei->setTitle(tr("&Datei"));
    if (menues.contains(popupBearbeiten->menuAction()))
        popupBearbeiten->setTitle(tr("&Bearbeiten"));
    if (menues.contains(popupHilfe->menuAction()))
        popupHilfe->setTitle(tr("&Hilfe"));
}

void WidgetMain::resizeEvent(QResizeEvent* aenderung)
{
    int w = aenderung->size().width() - 22;
    if (w <= 599)
        w = 600;
    // The menu bar sits inside the window here, above the central widget;
    // without this the table would run under the status bar.
    const int menueHoehe = MenuBar->isNativeMenuBar() ? 0 : MenuBar->height();
    const int h = aenderung->size().height() - 70 - menueHoehe;

    tableHaupt->setGeometry(10, 30, w, h);
    eintraegeDarstellen();
    lineSuche->setGeometry(w - 141, 5, 130, 20);
    textSuche->setGeometry(w - 191, 0, 50, 30);
    toolSuchstringLoeschen->setGeometry(w - 11, 5, 20, 20);
    const int x = static_cast<int>(w / 1.85);
    toolNeu->setGeometry(x - 30, 0, 30, 30);
    toolAendern->setGeometry(x, 0, 30, 30);
    toolLoeschen->setGeometry(x + 30, 0, 30, 30);
}

void WidgetMain::closeEvent(QCloseEvent* ereignis)
{
    if (schliessenBestaetigt || aenderungenSichern())
        ereignis->accept();
    else
        ereignis->ignore();
}

bool WidgetMain::aenderungenSichern()
{
    if (dateiStatus != kGeaendert)
        return true;
    switch (rueckfrage->aenderungenSpeichern()) {
    case Rueckfrage::Speichern:
        return menueDateiSpeichern() == 1;
    case Rueckfrage::NichtSpeichern:
        return true;
    case Rueckfrage::Abbrechen:
        break;
    }
    return false;
}

void WidgetMain::datenGeaendert()
{
    dateiStatus = kGeaendert;
}

void WidgetMain::schaltflaechenAendern(bool zustand)
{
    ActionDateiSpeichern->setEnabled(zustand);
    ActionDateiSpeichernUnter->setEnabled(zustand);
    ActionDateiExportieren->setEnabled(zustand);
    ActionBearbeitenNeu->setEnabled(zustand);
    ActionBearbeitenBearbeiten->setEnabled(zustand);
    ActionBearbeitenKategorien->setEnabled(zustand);
    ActionBearbeitenLoeschen->setEnabled(zustand);
    comboAnzeigen->setEnabled(zustand);
    comboTyp->setEnabled(zustand);
    lineSuche->setEnabled(zustand);
    toolNeu->setEnabled(zustand);
    toolAendern->setEnabled(zustand);
    toolLoeschen->setEnabled(zustand);
    toolSuchstringLoeschen->setEnabled(zustand);
    tableHaupt->setEnabled(zustand);
}

void WidgetMain::titelSetzen()
{
    setWindowTitle(QString::fromUtf8("Ombra Co  Kolibrax 1.0   -%1-").arg(datendatei));
}

void WidgetMain::init()
{
    // Column set-up. The model always has the five columns; the rows come
    // with the first resize event.
    tableHaupt->verticalHeader()->hide();
    QHeaderView* kopf = tableHaupt->horizontalHeader();
    kopf->resizeSection(0, 50);
    kopf->resizeSection(1, 100);
    kopf->resizeSection(2, 250);
    kopf->resizeSection(3, 100);
    kopf->resizeSection(4, 100);

    // The last saved data file, read on main()'s start-up thread when that
    // was started. Any failure means a start without one, and no message.
    if (!Startlesung::zeigerdateiLesen(datendatei)) {
        dateiStatus = kKeineDatei;
        return;
    }

    // The stamp is taken before the read, also on the start-up thread: a
    // change in between is asked about later rather than missed.
    Dateistempel stand;
    try {
        Startlesung::dateiEinlesen(schreibblock, datendatei, stand);
    } catch (int) {
        dateiStatus = kKeineDatei;
        return;
    }
    stempel = stand;
    dateiStatus = kGesichert;
    titelSetzen();
    schaltflaechenAendern(true);
}

void WidgetMain::menueDateiNeu()
{
    if (!aenderungenSichern())
        return;
    for (;;) {
        const QString name = mitEndung(rueckfrage->dateinameSpeichern(), kEndung);
        if (name.isEmpty())
            return;
        if (QFileInfo::exists(name)) {
            const Rueckfrage::Antwort antwort = rueckfrage->ueberschreiben(name);
            if (antwort == Rueckfrage::NichtSpeichern)
                continue;
            if (antwort == Rueckfrage::Abbrechen)
                return;
        }
        try {
            schreibblock.dateiAnlegen(dateiname(name).constData());
        } catch (int fehler) {
            fehlermeldungAusgeben(fehler);
            continue;
        }
        dateiUebernehmen(name, Dateistempel::lesen(name));
        return;
    }
}

void WidgetMain::menueDateiOeffnen()
{
    if (!aenderungenSichern())
        return;
    const QString name = mitEndung(rueckfrage->dateinameOeffnen(), kEndung);
    if (name.isEmpty())
        return;
    const Dateistempel stand = Dateistempel::lesen(name);
    try {
        schreibblock.dateiEinlesen(dateiname(name).constData());
    } catch (int fehler) {
        fehlermeldungAusgeben(fehler);
        return;
    }
    dateiUebernehmen(name, stand);
}

void WidgetMain::dateiUebernehmen(const QString& name, const Dateistempel& stand)
{
    stempel = stand;
    datendatei = name;
    titelSetzen();
    vorherigeDatendatei = QString();
    dateiStatus = kGesichert;
    schaltflaechenAendern(true);
    eintraegeDarstellen();
}

int WidgetMain::menueDateiSpeichern()
{
    // Not saved: after a save-as the previous path is current again.
    const auto zurueck = [this] {
        if (!vorherigeDatendatei.isNull())
            datendatei = vorherigeDatendatei;
        vorherigeDatendatei = QString();
    };
    if (!ueberschreibenErlaubt()) {
        // The data stay unsaved and the file as it is, without a message.
        zurueck();
        return 0;
    }
    try {
        schreibblock.dateiSpeichern(dateiname(datendatei).constData());
    } catch (int fehler) {
        zurueck();
        fehlermeldungAusgeben(fehler);
        return 0;
    }
    stempel = Dateistempel::lesen(datendatei);
    vorherigeDatendatei = QString();
    zeigerdateiSchreiben();
    titelSetzen();
    dateiStatus = kGesichert;
    return 1;
}

bool WidgetMain::ueberschreibenErlaubt() const
{
    // One stat. A file that is not there holds nothing to lose. "Speichern
    // unter..." onto another file has asked its own overwrite question; onto
    // the open data file it is a save like this one.
    const Dateistempel jetzt = Dateistempel::lesen(datendatei);
    if (!jetzt.vorhanden() || !jetzt.selbeDatei(stempel) || jetzt == stempel)
        return true;
    return rueckfrage->fremdeAenderungUeberschreiben(datendatei);
}

void WidgetMain::zeigerdateiSchreiben()
{
    // A pointer file that cannot be written only costs the reopening at the
    // next start; the save itself has succeeded.
    Zeigerdatei::schreiben(datendatei);
}

void WidgetMain::menueDateiSpeichernUnter()
{
    const QString name = mitEndung(rueckfrage->dateinameSpeichern(), kEndung);
    if (name.isEmpty())
        return;
    if (QFileInfo::exists(name) && rueckfrage->ueberschreiben(name) != Rueckfrage::Speichern)
        return;
    vorherigeDatendatei = datendatei;
    datendatei = name;
    menueDateiSpeichern();
}

void WidgetMain::menueDateiBeenden()
{
    if (!aenderungenSichern())
        return;
    // The question has been answered; the close event must not ask again.
    schliessenBestaetigt = true;
    close();
    schliessenBestaetigt = false;
}

void WidgetMain::eintraegeDarstellen()
{
    std::unique_ptr<ResultatShort[]> liste;
    const tKategorie* kategorien = nullptr;
    try {
        kategorien = schreibblock.getKategorie();
        // An empty box has no current item; its "ALLE" is what it will show.
        const int kategorie = qMax(comboAnzeigen->currentIndex(), 0);
        const int typ = qMax(comboTyp->currentIndex(), 0);
        if (lineSuche->text().isEmpty()) {
            liste = schreibblock.eintraegeAusgeben(kategorie, typ);
        } else {
            const QByteArray text = latin1Bytes(lineSuche->text());
            liste = schreibblock.eintraegeSuchen(text.constData(), kategorie, typ);
        }
    } catch (int fehler) {
        fehlermeldungAusgeben(fehler);
        return;
    }
    tabelle->neuAufbauen(std::move(liste), kategorien);

    toolAendern->setEnabled(false);
    toolLoeschen->setEnabled(false);
    ActionBearbeitenBearbeiten->setEnabled(false);
    ActionBearbeitenLoeschen->setEnabled(false);
    kategorienDarstellen();
}

void WidgetMain::kategorienDarstellen()
{
    const tKategorie* kategorien = nullptr;
    try {
        kategorien = schreibblock.getKategorie();
    } catch (int fehler) {
        fehlermeldungAusgeben(fehler);
        return;
    }
    const int index = qMax(comboAnzeigen->currentIndex(), 0);
    comboAnzeigen->clear();
    comboAnzeigen->addItem(QString::fromLatin1("ALLE"));
    comboAnzeigen->addItems(kategorieNamen(kategorien));
    comboAnzeigen->setCurrentIndex(comboAnzeigen->count() > index ? index : 0);
}

void WidgetMain::deleteSuchstring()
{
    lineSuche->setText(QString());
    eintraegeDarstellen();
}

void WidgetMain::enableEditButtons()
{
    // The commands' own rule: a current row that is selected. Ctrl+click
    // takes the selection off the row and leaves it current.
    const bool gewaehlt = gewaehlteNummer().has_value();
    toolAendern->setEnabled(gewaehlt);
    toolLoeschen->setEnabled(gewaehlt);
    ActionBearbeitenBearbeiten->setEnabled(gewaehlt);
    ActionBearbeitenLoeschen->setEnabled(gewaehlt);
}

// The message of every error number that the store or the window reports,
// as UTF-8; any other number is shown as it is.
static const struct
{
    int nummer;
    const char* text;
} kFehlermeldungen[] = {
    {Fehler::kDateiSpeichern, "Die persönliche Datendatei konnte nicht abgespeichert werden."},
    {Fehler::kDateiAnlegen, "Die persönliche Datendatei kann nicht angelegt werden."},
    {Fehler::kDateiLesen, "Die persönliche Datendatei kann nicht gelesen werden."},
    {Fehler::kDateiInhalt, "Die persönliche Datendatei enthält fehlerhafte Daten."},
    {Fehler::kDateiname, "Der Dateiname war fehlerhaft."},
    {Fehler::kSpeicher, "Es ist eine Speicherverletzung aufgetreten"},
    {Fehler::kKategorie, "Die Kategorie enthält einen fehlerhaften Wert."},
    {Fehler::kFilter, "Der Filter enthält einen fehlerhaften Wert."},
    {Fehler::kSuchtext, "Der Suchstring enthält einen fehlerhaften Wert."},
    {Fehler::kId, "Die ID enthält einen fehlerhaften Wert."},
    {Fehler::kTyp, "Der Typ enthält einen fehlerhaften Wert."},
    {Fehler::kZeitpunkt, "Der Zeitpunkt enthält einen fehlerhaften Wert."},
    {Fehler::kIntern, "Es ist ein interner Fehler aufgetreten. Falls sie weiterarbeiten, kann es "
                      "zu Datenverlust führen."},
    {Fehler::kNotizTitel, "Der Notiztitel enthält fehlerhafte Daten."},
    {Fehler::kNotizText, "Der Notiztext enthält fehlerhaften Daten."},
    {Fehler::kAdresseName, "Der Adressname enthält fehlerhafte Daten."},
    {Fehler::kAdresseStrasse, "Die Adressstrasse enthält fehlerhafte Daten."},
    {Fehler::kAdressePlz, "Die AdressPLZ enthält fehlerhafte Daten."},
    {Fehler::kAdresseOrt, "Der Adressort enthält fehlerhafte Daten."},
    {Fehler::kResultatFirst, "Der Name oder Titel enthält einen fehlerhaften Wert."},
    {Fehler::kResultatSecond, "Die Straße oder der Text enthält einen fehlerhaften Wert."},
    {Fehler::kResultatThird, "Die Postleitzahl enthält einen fehlerhaften Wert."},
    {Fehler::kResultatFourth, "Der Ort enthält einen fehlerhaften Wert."},
};

void WidgetMain::fehlermeldungAusgeben(int fehlerNummer)
{
    QString meldung = QString::fromUtf8("Fehlernummer: %1").arg(fehlerNummer);
    for (const auto& eintrag : kFehlermeldungen) {
        if (eintrag.nummer == fehlerNummer) {
            meldung = QString::fromUtf8(eintrag.text);
            break;
        }
    }
    QMessageBox::critical(
        this, QString::fromUtf8("Fehler"),
        QString::fromUtf8("Folgender Fehler ist aufgetreten:\n\n %1").arg(meldung));
}

namespace {

// A dialog for one command: a modal child named "dialog", deleted with the
// pointer on every path of the command.
template <class Dialog>
std::unique_ptr<Dialog> dialogErstellen(WidgetMain* fenster)
{
    return std::make_unique<Dialog>(fenster, "dialog", true, Qt::WindowFlags());
}

void ausfuehren(QDialog& dialog)
{
    dialog.show();
    dialog.exec();
}

// The editor's texts in buffers of the store's array sizes.
struct Eintragstexte
{
    explicit Eintragstexte(const DialogEingabe& dialog)
    {
        latin1Kopie(titel, dialog.titelText);
        latin1Kopie(text, dialog.notizText);
        latin1Kopie(name, dialog.nameText);
        latin1Kopie(strasse, dialog.strasseText);
        latin1Kopie(plz, dialog.plzText);
        latin1Kopie(ort, dialog.stadtText);
    }

    char titel[Notiz::kTitelGroesse];
    char text[Notiz::kTextGroesse];
    char name[Adresse::kNameGroesse];
    char strasse[Adresse::kStrasseGroesse];
    char plz[Adresse::kPlzGroesse];
    char ort[Adresse::kOrtGroesse];
};

} // namespace

std::optional<int> WidgetMain::gewaehlteNummer() const
{
    // Only a highlighted row counts: the view makes a row current on mere
    // focus, without selecting it.
    const QModelIndex aktuell = tableHaupt->currentIndex();
    if (aktuell.row() < 0 || !tableHaupt->selectionModel()->isRowSelected(aktuell.row(), {}))
        return std::nullopt;
    // A text that is no number reads as 0, which no entry has.
    return aktuell.siblingAtColumn(0).data().toString().toInt(nullptr, 10);
}

bool WidgetMain::schreibblockAufrufen(const std::function<void()>& aufruf)
{
    try {
        aufruf();
    } catch (int fehler) {
        fehlermeldungAusgeben(fehler);
        return false;
    }
    return true;
}

bool WidgetMain::schreibblockAendern(const std::function<void()>& aufruf)
{
    if (!schreibblockAufrufen(aufruf))
        return false;
    datenGeaendert();
    return true;
}

void WidgetMain::menueBearbeitenNeu()
{
    auto dialog = dialogErstellen<DialogEingabe>(this);
    // No category, time stamp or text: the editor starts with the first
    // category and its own reading of the clock.
    dialog->typ = Typ::kNotiz;
    dialog->kategorien = schreibblock.getKategorie();
    dialog->eingabeOk = 0;
    dialog->modusBearbeiten = 0;
    ausfuehren(*dialog);
    eingabeUebernehmen(std::move(dialog), std::nullopt);
}

void WidgetMain::menueBearbeitenAendern()
{
    // The command's own copy of the entry's time stamp outlives the editor.
    tZeitpunkt zeitpunkt{};
    auto dialog = dialogErstellen<DialogEingabe>(this);
    const std::optional<int> id = gewaehlteNummer();
    if (!id)
        return;
    std::unique_ptr<ResultatBig> eintrag;
    try {
        eintrag = schreibblock.eintragAusgeben(*id);
    } catch (int fehler) {
        fehlermeldungAusgeben(fehler);
        return;
    }

    dialog->modusBearbeiten = 1;
    dialog->kategorien = schreibblock.getKategorie();
    dialog->typ = eintrag->getTyp();
    dialog->kategorie = eintrag->getKategorie();
    zeitpunkt = eintrag->getZeitpunkt();
    dialog->zeitpunkt = &zeitpunkt;
    const QString first = latin1Text(eintrag->getFirst(), ResultatBig::kFirstGroesse);
    const QString second = latin1Text(eintrag->getSecond(), ResultatBig::kSecondGroesse);
    if (dialog->typ == Typ::kNotiz) {
        dialog->titelText = first;
        dialog->notizText = second;
    } else if (dialog->typ == Typ::kAdresse) {
        dialog->nameText = first;
        dialog->strasseText = second;
        dialog->plzText = latin1Text(eintrag->getThird(), ResultatBig::kThirdGroesse);
        dialog->stadtText = latin1Text(eintrag->getFourth(), ResultatBig::kFourthGroesse);
    }
    eintrag.reset();

    // The number stays the one taken before the editor opened.
    ausfuehren(*dialog);
    eingabeUebernehmen(std::move(dialog), id);
}

void WidgetMain::eingabeUebernehmen(std::unique_ptr<DialogEingabe> dialog, std::optional<int> id)
{
    if (dialog->eingabeOk == 0) {
        dialog.reset();
        eintraegeDarstellen();
        return;
    }
    const Eintragstexte t(*dialog);
    const int kategorie = dialog->kategorie;
    const bool adresse = dialog->typ == Typ::kAdresse;
    const bool geaendert = schreibblockAendern([&] {
        if (adresse && id)
            schreibblock.eintragAendern(*id, t.name, t.strasse, t.plz, t.ort, kategorie);
        else if (adresse)
            schreibblock.eintragEinfuegen(t.name, t.strasse, t.plz, t.ort, kategorie);
        else if (id)
            schreibblock.eintragAendern(*id, t.titel, t.text, kategorie);
        else
            schreibblock.eintragEinfuegen(t.titel, t.text, kategorie);
    });
    dialog.reset();
    if (geaendert)
        eintraegeDarstellen();
}

void WidgetMain::menueBearbeitenLoeschen()
{
    // No question. Without a chosen row the store is not called and nothing
    // counts as changed.
    const std::optional<int> id = gewaehlteNummer();
    if (id && !schreibblockAendern([&] { schreibblock.eintragLoeschen(*id); }))
        return;
    eintraegeDarstellen();
}

void WidgetMain::menueBearbeitenKategorien()
{
    auto dialog = dialogErstellen<DialogKategorie>(this);
    dialog->setParent(this);
    dialog->setKategorien(schreibblock.getKategorie());
    ausfuehren(*dialog);
    dialog.reset();
    // After OK and after cancelling alike.
    eintraegeDarstellen();
}

void WidgetMain::startKategorienAendern(tKategorie* kategorienListe)
{
    // The dialog wrote names of at most 29 characters, and the indexes stop
    // at 19: the store takes every slot. OK without a change counts as a
    // change too.
    schreibblockAendern([&] {
        for (int i = 0; i < kKategorieAnzahl; ++i)
            schreibblock.modifyKategorie(kategorienListe->slot[i], i);
    });
}

Rueckfrage& WidgetMain::aktuelleRueckfrage()
{
    return *rueckfrage;
}

void WidgetMain::menueDateiExport()
{
    // The export runs inside the dialog's loop, through the two call-backs.
    auto dialog = dialogErstellen<DialogExport>(this);
    dialog->setParent(this);
    ausfuehren(*dialog);
}

// An export changes nothing but its file: a failure is only reported.
void WidgetMain::startExportCsv(QString pfad)
{
    schreibblockAufrufen([&] { schreibblock.exportToCsv(dateiname(pfad).constData()); });
}

void WidgetMain::startExportXml(QString pfad)
{
    schreibblockAufrufen([&] { schreibblock.exportToXml(dateiname(pfad).constData()); });
}

void WidgetMain::menueHilfeHilfe()
{
    auto dialog = dialogErstellen<DialogHilfe>(this);
    ausfuehren(*dialog);
}

void WidgetMain::menueHilfeAbout()
{
    auto dialog = dialogErstellen<DialogAbout>(this);
    ausfuehren(*dialog);
}
