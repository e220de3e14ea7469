// Start of the main window: its controls, actions and menus, the reopening
// of the last data file through the pointer file, and the resize layout.
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "Arbeitsordner.h"
#include "BoxBeantworter.h"
#include "Dateien.h"
#include "PruefFenster.h"
#include "Testdatei.h"
#include "Uebersetzung.h"
#include "Wachhund.h"
#include "Widgetbilanz.h"
#include "Zeichengrenze.h"

namespace {

// Expected window title whenever no data file is open; the reopen tests compare against it again
// to show that a failed start leaves the title untouched.
const QString kTitel = QStringLiteral("Ombra Co  Kolibrax 1.0");

// Controls that only an open data file enables.
QStringList abhaengigeObjekte()
{
    // aktiv looks up each name with findChild, so it must equal the objectName of an action or
    // widget on the window. After a start without a file the whole list must be off; after a
    // successful reopen it must be on, apart from four edit controls.
    return {"ActionDateiSpeichern",
            "ActionDateiSpeichernUnter",
            "ActionDateiExportieren",
            "ActionBearbeitenNeu",
            "ActionBearbeitenBearbeiten",
            "ActionBearbeitenKategorien",
            "ActionBearbeitenLoeschen",
            "comboAnzeigen",
            "comboTyp",
            "lineSuche",
            "toolNeu",
            "toolAendern",
            "toolLoeschen",
            "toolSuchstringLoeschen",
            "tableHaupt"};
}

// Tries QAction first and QWidget second, because actions are not widgets. A name that matches
// neither, including one that is not found at all, logs a warning and yields false, so it reads as
// disabled.
bool aktiv(QObject* fenster, const QString& name)
{
    QObject* objekt = fenster->findChild<QObject*>(name);
    if (auto* aktion = qobject_cast<QAction*>(objekt))
        return aktion->isEnabled();
    if (auto* widget = qobject_cast<QWidget*>(objekt))
        return widget->isEnabled();
    qWarning("no object %s", qPrintable(name));
    return false;
}

} // namespace

class tst_WidgetMainStart : public QObject
{
    Q_OBJECT

private slots:
    // Keeps the application alive when a test's window is destroyed, so later test functions still
    // have a working event loop.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init()
    {
        // A fresh Widgetbilanz and Arbeitsordner are made before every test function and every
        // data row.
        bilanz = std::make_unique<Widgetbilanz>();
        ordner = std::make_unique<Arbeitsordner>();
    }
    void cleanup()
    {
        // The folder is released first, and only then is the bilanz asked what is left over. A
        // non-empty list fails the test, with the leftover names joined by commas.
        ordner.reset();
        QVERIFY2(bilanz->uebrig().isEmpty(), qPrintable(bilanz->uebrig().join(", ")));
    }

    void startOhneDatendatei();
    void steuerelemente();
    void tabellenSpalten();
    void tabReihenfolge();
    void aktionen_data();
    void aktionen();
    void menues();
    void deutscheWerkzeugtexte();
    void wiederoeffnen_data();
    void wiederoeffnen();
    void langeZeilen_data();
    void langeZeilen();
    void langeZeileOhneDatei();
    void besondereZeigerdatei_data();
    void besondereZeigerdatei();
    void zeilenInZeichen_data();
    void zeilenInZeichen();
    void layout_data();
    void layout();

private:
    // Owned per test: created in init and checked and replaced around each run.
    std::unique_ptr<Widgetbilanz> bilanz;
    std::unique_ptr<Arbeitsordner> ordner;
};

void tst_WidgetMainStart::startOhneDatendatei()
{
    PruefFenster w;
    w.show();
    QCOMPARE(w.objectName(), QStringLiteral("WidgetMain"));
    QCOMPARE(w.windowTitle(), kTitel);
    // Status 0 with null file names means no data file was read; the reopen tests expect 2 after a
    // good one.
    QCOMPARE(w.dateiStatus, 0);
    QVERIFY(w.datendatei.isNull());
    QVERIFY(w.vorherigeDatendatei.isNull());
    QCOMPARE(w.size(), QSize(659, 462));
    QCOMPARE(w.minimumSize(), QSize(21, 76));
    QCOMPARE(w.maximumSize(), QSize(2000, 2000));
    QCOMPARE(w.centralWidget()->objectName(), QStringLiteral("qt_central_widget"));

    // Everything that needs a file must be off, while file creation, opening, quitting, help and
    // textSuche stay on.
    for (const QString& name : abhaengigeObjekte())
        QVERIFY2(!aktiv(&w, name), qPrintable(name));
    for (const char* name : {"ActionDateiNeu", "ActionDateiOeffnen", "ActionDateiBeenden",
                             "ActionHilfeHilfe", "ActionHilfeAbout", "textSuche"})
        QVERIFY2(aktiv(&w, name), name);
    // The table model exists but holds no rows.
    QCOMPARE(w.tableHaupt->model()->rowCount(), 0);
}

void tst_WidgetMainStart::steuerelemente()
{
    PruefFenster w;
    w.show();
    QCOMPARE(w.comboTyp->count(), 3);
    QCOMPARE(w.comboTyp->itemText(0), QStringLiteral("ALLE"));
    QCOMPARE(w.comboTyp->itemText(1), QStringLiteral("Notizen"));
    QCOMPARE(w.comboTyp->itemText(2), QStringLiteral("Adressen"));
    QCOMPARE(w.comboTyp->currentText(), QStringLiteral("ALLE"));
    // The first rebuild ran while the category box was still empty.
    QCOMPARE(w.comboAnzeigen->count(), 3);
    QCOMPARE(w.comboAnzeigen->currentText(), QStringLiteral("ALLE"));

    QCOMPARE(w.textSuche->text(), QStringLiteral("Suchen"));
    QCOMPARE(w.toolSuchstringLoeschen->text(), QStringLiteral("x"));
    QVERIFY(w.toolNeu->text().isEmpty());
    QVERIFY(!w.toolNeu->icon().isNull());
    QVERIFY(!w.toolAendern->icon().isNull());
    QVERIFY(!w.toolLoeschen->icon().isNull());
    QCOMPARE(Zeichengrenze::von(w.lineSuche), 505);
    // Fixed top-left positions; layout checks the same rectangles again at other window sizes.
    QCOMPARE(w.comboAnzeigen->geometry(), QRect(10, 5, 130, 20));
    QCOMPARE(w.comboTyp->geometry(), QRect(152, 5, 130, 20));
    QCOMPARE(w.comboTyp->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(w.lineSuche->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

void tst_WidgetMainStart::tabellenSpalten()
{
    PruefFenster w;
    w.show();
    QCOMPARE(w.tableHaupt->model()->columnCount(), 5);
    QHeaderView* kopf = w.tableHaupt->horizontalHeader();
    const QStringList titel{"Nr", "Typ", "Titel", "Kategorie", "Datum"};
    const QList<int> breiten{50, 100, 250, 100, 100};
    // Titles and pixel widths are checked pairwise by column index, so column 2 must read "Titel"
    // and be 250 wide.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(w.tableHaupt->model()->headerData(i, Qt::Horizontal).toString(), titel[i]);
        QCOMPARE(kopf->sectionSize(i), breiten[i]);
    }
    QVERIFY(w.tableHaupt->verticalHeader()->isHidden());
    QVERIFY(!kopf->sectionsMovable());
    QVERIFY(!w.tableHaupt->isSortingEnabled());
    QCOMPARE(w.tableHaupt->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(w.tableHaupt->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(w.tableHaupt->selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(!w.tableHaupt->tabKeyNavigation());
}

void tst_WidgetMainStart::tabReihenfolge()
{
    PruefFenster w;
    w.show();
    // From the table (past its own scroll bars and headers) to the category
    // box, the type box and the search field.
    const QList<QWidget*> reihe{w.comboAnzeigen, w.comboTyp, w.lineSuche};
    QList<QWidget*> gefunden;
    // Walks the focus chain once around from the table. It stops on coming back to the table or
    // after finding three widgets. Widgets not in the list are skipped, so only the relative order
    // of the three is checked.
    for (QWidget* n = w.tableHaupt->nextInFocusChain(); n != w.tableHaupt && gefunden.size() < 3;
         n = n->nextInFocusChain()) {
        if (reihe.contains(n))
            gefunden << n;
    }
    // Fails if one of the three is missing from the chain or comes out of order.
    QCOMPARE(gefunden, reihe);
}

void tst_WidgetMainStart::aktionen_data()
{
    // One row per action. The row tag is the action's objectName, followed by the icon text, the
    // menu text, the tip shared by tool tip and status tip, the shortcut text and whether it
    // starts enabled.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("menueText");
    QTest::addColumn<QString>("tipp");
    QTest::addColumn<QString>("kurzwahl");
    QTest::addColumn<bool>("anfangsAktiv");

    // Turns the UTF-8 literals with umlauts into QString.
    auto u = [](const char* s) { return QString::fromUtf8(s); };
    // An empty QString as shortcut stands for no shortcut; aktionen compares it as an empty
    // QKeySequence.
    QTest::newRow("ActionDateiOeffnen")
        << u("Öffnen") << u("&Öffnen...") << u("eine bestehende Datendatei öffnen") << QString()
        << true;
    QTest::newRow("ActionDateiSpeichern")
        << u("Speichern") << u("&Speichern") << u("alle Einträge in der Datendatei speichern")
        << u("Ctrl+S") << false;
    QTest::newRow("ActionDateiBeenden")
        << u("Beenden") << u("B&eenden") << u("Kolibrax beenden") << u("Ctrl+Q") << true;
    QTest::newRow("ActionDateiExportieren")
        << u("Exportieren...") << u("E&xportieren...")
        << u("alle Einträge in CSV oder XML exportieren") << u("Ctrl+E") << false;
    QTest::newRow("ActionDateiNeu")
        << u("Neu...") << u("&Neu...") << u("eine neue Datendatei erstellen") << QString() << true;
    QTest::newRow("ActionHilfeAbout")
        << u("Über Kolibrax") << u("&Über Kolibrax...") << u("Über Kolibrax") << QString() << true;
    QTest::newRow("ActionDateiSpeichernUnter")
        << u("Speichern unter...") << u("S&peichern unter...")
        << u("eine neue Datendatei zum speichern aller Einträge auswählen") << QString() << false;
    // Here the icon text keeps its ampersand, so it equals the menu text.
    QTest::newRow("ActionBearbeitenNeu")
        << u("Eintrag e&rstellen...") << u("Eintrag e&rstellen...")
        << u("einen neuen Eintrag erstellen") << u("Ctrl+N") << false;
    QTest::newRow("ActionBearbeitenBearbeiten")
        << u("Eintrag bearbeiten...") << u("&Eintrag bearbeiten...")
        << u("den ausgewählten Eintrag bearbeiten") << u("Ctrl+I") << false;
    QTest::newRow("ActionBearbeitenLoeschen")
        << u("Eintrag löschen") << u("Eintrag &löschen") << u("den ausgewählten Eintrag löschen")
        << u("Ctrl+L") << false;
    QTest::newRow("ActionBearbeitenKategorien")
        << u("Kategorien bearbeiten") << u("&Kategorien bearbeiten...")
        << u("Kategorien bearbeiten") << u("Ctrl+K") << false;
    QTest::newRow("ActionHilfeHilfe")
        << u("&Hilfe...") << u("&Hilfe...") << u("Hilfe aufrufen") << u("?") << true;
}

void tst_WidgetMainStart::aktionen()
{
    QFETCH(QString, text);
    QFETCH(QString, menueText);
    QFETCH(QString, tipp);
    QFETCH(QString, kurzwahl);
    QFETCH(bool, anfangsAktiv);

    PruefFenster w;
    // The action is found by the current row's tag, so renaming an action means renaming its row
    // too.
    auto* aktion = w.findChild<QAction*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(aktion);
    // Each action must be owned directly by the window, not by a menu.
    QCOMPARE(aktion->parent(), &w);
    QCOMPARE(aktion->iconText(), text);
    QCOMPARE(aktion->text(), menueText);
    QCOMPARE(aktion->toolTip(), tipp);
    QCOMPARE(aktion->statusTip(), tipp);
    // QKeySequence parses the portable text, so "Ctrl+S" and an empty string are compared as key
    // combinations, not as strings.
    QCOMPARE(aktion->shortcut(), QKeySequence(kurzwahl));
    QCOMPARE(aktion->isEnabled(), anfangsAktiv);
}

void tst_WidgetMainStart::menues()
{
    PruefFenster w;
    // The window's menu bar must be the member MenuBar itself, with exactly three top-level menus
    // in the order file, edit, help.
    QCOMPARE(w.menuBar(), w.MenuBar);
    QCOMPARE(w.MenuBar->objectName(), QStringLiteral("MenuBar"));
    const QList<QAction*> leiste = w.MenuBar->actions();
    QCOMPARE(leiste.size(), 3);
    QCOMPARE(leiste[0]->menu(), w.popupDatei);
    QCOMPARE(leiste[1]->menu(), w.popupBearbeiten);
    QCOMPARE(leiste[2]->menu(), w.popupHilfe);
    QCOMPARE(w.popupDatei->title(), QStringLiteral("&Datei"));
    QCOMPARE(w.popupBearbeiten->title(), QStringLiteral("&Bearbeiten"));
    QCOMPARE(w.popupHilfe->title(), QStringLiteral("&Hilfe"));

    // Lists a menu's entries by objectName and writes "-" for a separator, so both the order and
    // the places of the separators are compared.
    auto namen = [](QMenu* menue) {
        QStringList liste;
        for (QAction* a : menue->actions())
            liste << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        return liste;
    };
    QCOMPARE(namen(w.popupDatei),
             QStringList({"ActionDateiNeu", "ActionDateiOeffnen", "ActionDateiSpeichern",
                          "ActionDateiSpeichernUnter", "-", "ActionDateiExportieren",
                          "ActionDateiBeenden"}));
    QCOMPARE(namen(w.popupBearbeiten),
             QStringList({"ActionBearbeitenNeu", "ActionBearbeitenBearbeiten",
                          "ActionBearbeitenLoeschen", "-", "ActionBearbeitenKategorien"}));
    QCOMPARE(namen(w.popupHilfe), QStringList({"ActionHilfeHilfe", "ActionHilfeAbout"}));
}

// The toolkit's own texts in German, the window's own texts unchanged.
void tst_WidgetMainStart::deutscheWerkzeugtexte()
{
    {
        // The translator lives only for this block. geladen fails the test early when the German
        // toolkit catalogue cannot be loaded.
        const Uebersetzung deutsch;
        QVERIFY2(deutsch.geladen(), "qtbase_de is missing (package qt6-translations-l10n)");
        PruefFenster w;
        // The key combination itself is unchanged; only its native rendering takes the German
        // form.
        QCOMPARE(w.ActionDateiSpeichern->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(w.ActionDateiSpeichern->shortcut().toString(QKeySequence::NativeText),
                 QStringLiteral("Strg+S"));
        QCOMPARE(w.ActionBearbeitenLoeschen->shortcut().toString(QKeySequence::NativeText),
                 QStringLiteral("Strg+L"));
        // A button box with standard buttons shows the toolkit's translated captions.
        QDialogButtonBox knoepfe(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        QCOMPARE(knoepfe.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(knoepfe.button(QDialogButtonBox::Save)->text(), QStringLiteral("Speichern"));

        // The window's own strings stay as they are under the translator.
        QCOMPARE(w.windowTitle(), kTitel);
        QCOMPARE(w.ActionDateiSpeichern->text(), QStringLiteral("&Speichern"));
        QCOMPARE(w.ActionDateiOeffnen->text(), QString::fromUtf8("&Öffnen..."));
        QCOMPARE(w.ActionBearbeitenLoeschen->toolTip(),
                 QString::fromUtf8("den ausgewählten Eintrag löschen"));
        QCOMPARE(w.popupDatei->title(), QStringLiteral("&Datei"));
        QCOMPARE(w.comboTyp->itemText(1), QStringLiteral("Notizen"));
        QCOMPARE(w.textSuche->text(), QStringLiteral("Suchen"));
    }
    // Gone with the object: the other tests see Qt's English texts.
    QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText),
             QStringLiteral("Ctrl+S"));
}

void tst_WidgetMainStart::wiederoeffnen_data()
{
    // zeiger is the pointer file content, with null meaning no pointer file at all; geoeffnet says
    // whether the start must open gut.kbx.
    QTest::addColumn<QByteArray>("zeiger");
    QTest::addColumn<bool>("geoeffnet");

    // "gut.kbx" holds two entries, "leer.kbx" is a 0-byte file.
    QTest::newRow("eine Zeile") << QByteArray("gut.kbx") << true;
    // A null QByteArray writes nothing. The next row's "" is not null, so it writes an empty
    // pointer file.
    QTest::newRow("keine Zeigerdatei") << QByteArray() << false;
    QTest::newRow("leere Zeigerdatei") << QByteArray("") << false;
    QTest::newRow("fehlende Datendatei") << QByteArray("fehlt.kbx") << false;
    QTest::newRow("0-Byte-Datendatei") << QByteArray("leer.kbx") << false;
    // Only the last line counts, so the earlier missing and empty names do not matter.
    QTest::newRow("letzte Zeile zaehlt") << QByteArray("fehlt.kbx\nleer.kbx\ngut.kbx") << true;
    // The good first line is ignored because the last line names a missing file.
    QTest::newRow("letzte Zeile fehlt") << QByteArray("gut.kbx\nfehlt.kbx") << false;
    // The final line feed leaves an empty last line, which opens nothing.
    QTest::newRow("Zeilenvorschub am Ende") << QByteArray("gut.kbx\n") << false;
}

void tst_WidgetMainStart::wiederoeffnen()
{
    QFETCH(QByteArray, zeiger);
    QFETCH(bool, geoeffnet);

    // gut.kbx gets two entries, which the success branch expects as two table rows.
    QVERIFY(Testdatei()
                .notiz("Eins", "a", 1, 1, 2, 2003)
                .notiz("Zwei", "b", 2, 1, 2, 2003)
                .schreiben(QStringLiteral("gut.kbx")));
    QVERIFY(Testdatei().schreiben(QStringLiteral("kategorien.kbx")));
    // Opening for writing creates or empties leer.kbx. The temporary QFile closes it at the end of
    // the statement and leaves a 0-byte file.
    QFile(QStringLiteral("leer.kbx")).open(QIODevice::WriteOnly);
    if (!zeiger.isNull())
        zeigerdatei(zeiger);

    // A start never shows a box, whatever it finds.
    BoxBeantworter boxen;
    PruefFenster w;
    w.show();
    // Lets the event loop run anything the start queues after show, before the box count and the
    // state are checked.
    QTest::qWait(30);
    QCOMPARE(boxen.unerwartet(), 0);

    if (geoeffnet) {
        // Status 2 and the file name appended to the title mark a successful reopen.
        QCOMPARE(w.dateiStatus, 2);
        QCOMPARE(w.datendatei, QStringLiteral("gut.kbx"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Ombra Co  Kolibrax 1.0   -gut.kbx-"));
        QCOMPARE(w.tableHaupt->model()->rowCount(), 2);
        for (const QString& name : abhaengigeObjekte()) {
            // A rebuild leaves the edit controls off until a row is current.
            const bool bearbeiten =
                QStringList({"toolAendern", "toolLoeschen", "ActionBearbeitenBearbeiten",
                             "ActionBearbeitenLoeschen"})
                    .contains(name);
            // The edit controls must be off and every other dependent control on; the inequality
            // checks both cases at once.
            QVERIFY2(aktiv(&w, name) != bearbeiten, qPrintable(name));
        }
    } else {
        QCOMPARE(w.dateiStatus, 0);
        QCOMPARE(w.windowTitle(), kTitel);
        QCOMPARE(w.tableHaupt->model()->rowCount(), 0);
        for (const QString& name : abhaengigeObjekte())
            QVERIFY2(!aktiv(&w, name), qPrintable(name));
    }
    // Reading the pointer file never writes it.
    QFile datei(QStringLiteral("Kolibrax.dat"));
    // With no pointer file given, none may appear afterwards. Otherwise its bytes must still equal
    // what was passed to zeigerdatei.
    if (zeiger.isNull()) {
        QVERIFY(!datei.exists());
    } else {
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), zeiger);
    }
}

void tst_WidgetMainStart::langeZeilen_data()
{
    // anhang is appended to the 498-character path in the pointer file.
    QTest::addColumn<QByteArray>("anhang");
    QTest::addColumn<bool>("geoeffnet");

    // The pointer file holds a 498-character path to a data file, then this.
    QTest::newRow("498 Zeichen ganz") << QByteArray() << true;
    // Two extra characters make a 500-character line. It is cut back to the path, so the file
    // still opens.
    QTest::newRow("500 Zeichen: die ersten 498 zaehlen") << QByteArray("zz") << true;
    // The cut line ends the reading: a line after it is never read.
    QTest::newRow("abgeschnittene Zeile beendet das Lesen") << QByteArray("z\ngut.kbx") << true;
}

void tst_WidgetMainStart::langeZeilen()
{
    QFETCH(QByteArray, anhang);
    QFETCH(bool, geoeffnet);

    // A path of exactly 498 characters: nested directories under the
    // temporary one, the last name padded to the length.
    const QString basis = QDir(ordner->pfad()).canonicalPath();
    // Two 150-character folder names keep each component under the usual 255-byte name limit while
    // bringing the whole path close to 498.
    const QString ordnerPfad = basis + '/' + QString(150, 'o') + '/' + QString(150, 'p');
    QVERIFY(QDir().mkpath(ordnerPfad));
    // The file name gets whatever is left after the folder path, one slash and ".kbx". With a
    // 60-character base the folder path is 362 long, so rest is 498 - 362 - 5 = 131.
    const int rest = 498 - ordnerPfad.size() - 1 - 4;
    // The bounds catch a base so long that nothing is left, or so short that the padded name would
    // pass the component limit.
    QVERIFY(rest > 0 && rest < 250);
    const QString pfad498 = ordnerPfad + '/' + QString(rest, 'd') + ".kbx";
    QCOMPARE(pfad498.size(), 498);
    QVERIFY(Testdatei().notiz("Lang", "x", 1, 1, 1, 2004).schreiben(pfad498));
    // gut.kbx exists so that the third row can show the line after the cut one is never read.
    QVERIFY(Testdatei().schreiben(QStringLiteral("gut.kbx")));

    // The path is ASCII, so toLatin1 gives one byte per character.
    zeigerdatei(pfad498.toLatin1() + anhang);
    PruefFenster w;
    QCOMPARE(w.dateiStatus, geoeffnet ? 2 : 0);
    // In every row the stored name is the 498-character path, in the third row too, and never
    // gut.kbx.
    QCOMPARE(w.datendatei, pfad498);
}

void tst_WidgetMainStart::langeZeileOhneDatei()
{
    // A 499-character line whose first 498 characters name nothing.
    zeigerdatei(QByteArray(499, 'q'));
    PruefFenster w;
    QCOMPARE(w.dateiStatus, 0);
    // The cut name is kept even though nothing opened. A start without a usable pointer file
    // leaves it null instead.
    QCOMPARE(w.datendatei, QString(498, 'q'));
    QCOMPARE(w.windowTitle(), kTitel);
}

void tst_WidgetMainStart::besondereZeigerdatei_data()
{
    QTest::addColumn<QString>("art");
    // Each row puts a different non-regular object at the pointer file's name.
    QTest::newRow("FIFO") << QStringLiteral("fifo");
    QTest::newRow("Geraet") << QStringLiteral("geraet");
    QTest::newRow("Ordner") << QStringLiteral("ordner");
}

// Anything but a regular file counts as a missing pointer file, and looking
// at it must not block: a FIFO without a writer would hang the start.
void tst_WidgetMainStart::besondereZeigerdatei()
{
    QFETCH(QString, art);
    QVERIFY(Testdatei().notiz("Eins", "a", 1, 1, 2, 2003).schreiben(QStringLiteral("gut.kbx")));
    // mkfifo creates a FIFO with no writer, and a plain open for reading would wait for one. The
    // second branch links to /dev/zero, which reads as endless zero bytes, and the third makes a
    // directory.
    if (art == QLatin1String("fifo"))
        QCOMPARE(::mkfifo("Kolibrax.dat", 0600), 0);
    else if (art == QLatin1String("geraet"))
        QCOMPARE(::symlink("/dev/zero", "Kolibrax.dat"), 0);
    else
        QVERIFY(QDir().mkdir(QStringLiteral("Kolibrax.dat")));

    // Counts boxes that appear, checked once the window is gone.
    BoxBeantworter boxen;
    {
        // The guard spans the window's construction, show and the wait, and carries the message
        // for the FIFO case.
        Wachhund wache(20, "the start reads a FIFO named Kolibrax.dat");
        PruefFenster w;
        w.show();
        QTest::qWait(30);
        QCOMPARE(w.dateiStatus, 0);
        // Unlike a cut long line, nothing is stored here: the file name stays null.
        QVERIFY(w.datendatei.isNull());
        QCOMPARE(w.windowTitle(), kTitel);
    }
    // Checked after the block, so boxes shown up to the window's destruction are counted too.
    QCOMPARE(boxen.unerwartet(), 0);
    if (art == QLatin1String("fifo")) {
        // The FIFO must still exist afterwards and still be a FIFO. lstat looks at the name itself
        // without following links.
        struct stat info = {};
        QCOMPARE(::lstat("Kolibrax.dat", &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }
}

void tst_WidgetMainStart::zeilenInZeichen_data()
{
    // zeile is written as UTF-8 into the pointer file; pfad is the name the window must store.
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("pfad");

    const QString ae = QString::fromUtf8("ä");
    const QString euro = QString::fromUtf8("€");
    // Up to 498 characters come back whole, whatever their bytes in UTF-8.
    QTest::newRow("498 Umlaute") << ae.repeated(498) << ae.repeated(498);
    QTest::newRow("498 Eurozeichen") << euro.repeated(498) << euro.repeated(498);
    // A longer line is cut after its 498th character, never inside one.
    QTest::newRow("499 Umlaute") << ae.repeated(499) << ae.repeated(498);
    // One ASCII letter plus 497 umlauts make the 498 characters that are kept.
    QTest::newRow("a und 498 Umlaute") << ("a" + ae.repeated(498)) << ("a" + ae.repeated(497));
    // Two letters and 496 euro signs reach 498; the four euro signs beyond that are dropped whole.
    QTest::newRow("aa und 500 Eurozeichen")
        << ("aa" + euro.repeated(500)) << ("aa" + euro.repeated(496));
    // The other rules stay: the last line counts, a final line feed gives an
    // empty one.
    QTest::newRow("lange Zeile beendet das Lesen")
        << (ae.repeated(600) + "\n" + ae.repeated(3)) << ae.repeated(498);
    // The 400-umlaut line is short enough, so reading goes on and the second, last line wins.
    QTest::newRow("zwei Zeilen") << (ae.repeated(400) + "\n" + euro.repeated(498))
                                 << euro.repeated(498);
    // The trailing line feed leaves an empty last line, stored as an empty name.
    QTest::newRow("Zeilenvorschub am Ende") << (ae.repeated(498) + "\n") << QString();
}

void tst_WidgetMainStart::zeilenInZeichen()
{
    QFETCH(QString, zeile);
    QFETCH(QString, pfad);
    zeigerdatei(zeile.toUtf8());
    PruefFenster w;
    // None of these names exist, so only the stored name is checked.
    QCOMPARE(w.dateiStatus, 0);
    QCOMPARE(w.datendatei, pfad);
}

void tst_WidgetMainStart::layout_data()
{
    // breite and hoehe are the window size, w is the expected table width and x is the left edge
    // of the middle tool button.
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("x");

    // At the start size the table is 22 pixels narrower than the window, so 659 gives 637.
    QTest::newRow("Anfangsgroesse 659x462") << 659 << 462 << 637 << 344;
    QTest::newRow("Breite 623") << 623 << 400 << 601 << 324;
    // From 622 down the table stops shrinking at 600, so the 400 row expects the same widths as
    // the 622 row.
    QTest::newRow("Breite 622") << 622 << 400 << 600 << 324;
    QTest::newRow("Breite 400") << 400 << 300 << 600 << 324;
    // The last two rows meet at a table width of 740 and check x on both sides of it.
    QTest::newRow("w 739") << 761 << 500 << 739 << 399;
    QTest::newRow("w 740") << 762 << 500 << 740 << 400;
}

void tst_WidgetMainStart::layout()
{
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(int, w);
    QFETCH(int, x);

    PruefFenster f;
    f.show();
    // The size is set after show. QTRY_COMPARE waits until the resize and the layout it triggers
    // have arrived.
    f.resize(breite, hoehe);
    QTRY_COMPARE(f.size(), QSize(breite, hoehe));
    QTRY_COMPARE(f.tableHaupt->width(), w);

    // The menu bar height depends on style and fonts, so it is read rather than fixed.
    const int menue = f.MenuBar->height();
    QVERIFY(menue > 0);
    // The table starts at 10,30 and takes the window height minus 70 and the menu bar. At 462 with
    // a 20-pixel bar that is 372.
    QCOMPARE(f.tableHaupt->geometry(), QRect(10, 30, w, hoehe - 70 - menue));
    // The search field ends at w - 11, and the label ends where the field starts. The clear button
    // runs to w + 9, one pixel short of the table's right edge at w + 10.
    QCOMPARE(f.lineSuche->geometry(), QRect(w - 141, 5, 130, 20));
    QCOMPARE(f.textSuche->geometry(), QRect(w - 191, 0, 50, 30));
    QCOMPARE(f.toolSuchstringLoeschen->geometry(), QRect(w - 11, 5, 20, 20));
    // The three tool buttons are 30 wide and touch each other, with the one at x in the middle.
    QCOMPARE(f.toolNeu->geometry(), QRect(x - 30, 0, 30, 30));
    QCOMPARE(f.toolAendern->geometry(), QRect(x, 0, 30, 30));
    QCOMPARE(f.toolLoeschen->geometry(), QRect(x + 30, 0, 30, 30));
    // The two combo boxes keep their positions at every size.
    QCOMPARE(f.comboAnzeigen->geometry(), QRect(10, 5, 130, 20));
    QCOMPARE(f.comboTyp->geometry(), QRect(152, 5, 130, 20));

    // With the menu bar inside the window, the table still ends above the
    // status bar.
    const int tabelleUnten = f.tableHaupt->mapTo(&f, QPoint(0, f.tableHaupt->height())).y();
    QVERIFY2(tabelleUnten <= f.statusBar()->y(),
             qPrintable(QString("%1 > %2").arg(tabelleUnten).arg(f.statusBar()->y())));
}

QTEST_MAIN(tst_WidgetMainStart)
#include "tst_WidgetMainStart.moc"
