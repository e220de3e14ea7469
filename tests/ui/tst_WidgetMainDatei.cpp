// The data-file commands "Neu...", "Öffnen", "Speichern", "Speichern
// unter..." and "Beenden", closing by the frame, the pointer file they write,
// the two questions and the error box.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "Arbeitsordner.h"
#include "BoxBeantworter.h"
#include "Dateien.h"
#include "Fensterbedienung.h"
#include "PruefFenster.h"
#include "Rueckfrage.h"
#include "Testdatei.h"
#include "VorgabeRueckfrage.h"
#include "Wachhund.h"
#include "Widgetbilanz.h"

// Lets Rueckfrage::Antwort serve as a QTest data column and a QFETCH type in the data functions
// below.
Q_DECLARE_METATYPE(Rueckfrage::Antwort)

namespace {

// The caption while no data file is open; titel() appends the path between dashes, so
// titel("/x/a.kbx") ends in "   -/x/a.kbx-".
const QString kTitel = QStringLiteral("Ombra Co  Kolibrax 1.0");

QString titel(const QString& pfad)
{
    return QStringLiteral("Ombra Co  Kolibrax 1.0   -%1-").arg(pfad);
}

// -1 means the path does not exist, which the checks keep apart from an empty file of size 0, as
// in beenden when a failed save leaves no file.
qint64 groesse(const QString& pfad)
{
    return QFileInfo(pfad).exists() ? QFileInfo(pfad).size() : -1;
}

// The size checks expect a data file of n entries to hold kKopf + n * kEintrag bytes: the
// two-entry sample is 600 + 2 * 912 = 2424 bytes, one more entry makes 3336, and a file with no
// entries is 600.
const int kEintrag = 912;
const int kKopf = 600;

// The file's modification time; nanoseconds added to it.
bool zeitSetzen(const QString& pfad, const timespec& zeit, long plusNanos = 0)
{
    // The first element is the access time, left unchanged by UTIME_OMIT; the second, the
    // modification time, is set from the given value.
    timespec zeiten[2] = {{0, UTIME_OMIT}, zeit};
    // The modulo keeps tv_nsec within 0..999999999, the range utimensat accepts; with plusNanos 1
    // the stamp differs from the original by a single nanosecond.
    zeiten[1].tv_nsec = (zeit.tv_nsec + plusNanos) % 1000000000;
    // AT_FDCWD resolves a relative path from the current directory, and flags 0 follow a symlink;
    // true only when the call succeeded.
    return ::utimensat(AT_FDCWD, QFile::encodeName(pfad).constData(), zeiten, 0) == 0;
}

timespec zeitVon(const QString& pfad)
{
    // Zero-initialised because the result of stat is not checked: a failed call yields an all-zero
    // time rather than stack garbage.
    struct stat info = {};
    ::stat(QFile::encodeName(pfad).constData(), &info);
    // st_mtim carries nanoseconds, which fremdGeaendert needs for its one-nanosecond case.
    return info.st_mtim;
}

} // namespace

class tst_WidgetMainDatei : public QObject
{
    Q_OBJECT

private slots:
    // Without this, closing the window in beenden or by Ctrl+Q would quit the application before
    // the remaining tests ran.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void neuAbgebrochen();
    void neuErstellt_data();
    void neuErstellt();
    void neuVorhandeneDatei();
    void neuFehler();
    void oeffnen();
    void oeffnenFehler();
    void speichern();
    void speichernZeigerdateiNichtSchreibbar();
    void umlauteImPfad();
    void langerPfadMitUmlauten();
    void zeigerdateiFifo();
    void speichernUnter();
    void speichernUnterVorhandeneDatei_data();
    void speichernUnterVorhandeneDatei();
    void speichernUnterFehler();
    void beenden_data();
    void beenden();
    void kurzwahlen();
    void aenderungenVorNeuUndOeffnen_data();
    void aenderungenVorNeuUndOeffnen();
    void fremdGeaendert_data();
    void fremdGeaendert();
    void unveraendertOhneFrage_data();
    void unveraendertOhneFrage();

    // These tests use the real Rueckfrage and file dialogs instead of preset answers;
    // BoxBeantworter deals with each modal window as it appears.
    void echteFragen_data();
    void echteFragen();
    void echteFremdFrage_data();
    void echteFremdFrage();
    void echteDateidialoge();
    void fehlermeldung_data();
    void fehlermeldung();

private:
    // A window with preset answers; `oeffnen` opens that data file first.
    void fensterMachen(const QString& oeffnen = QString());
    // State 1 with one entry more than the file holds.
    void aendern();

    // Created before the folder and the window and checked last in cleanup, so widgets a test
    // leaves behind, such as an unclosed box, fail that test.
    std::unique_ptr<Widgetbilanz> bilanz;
    std::unique_ptr<Arbeitsordner> ordner;
    std::unique_ptr<PruefFenster> w;
    // Points at the answers given to the current window; cleanup clears it right after the window
    // is destroyed, so no later test reaches the old object.
    VorgabeRueckfrage* frage = nullptr;
    // The two-entry sample (one note, one address) that init writes anew for each test.
    QString beispiel;
};

void tst_WidgetMainDatei::init()
{
    bilanz = std::make_unique<Widgetbilanz>();
    ordner = std::make_unique<Arbeitsordner>();
    beispiel = ordner->pfad(QStringLiteral("beispiel.kbx"));
    QVERIFY(Testdatei()
                .notiz("Einkauf", "Milch", 1, 3, 3, 2004)
                .adresse("Meier", "Weg 1", "12345", "Berlin", 2, 15, 11, 2004)
                .schreiben(beispiel));
}

void tst_WidgetMainDatei::cleanup()
{
    // The window goes before the folder it may have files in and before the balance is checked, so
    // its own widgets are not reported as left over.
    w.reset();
    frage = nullptr;
    ordner.reset();
    QVERIFY2(bilanz->uebrig().isEmpty(), qPrintable(bilanz->uebrig().join(", ")));
}

// Without a name the window shows no data file (state 0); with one it opens the file through the
// menu command with a queued answer.
void tst_WidgetMainDatei::fensterMachen(const QString& oeffnen)
{
    w = std::make_unique<PruefFenster>();
    frage = new VorgabeRueckfrage;
    w->setRueckfrage(frage);
    w->show();
    if (!oeffnen.isEmpty()) {
        frage->oeffnenNamen << oeffnen;
        ausloesen(w.get(), "ActionDateiOeffnen");
        QCOMPARE(w->datendatei, oeffnen);
        // Resets the count after the helper's own open dialog, so tests see only the dialogs their
        // own commands asked for.
        frage->oeffnenGefragt = 0;
    }
}

// States as the tests use them: 0 with no data file, 1 with unsaved changes, 2 when the store
// matches the file.
void tst_WidgetMainDatei::aendern()
{
    // Stands in for an entry command: the store changes, the state says so.
    w->schreibblock.eintragEinfuegen("Neu", "dazu", 1);
    w->dateiStatus = 1;
}

void tst_WidgetMainDatei::neuAbgebrochen()
{
    // No name is queued, so the one save dialog counts as cancelled and the window stays in state
    // 0 with no data file.
    fensterMachen();
    ausloesen(w.get(), "ActionDateiNeu");
    QCOMPARE(frage->speichernGefragt, 1);
    QCOMPARE(w->dateiStatus, 0);
    QVERIFY(w->datendatei.isNull());
    QCOMPARE(w->windowTitle(), kTitel);
    QVERIFY(!aktion(w.get(), "ActionDateiSpeichern")->isEnabled());
    // Only the sample is in the folder: cancelling created nothing.
    QCOMPARE(QDir(ordner->pfad()).entryList(QDir::Files), QStringList({"beispiel.kbx"}));
}

// The extension is appended unless the name holds a lowercase ".kbx": "neu" becomes "neu.kbx",
// "neu.kbx.alt" stays as it is, and "neu.KBX" becomes "neu.KBX.kbx" because the check is case
// sensitive.
void tst_WidgetMainDatei::neuErstellt_data()
{
    QTest::addColumn<QString>("gewaehlt");
    QTest::addColumn<QString>("datei");

    QTest::newRow("ohne Endung") << "neu"
                                 << "neu.kbx";
    QTest::newRow("mit Endung") << "neu.kbx"
                                << "neu.kbx";
    QTest::newRow("Endung in der Mitte") << "neu.kbx.alt"
                                         << "neu.kbx.alt";
    QTest::newRow("grosse Endung") << "neu.KBX"
                                   << "neu.KBX.kbx";
}

void tst_WidgetMainDatei::neuErstellt()
{
    QFETCH(QString, gewaehlt);
    QFETCH(QString, datei);

    // Starting from an open file with two rows shows that Neu empties the table.
    fensterMachen(beispiel);
    QCOMPARE(w->tableHaupt->model()->rowCount(), 2);
    frage->speichernNamen << ordner->pfad(gewaehlt);
    ausloesen(w.get(), "ActionDateiNeu");

    const QString pfad = ordner->pfad(datei);
    // A name that does not exist yet must not bring the overwrite question.
    QCOMPARE(frage->ueberschreibenPfade, QStringList());
    // Neu creates the file at once, empty, before any save.
    QCOMPARE(groesse(pfad), 0);
    QCOMPARE(w->datendatei, pfad);
    QCOMPARE(w->windowTitle(), titel(pfad));
    QCOMPARE(w->dateiStatus, 2);
    QVERIFY(w->vorherigeDatendatei.isNull());
    QCOMPARE(w->tableHaupt->model()->rowCount(), 0);
    // A new file offers three display choices, the third being "geschäftlich".
    QCOMPARE(w->comboAnzeigen->count(), 3);
    QCOMPARE(w->comboAnzeigen->itemText(2), QString::fromUtf8("geschäftlich"));
    QVERIFY(aktion(w.get(), "ActionDateiSpeichern")->isEnabled());
    QVERIFY(!aktion(w.get(), "ActionBearbeitenLoeschen")->isEnabled());
    // Neu and Öffnen leave the pointer file alone; only a save writes it (see speichern).
    QVERIFY(!QFile::exists(QStringLiteral("Kolibrax.dat")));
}

void tst_WidgetMainDatei::neuVorhandeneDatei()
{
    fensterMachen();
    const QByteArray vorher = inhalt(beispiel);

    // "Nicht Speichern" asks for another name, "Abbrechen" ends.
    frage->speichernNamen << beispiel << beispiel;
    frage->ueberschreibenAntworten << Rueckfrage::NichtSpeichern << Rueckfrage::Abbrechen;
    ausloesen(w.get(), "ActionDateiNeu");
    QCOMPARE(frage->speichernGefragt, 2);
    QCOMPARE(frage->ueberschreibenPfade, QStringList({beispiel, beispiel}));
    QCOMPARE(inhalt(beispiel), vorher);
    QCOMPARE(w->dateiStatus, 0);
    QCOMPARE(w->windowTitle(), kTitel);

    // "Speichern" empties the file at once.
    frage->speichernNamen << ordner->pfad("beispiel");
    frage->ueberschreibenAntworten << Rueckfrage::Speichern;
    ausloesen(w.get(), "ActionDateiNeu");
    QCOMPARE(frage->ueberschreibenPfade.last(), beispiel);
    // Answering Speichern truncates the existing file to 0 bytes immediately.
    QCOMPARE(groesse(beispiel), 0);
    QCOMPARE(w->dateiStatus, 2);
    QCOMPARE(w->datendatei, beispiel);
}

void tst_WidgetMainDatei::neuFehler()
{
    fensterMachen();
    BoxBeantworter boxen;
    boxen.dann(
        fehlerbox(QString::fromUtf8("Die persönliche Datendatei kann nicht angelegt werden.")));
    // The first name lies in a folder that does not exist, so creating it fails and the error box
    // appears; the second name then succeeds.
    const QString gut = ordner->pfad("gut.kbx");
    frage->speichernNamen << ordner->pfad("fehlt/neu.kbx") << gut;
    ausloesen(w.get(), "ActionDateiNeu");
    QVERIFY(boxen.fertig());
    QCOMPARE(boxen.unerwartet(), 0);
    // After the message the dialog asks again.
    QCOMPARE(frage->speichernGefragt, 2);
    QCOMPARE(w->datendatei, gut);
    QCOMPARE(groesse(gut), 0);
}

void tst_WidgetMainDatei::oeffnen()
{
    fensterMachen();
    ausloesen(w.get(), "ActionDateiOeffnen");
    QCOMPARE(frage->oeffnenGefragt, 1);
    QCOMPARE(w->dateiStatus, 0);
    QCOMPARE(w->windowTitle(), kTitel);

    // The extension is appended to an opened name too.
    frage->oeffnenNamen << ordner->pfad("beispiel");
    ausloesen(w.get(), "ActionDateiOeffnen");
    QCOMPARE(w->datendatei, beispiel);
    QCOMPARE(w->windowTitle(), titel(beispiel));
    QCOMPARE(w->dateiStatus, 2);
    QCOMPARE(w->tableHaupt->model()->rowCount(), 2);
    QVERIFY(w->lineSuche->isEnabled());
    // Opening selects no row, so the edit button is off; speichern shows it on after a click on a
    // row.
    QVERIFY(!w->toolAendern->isEnabled());
    QVERIFY(!QFile::exists(QStringLiteral("Kolibrax.dat")));
    QCOMPARE(frage->ueberschreibenPfade, QStringList());
}

void tst_WidgetMainDatei::oeffnenFehler()
{
    fensterMachen(beispiel);
    // A 0-byte file reads as faulty data, while a missing file cannot be read at all; the two
    // boxes are expected in that order, one per Öffnen.
    const QString leer = ordner->pfad("leer.kbx");
    QVERIFY(QFile(leer).open(QIODevice::WriteOnly));
    BoxBeantworter boxen;
    boxen.dann(
        fehlerbox(QString::fromUtf8("Die persönliche Datendatei enthält fehlerhafte Daten.")));
    boxen.dann(
        fehlerbox(QString::fromUtf8("Die persönliche Datendatei kann nicht gelesen werden.")));
    frage->oeffnenNamen << leer << ordner->pfad("fehlt.kbx");
    ausloesen(w.get(), "ActionDateiOeffnen");
    ausloesen(w.get(), "ActionDateiOeffnen");
    QVERIFY(boxen.fertig());

    // After both failures the window still shows the earlier file's data, path and caption.
    QCOMPARE(w->datendatei, beispiel);
    QCOMPARE(w->windowTitle(), titel(beispiel));
    QCOMPARE(w->dateiStatus, 2);
    QCOMPARE(w->tableHaupt->model()->rowCount(), 2);

    // The next save writes the unchanged data to the previous path.
    QVERIFY(QFile::remove(beispiel));
    ausloesen(w.get(), "ActionDateiSpeichern");
    QCOMPARE(groesse(beispiel), kKopf + 2 * kEintrag);
}

void tst_WidgetMainDatei::speichern()
{
    fensterMachen(beispiel);
    const QRect feld = w->tableHaupt->visualRect(w->tableHaupt->model()->index(1, 0));
    // Clicking row 1 makes it the current index and enables the edit button, so the checks after
    // the save can see whether the table was rebuilt.
    QTest::mouseClick(w->tableHaupt->viewport(), Qt::LeftButton, Qt::NoModifier, feld.center());
    QCOMPARE(w->tableHaupt->currentIndex().row(), 1);
    aendern();

    ausloesen(w.get(), "ActionDateiSpeichern");
    QCOMPARE(w->dateiStatus, 2);
    // Two entries from the file plus the one from aendern: 600 + 3 * 912 = 3336 bytes.
    QCOMPARE(groesse(beispiel), kKopf + 3 * kEintrag);
    // The pointer file holds the data file's path as bytes; this sample path is plain ASCII, so
    // its Latin-1 form is the expected content.
    QCOMPARE(inhalt(QStringLiteral("Kolibrax.dat")), beispiel.toLatin1());
    QCOMPARE(w->windowTitle(), titel(beispiel));
    // Saving does not rebuild the table.
    QCOMPARE(w->tableHaupt->currentIndex().row(), 1);
    QCOMPARE(w->tableHaupt->model()->rowCount(), 2);
    QVERIFY(w->toolAendern->isEnabled());

    // The next start reopens it.
    PruefFenster neu;
    QCOMPARE(neu.dateiStatus, 2);
    QCOMPARE(neu.datendatei, beispiel);
}

void tst_WidgetMainDatei::speichernZeigerdateiNichtSchreibbar()
{
    // A directory in place of the pointer file cannot be written as a file; the save still returns
    // 1 and writes the data file.
    QVERIFY(QDir().mkdir(QStringLiteral("Kolibrax.dat")));
    fensterMachen(beispiel);
    aendern();
    QCOMPARE(w->menueDateiSpeichern(), 1);
    QCOMPARE(w->dateiStatus, 2);
    QCOMPARE(groesse(beispiel), kKopf + 3 * kEintrag);
}

void tst_WidgetMainDatei::umlauteImPfad()
{
    // A folder named as German users name them: create, save, reopen.
    QVERIFY(QDir(ordner->pfad()).mkdir(QString::fromUtf8("Büro")));
    // The name asked for has no extension; the window appends ".kbx", giving this path.
    const QString pfad = ordner->pfad(QString::fromUtf8("Büro/Notizen für Jörg.kbx"));
    fensterMachen();
    frage->speichernNamen << ordner->pfad(QString::fromUtf8("Büro/Notizen für Jörg"));
    ausloesen(w.get(), "ActionDateiNeu");
    QCOMPARE(w->datendatei, pfad);
    QCOMPARE(groesse(pfad), 0);

    aendern();
    QCOMPARE(w->menueDateiSpeichern(), 1);
    QCOMPARE(groesse(pfad), kKopf + kEintrag);
    // The pointer file holds the path in QFile::encodeName form, so umlauts survive a restart.
    QCOMPARE(inhalt(QStringLiteral("Kolibrax.dat")), QFile::encodeName(pfad));

    // A second window started from that pointer file gets the same path and caption back.
    PruefFenster neu;
    QCOMPARE(neu.dateiStatus, 2);
    QCOMPARE(neu.datendatei, pfad);
    QCOMPARE(neu.windowTitle(), titel(pfad));

    // Reopening in the first window reads the one entry saved above.
    frage->oeffnenNamen << pfad;
    ausloesen(w.get(), "ActionDateiOeffnen");
    QCOMPARE(w->dateiStatus, 2);
    QCOMPARE(w->tableHaupt->model()->rowCount(), 1);
}

void tst_WidgetMainDatei::langerPfadMitUmlauten()
{
    // 498 characters, 2 bytes each in UTF-8 past the temporary folder; the
    // folders stay below the 255 bytes a name may have.
    const QString ae = QString::fromUtf8("ä");
    // The canonical form is used because its length enters the count below.
    QString ordnerPfad = QDir(ordner->pfad()).canonicalPath();
    for (int i = 0; i < 3; ++i)
        ordnerPfad += '/' + ae.repeated(120);
    QVERIFY(QDir().mkpath(ordnerPfad));
    // The 1 is the last "/" and the 4 is ".kbx"; with a 12-character temporary folder, ordnerPfad
    // is 12 + 3 * 121 = 375 characters and rest = 498 - 375 - 1 - 4 = 118.
    const int rest = 498 - ordnerPfad.size() - 1 - 4;
    // rest below 120 keeps the file name at most 2 * 119 + 4 = 242 bytes, also under the name
    // limit.
    QVERIFY(rest > 0 && rest < 120);
    const QString pfad = ordnerPfad + '/' + ae.repeated(rest) + ".kbx";
    QCOMPARE(pfad.size(), 498);

    fensterMachen();
    frage->speichernNamen << pfad;
    ausloesen(w.get(), "ActionDateiNeu");
    QCOMPARE(w->datendatei, pfad);
    aendern();
    QCOMPARE(w->menueDateiSpeichern(), 1);
    QCOMPARE(inhalt(QStringLiteral("Kolibrax.dat")), QFile::encodeName(pfad));

    PruefFenster neu;
    QCOMPARE(neu.datendatei, pfad);
    QCOMPARE(neu.dateiStatus, 2);
    // Constructed but not shown, the window has the file but no table rows yet; they appear once
    // it is shown, hence the polling compare.
    QCOMPARE(neu.tableHaupt->model()->rowCount(), 0);
    neu.show();
    QTRY_COMPARE(neu.tableHaupt->model()->rowCount(), 1);
}

// A FIFO in place of the pointer file is left alone by a save, which still
// succeeds: nothing blocks without a reader, nothing is written with one.
void tst_WidgetMainDatei::zeigerdateiFifo()
{
    fensterMachen(beispiel);
    // Created after the open, so only the saves below meet the FIFO.
    QCOMPARE(::mkfifo("Kolibrax.dat", 0600), 0);
    aendern();
    {
        Wachhund wache(20, "saving writes the pointer file into a FIFO without a reader");
        QCOMPARE(w->menueDateiSpeichern(), 1);
    }
    QCOMPARE(w->dateiStatus, 2);
    QCOMPARE(groesse(beispiel), kKopf + 3 * kEintrag);

    // O_NONBLOCK lets the read end open without waiting for a writer; with this reader present, a
    // writer opening the FIFO would not block.
    const int leser = ::open("Kolibrax.dat", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(leser >= 0);
    aendern();
    QCOMPARE(w->menueDateiSpeichern(), 1);
    char puffer[16];
    const ssize_t gelesen = ::read(leser, puffer, sizeof puffer);
    ::close(leser);
    // A read of -1 (nothing available) and of 0 both count as nothing written; any positive count
    // fails.
    QCOMPARE(gelesen <= 0 ? 0 : int(gelesen), 0);
    struct stat info = {};
    // lstat checks the path itself: the FIFO is still there and was not replaced by a regular
    // file.
    QCOMPARE(::lstat("Kolibrax.dat", &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
}

void tst_WidgetMainDatei::speichernUnter()
{
    fensterMachen(beispiel);
    // No name queued: the dialog counts as cancelled, the path stays and no pointer file is
    // written.
    ausloesen(w.get(), "ActionDateiSpeichernUnter");
    QCOMPARE(frage->speichernGefragt, 1);
    QCOMPARE(w->datendatei, beispiel);
    QVERIFY(!QFile::exists(QStringLiteral("Kolibrax.dat")));

    aendern();
    const QString kopie = ordner->pfad("kopie.kbx");
    frage->speichernNamen << ordner->pfad("kopie");
    ausloesen(w.get(), "ActionDateiSpeichernUnter");
    // The copy gets all three entries while the original keeps its two.
    QCOMPARE(groesse(kopie), kKopf + 3 * kEintrag);
    QCOMPARE(groesse(beispiel), kKopf + 2 * kEintrag);
    QCOMPARE(w->datendatei, kopie);
    QVERIFY(w->vorherigeDatendatei.isNull());
    QCOMPARE(w->windowTitle(), titel(kopie));
    QCOMPARE(w->dateiStatus, 2);
    QCOMPARE(inhalt(QStringLiteral("Kolibrax.dat")), kopie.toLatin1());
}

void tst_WidgetMainDatei::speichernUnterVorhandeneDatei_data()
{
    QTest::addColumn<Rueckfrage::Antwort>("antwort");
    QTest::addColumn<bool>("gespeichert");

    QTest::newRow("Nicht Speichern") << Rueckfrage::NichtSpeichern << false;
    QTest::newRow("Abbrechen") << Rueckfrage::Abbrechen << false;
    QTest::newRow("Speichern") << Rueckfrage::Speichern << true;
}

void tst_WidgetMainDatei::speichernUnterVorhandeneDatei()
{
    QFETCH(Rueckfrage::Antwort, antwort);
    QFETCH(bool, gespeichert);

    const QString andere = ordner->pfad("andere.kbx");
    // An empty Testdatei, so "andere.kbx" starts at kKopf bytes and grows only if it is
    // overwritten.
    QVERIFY(Testdatei().schreiben(andere));
    fensterMachen(beispiel);
    aendern();
    // Two names are queued but only one is used, which shows that no answer reopens the dialog.
    frage->speichernNamen << andere << andere;
    frage->ueberschreibenAntworten << antwort;
    ausloesen(w.get(), "ActionDateiSpeichernUnter");

    // Unlike "Neu...", no answer opens the dialog again.
    QCOMPARE(frage->speichernGefragt, 1);
    QCOMPARE(frage->ueberschreibenPfade, QStringList({andere}));
    // A file this window never read: its overwrite question is the only one.
    QCOMPARE(frage->fremdPfade, QStringList());
    QCOMPARE(groesse(andere), gespeichert ? kKopf + 3 * kEintrag : kKopf);
    QCOMPARE(w->datendatei, gespeichert ? andere : beispiel);
    // Without the overwrite the changes stay unsaved in state 1 and no pointer file appears.
    QCOMPARE(w->dateiStatus, gespeichert ? 2 : 1);
    QCOMPARE(QFile::exists(QStringLiteral("Kolibrax.dat")), gespeichert);
}

void tst_WidgetMainDatei::speichernUnterFehler()
{
    fensterMachen(beispiel);
    // The first save writes the pointer file that must stay unchanged below.
    ausloesen(w.get(), "ActionDateiSpeichern");
    aendern();

    BoxBeantworter boxen;
    boxen.dann(fehlerbox(
        QString::fromUtf8("Die persönliche Datendatei konnte nicht abgespeichert werden.")));
    // The folder "fehlt" does not exist, so the save-as fails with the box.
    frage->speichernNamen << ordner->pfad("fehlt/kopie.kbx");
    ausloesen(w.get(), "ActionDateiSpeichernUnter");
    QVERIFY(boxen.fertig());

    // The previous path is current again; caption, state and pointer file
    // stay as they were.
    QCOMPARE(w->datendatei, beispiel);
    QVERIFY(w->vorherigeDatendatei.isNull());
    QCOMPARE(w->windowTitle(), titel(beispiel));
    QCOMPARE(w->dateiStatus, 1);
    QCOMPARE(inhalt(QStringLiteral("Kolibrax.dat")), beispiel.toLatin1());
    // The failed attempt did not create the missing folder.
    QVERIFY(!QFileInfo::exists(ordner->pfad("fehlt")));

    // A plain save afterwards still goes to the earlier path.
    ausloesen(w.get(), "ActionDateiSpeichern");
    QCOMPARE(groesse(beispiel), kKopf + 3 * kEintrag);
    QCOMPARE(w->dateiStatus, 2);
}

void tst_WidgetMainDatei::beenden_data()
{
    // rahmen chooses closing by the frame or the menu; speichernGeht false removes the data folder
    // first; eintraegeInDatei -1 means the data file is gone.
    QTest::addColumn<bool>("rahmen");
    QTest::addColumn<int>("zustand");
    QTest::addColumn<Rueckfrage::Antwort>("antwort");
    QTest::addColumn<bool>("speichernGeht");
    QTest::addColumn<bool>("geschlossen");
    QTest::addColumn<int>("eintraegeInDatei");

    // Closing by the frame now runs the same road as "Beenden".
    for (bool rahmen : {false, true}) {
        const char* weg = rahmen ? "Rahmen" : "Beenden";
        auto zeile = [weg](const char* fall) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(weg, fall)));
        };
        zeile("Zustand 0") << rahmen << 0 << Rueckfrage::Abbrechen << true << true << 2;
        zeile("Zustand 2") << rahmen << 2 << Rueckfrage::Abbrechen << true << true << 2;
        zeile("Speichern") << rahmen << 1 << Rueckfrage::Speichern << true << true << 3;
        // The folder is gone, so the save fails, the box appears and the window stays open.
        zeile("Speichern misslingt")
            << rahmen << 1 << Rueckfrage::Speichern << false << false << -1;
        zeile("Nicht Speichern") << rahmen << 1 << Rueckfrage::NichtSpeichern << true << true << 2;
        zeile("Abbrechen") << rahmen << 1 << Rueckfrage::Abbrechen << true << false << 2;
    }
}

void tst_WidgetMainDatei::beenden()
{
    QFETCH(bool, rahmen);
    QFETCH(int, zustand);
    QFETCH(Rueckfrage::Antwort, antwort);
    QFETCH(bool, speichernGeht);
    QFETCH(bool, geschlossen);
    QFETCH(int, eintraegeInDatei);

    // The data file sits in a directory of its own, which a failing save
    // has removed under it.
    QVERIFY(QDir().mkdir(ordner->pfad("daten")));
    const QString datei = ordner->pfad("daten/daten.kbx");
    QVERIFY(QFile::copy(beispiel, datei));
    // State 0 opens nothing, state 2 opens the copy, state 1 opens it and changes it.
    fensterMachen(zustand == 0 ? QString() : datei);
    if (zustand == 1)
        aendern();
    // Removing the folder after opening makes any later save fail.
    if (!speichernGeht)
        QVERIFY(QDir(ordner->pfad("daten")).removeRecursively());
    frage->aenderungenAntworten << antwort;

    BoxBeantworter boxen;
    if (!speichernGeht)
        boxen.dann(fehlerbox(
            QString::fromUtf8("Die persönliche Datendatei konnte nicht abgespeichert werden.")));
    if (rahmen)
        w->close();
    else
        ausloesen(w.get(), "ActionDateiBeenden");

    QVERIFY(boxen.fertig());
    QCOMPARE(boxen.unerwartet(), 0);
    // The question about changes comes only in state 1.
    QCOMPARE(frage->aenderungenGefragt, zustand == 1 ? 1 : 0);
    QCOMPARE(w->isVisible(), !geschlossen);
    // 2 entries mean the file kept its content, 3 that the save went through.
    QCOMPARE(groesse(datei), eintraegeInDatei < 0 ? -1 : kKopf + eintraegeInDatei * kEintrag);
}

void tst_WidgetMainDatei::kurzwahlen()
{
    fensterMachen(beispiel);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    aendern();
    // Keys are sent to the active window so its shortcuts fire: Ctrl+S saves, then Ctrl+Q quits
    // without a question since nothing is left unsaved.
    QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(w->dateiStatus, 2);
    QCOMPARE(groesse(beispiel), kKopf + 3 * kEintrag);
    QTest::keyClick(w.get(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!w->isVisible());
    QCOMPARE(frage->aenderungenGefragt, 0);
}

void tst_WidgetMainDatei::aenderungenVorNeuUndOeffnen_data()
{
    QTest::addColumn<bool>("neu");
    QTest::addColumn<Rueckfrage::Antwort>("antwort");
    QTest::addColumn<bool>("speichernGeht");
    QTest::addColumn<bool>("weiter");
    QTest::addColumn<int>("eintraegeInDatei");

    for (bool neu : {true, false}) {
        const char* befehl = neu ? "Neu" : "Oeffnen";
        auto zeile = [befehl](const char* fall) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(befehl, fall)));
        };
        zeile("Speichern") << neu << Rueckfrage::Speichern << true << true << 3;
        zeile("Speichern misslingt") << neu << Rueckfrage::Speichern << false << false << -1;
        zeile("Nicht Speichern") << neu << Rueckfrage::NichtSpeichern << true << true << 2;
        zeile("Abbrechen") << neu << Rueckfrage::Abbrechen << true << false << 2;
    }
}

void tst_WidgetMainDatei::aenderungenVorNeuUndOeffnen()
{
    QFETCH(bool, neu);
    QFETCH(Rueckfrage::Antwort, antwort);
    QFETCH(bool, speichernGeht);
    QFETCH(bool, weiter);
    QFETCH(int, eintraegeInDatei);

    QVERIFY(QDir().mkdir(ordner->pfad("daten")));
    const QString datei = ordner->pfad("daten/daten.kbx");
    QVERIFY(QFile::copy(beispiel, datei));
    const QString ziel = ordner->pfad("ziel.kbx");
    QVERIFY(Testdatei().notiz("Ziel", "z", 1, 1, 1, 2001).schreiben(ziel));
    fensterMachen(datei);
    aendern();
    if (!speichernGeht)
        QVERIFY(QDir(ordner->pfad("daten")).removeRecursively());
    // Both a save name and an open name are queued, so the sum below counts whichever dialog the
    // command reached.
    frage->aenderungenAntworten << antwort;
    frage->speichernNamen << ordner->pfad("frisch.kbx");
    frage->oeffnenNamen << ziel;

    BoxBeantworter boxen;
    if (!speichernGeht)
        boxen.dann(fehlerbox(
            QString::fromUtf8("Die persönliche Datendatei konnte nicht abgespeichert werden.")));
    ausloesen(w.get(), neu ? "ActionDateiNeu" : "ActionDateiOeffnen");
    QVERIFY(boxen.fertig());

    QCOMPARE(frage->aenderungenGefragt, 1);
    QCOMPARE(frage->speichernGefragt + frage->oeffnenGefragt, weiter ? 1 : 0);
    // -1 means the removed folder took the data file with it; 3 entries show the changes were
    // saved first.
    QCOMPARE(groesse(datei), eintraegeInDatei < 0 ? -1 : kKopf + eintraegeInDatei * kEintrag);
    if (weiter) {
        QCOMPARE(w->datendatei, neu ? ordner->pfad("frisch.kbx") : ziel);
        QCOMPARE(w->dateiStatus, 2);
        QCOMPARE(w->tableHaupt->model()->rowCount(), neu ? 0 : 1);
    } else {
        // Nothing changed: the unsaved entry is still there.
        QCOMPARE(w->datendatei, datei);
        QCOMPARE(w->dateiStatus, 1);
        // Rebuilds the table from the store: 2 entries from the file plus the one from aendern.
        w->eintraegeDarstellen();
        QCOMPARE(w->tableHaupt->model()->rowCount(), 3);
    }
}

void tst_WidgetMainDatei::fremdGeaendert_data()
{
    QTest::addColumn<QString>("aenderung");
    QTest::addColumn<QString>("weg");
    QTest::addColumn<bool>("ueberschreiben");

    // Each kind of outside change is run with both answers to the question about it.
    for (bool ueberschreiben : {true, false}) {
        const char* antwort = ueberschreiben ? "ueberschreiben" : "behalten";
        auto zeile = [&](const char* aenderung, const char* weg) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2: %3").arg(aenderung, weg, antwort)))
                << aenderung << weg << ueberschreiben;
        };
        // Another window on the file saves first.
        zeile("anderes Fenster", "Speichern");
        zeile("anderes Fenster", "Beenden");
        zeile("anderes Fenster", "Speichern unter");
        // Each part of the stamp alone.
        zeile("ersetzt, gleiche Bytes und Zeit", "Speichern");
        zeile("gleiche Groesse, Nanosekunden", "Speichern");
        zeile("andere Groesse, gleiche Zeit", "Speichern");
    }
}

// Before a save writes over the data file, it checks whether the file was
// changed since this window read or wrote it, and asks only then.
void tst_WidgetMainDatei::fremdGeaendert()
{
    QFETCH(QString, aenderung);
    QFETCH(QString, weg);
    QFETCH(bool, ueberschreiben);

    fensterMachen(beispiel);
    aendern();
    // The time after this window opened the file; the changes below reuse it, so that only one
    // part of the stamp differs.
    const timespec zeit = zeitVon(beispiel);
    std::unique_ptr<PruefFenster> anderes;
    if (aenderung == QLatin1String("anderes Fenster")) {
        anderes = std::make_unique<PruefFenster>();
        auto* andereFrage = new VorgabeRueckfrage;
        anderes->setRueckfrage(andereFrage);
        andereFrage->oeffnenNamen << beispiel;
        ausloesen(anderes.get(), "ActionDateiOeffnen");
        // The second window saves two entries more than it read, so its file differs from the one
        // this window knows.
        anderes->schreibblock.eintragEinfuegen("Von B", "b", 1);
        anderes->schreibblock.eintragEinfuegen("Auch von B", "b", 1);
        QCOMPARE(anderes->menueDateiSpeichern(), 1);
        // The other window had read the file itself, so its own save asks nothing.
        QCOMPARE(andereFrage->fremdPfade, QStringList());
    } else if (aenderung.startsWith(QLatin1String("ersetzt"))) {
        // A byte-for-byte copy given the same time and renamed over the original: size and time
        // match, only the file is a new one.
        const QString neu = ordner->pfad("neu.kbx");
        QVERIFY(QFile::copy(beispiel, neu));
        QVERIFY(zeitSetzen(neu, zeit));
        QCOMPARE(
            ::rename(QFile::encodeName(neu).constData(), QFile::encodeName(beispiel).constData()),
            0);
    } else {
        // Either cut one entry off and restore the time (size differs), or keep the bytes and move
        // the time by 1 nanosecond.
        QFile datei(beispiel);
        QVERIFY(datei.open(QIODevice::ReadWrite));
        if (aenderung.startsWith(QLatin1String("andere Groesse")))
            QVERIFY(datei.resize(datei.size() - kEintrag));
        datei.close();
        QVERIFY(zeitSetzen(beispiel, zeit, aenderung.contains(QLatin1String("Nano")) ? 1 : 0));
    }
    // Snapshots that show, when the answer is to keep, that neither the data file nor the pointer
    // file was touched.
    const QByteArray fremd = inhalt(beispiel);
    const QByteArray zeigerVorher = inhalt(QStringLiteral("Kolibrax.dat"));
    // true answers the question about outside changes with overwrite.
    frage->fremdAntworten << ueberschreiben;

    if (weg == QLatin1String("Speichern")) {
        QCOMPARE(w->menueDateiSpeichern(), ueberschreiben ? 1 : 0);
    } else if (weg == QLatin1String("Beenden")) {
        // Saving is answered yes so that Beenden reaches the question about outside changes.
        frage->aenderungenAntworten << Rueckfrage::Speichern;
        ausloesen(w.get(), "ActionDateiBeenden");
        // Kept unsaved: the window stays open with them.
        QCOMPARE(w->isVisible(), !ueberschreiben);
    } else {
        // Onto the open data file: its overwrite question first, then this.
        frage->speichernNamen << beispiel;
        frage->ueberschreibenAntworten << Rueckfrage::Speichern;
        ausloesen(w.get(), "ActionDateiSpeichernUnter");
        QCOMPARE(frage->ueberschreibenPfade, QStringList({beispiel}));
        QCOMPARE(w->datendatei, beispiel);
        QVERIFY(w->vorherigeDatendatei.isNull());
    }

    // Whatever the way in, the question came exactly once, for this file.
    QCOMPARE(frage->fremdPfade, QStringList({beispiel}));
    if (ueberschreiben) {
        QCOMPARE(groesse(beispiel), kKopf + 3 * kEintrag);
        QCOMPARE(w->dateiStatus, 2);
        QCOMPARE(inhalt(QStringLiteral("Kolibrax.dat")), beispiel.toLatin1());
        // What it wrote is its own now: the next save asks nothing.
        aendern();
        QCOMPARE(w->menueDateiSpeichern(), 1);
        QCOMPARE(frage->fremdPfade.size(), 1);
    } else {
        QCOMPARE(inhalt(beispiel), fremd);
        QCOMPARE(w->dateiStatus, 1);
        QCOMPARE(inhalt(QStringLiteral("Kolibrax.dat")), zeigerVorher);
        QCOMPARE(w->windowTitle(), titel(beispiel));
        // Asked again at the next save, as the file is still not its own.
        QCOMPARE(w->menueDateiSpeichern(), 0);
        QCOMPARE(frage->fremdPfade.size(), 2);
    }
}

void tst_WidgetMainDatei::unveraendertOhneFrage_data()
{
    QTest::addColumn<QString>("zuletzt");

    QTest::newRow("beim Start gelesen") << "Start";
    QTest::newRow("geoeffnet") << "Oeffnen";
    QTest::newRow("neu angelegt") << "Neu";
    QTest::newRow("gespeichert") << "Speichern";
    QTest::newRow("gespeichert unter") << "Speichern unter";
}

// A file as this window last read or wrote it is saved without a question,
// also twice in a row within the same clock tick.
void tst_WidgetMainDatei::unveraendertOhneFrage()
{
    QFETCH(QString, zuletzt);

    const QString kopie = ordner->pfad("kopie.kbx");
    if (zuletzt == QLatin1String("Start")) {
        // Writes the pointer file so the window built by fensterMachen loads the sample at
        // construction, like a program start.
        zeigerdatei(QFile::encodeName(beispiel));
        fensterMachen();
        QCOMPARE(w->dateiStatus, 2);
    } else {
        fensterMachen(beispiel);
    }
    if (zuletzt == QLatin1String("Neu")) {
        frage->speichernNamen << kopie;
        ausloesen(w.get(), "ActionDateiNeu");
    } else if (zuletzt == QLatin1String("Speichern")) {
        aendern();
        QCOMPARE(w->menueDateiSpeichern(), 1);
    } else if (zuletzt == QLatin1String("Speichern unter")) {
        frage->speichernNamen << kopie;
        ausloesen(w.get(), "ActionDateiSpeichernUnter");
    }
    // The path after the step above: the sample, or the copy for Neu and Speichern unter.
    const QString datei = w->datendatei;

    // Two saves right after each other, possibly within one tick of the file clock; the second
    // must not take the first one's write for an outside change.
    aendern();
    QCOMPARE(w->menueDateiSpeichern(), 1);
    aendern();
    ausloesen(w.get(), "ActionDateiSpeichern");
    QCOMPARE(frage->fremdPfade, QStringList());
    QCOMPARE(w->dateiStatus, 2);
    // More than a header shows that both saves wrote entries.
    QVERIFY(groesse(datei) > kKopf);
}

void tst_WidgetMainDatei::echteFragen_data()
{
    QTest::addColumn<bool>("ueberschreiben");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<Rueckfrage::Antwort>("antwort");

    for (bool ueberschreiben : {true, false}) {
        const char* frage = ueberschreiben ? "ueberschreiben" : "aenderungen";
        auto zeile = [frage](const char* fall) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(frage, fall)));
        };
        zeile("Nicht Speichern") << ueberschreiben << "Nicht Speichern"
                                 << Rueckfrage::NichtSpeichern;
        zeile("Abbrechen") << ueberschreiben << "Abbrechen" << Rueckfrage::Abbrechen;
        zeile("Speichern") << ueberschreiben << "Speichern" << Rueckfrage::Speichern;
        zeile("Escape") << ueberschreiben << "" << Rueckfrage::Abbrechen;
    }
}

void tst_WidgetMainDatei::echteFragen()
{
    QFETCH(bool, ueberschreiben);
    QFETCH(QString, knopf);
    QFETCH(Rueckfrage::Antwort, antwort);

    // The path only appears in the message text; no such file is created.
    const QString pfad = QStringLiteral("/tmp/ä/daten.kbx");
    BoxBeantworter boxen;
    boxen.dann([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        // The box has no parent, unlike the error box in fehlermeldung.
        QVERIFY(!box->parentWidget());
        if (ueberschreiben) {
            QCOMPARE(box->windowTitle(), QStringLiteral("Datei existiert bereits"));
            QCOMPARE(box->text(),
                     QString::fromUtf8("Soll die Datei /tmp/ä/daten.kbx überschrieben werden?"));
            QCOMPARE(box->icon(), QMessageBox::Warning);
        } else {
            QCOMPARE(box->windowTitle(), QString::fromUtf8("Änderungen speichern"));
            QCOMPARE(box->text(),
                     QString::fromUtf8(
                         "Einige Daten wurden geändert. Wollen Sie diese Änderungen speichern?"));
            QCOMPARE(box->icon(), QMessageBox::Information);
        }
        QCOMPARE(BoxBeantworter::knopfTexte(box),
                 QStringList({"Nicht Speichern", "Abbrechen", "Speichern"}));
        // Return picks Speichern, while Escape answers Abbrechen, as the row "Escape" expects.
        QCOMPARE(box->defaultButton()->text(), QStringLiteral("Speichern"));
        if (knopf.isEmpty())
            QTest::keyClick(box, Qt::Key_Escape);
        else
            BoxBeantworter::klicken(box, knopf);
    });
    Rueckfrage echt;
    const Rueckfrage::Antwort erhalten =
        ueberschreiben ? echt.ueberschreiben(pfad) : echt.aenderungenSpeichern();
    QVERIFY(boxen.fertig());
    QCOMPARE(erhalten, antwort);
}

void tst_WidgetMainDatei::echteFremdFrage_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<bool>("ueberschreiben");

    QTest::newRow("Überschreiben") << QString::fromUtf8("Überschreiben") << true;
    QTest::newRow("Abbrechen") << "Abbrechen" << false;
    QTest::newRow("Escape") << "" << false;
}

void tst_WidgetMainDatei::echteFremdFrage()
{
    QFETCH(QString, knopf);
    QFETCH(bool, ueberschreiben);

    BoxBeantworter boxen;
    boxen.dann([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QVERIFY(!box->parentWidget());
        QCOMPARE(box->windowTitle(), QString::fromUtf8("Datei wurde geändert"));
        QCOMPARE(box->text(),
                 QString::fromUtf8(
                     "Die Datei /tmp/ä/daten.kbx wurde an anderer Stelle geändert, seit sie hier "
                     "zuletzt gelesen oder gespeichert wurde.\n\n"
                     "Überschreiben: Die Datei erhält die Daten dieses Fensters, die Änderungen "
                     "an anderer Stelle gehen verloren.\n"
                     "Abbrechen: Die Datei bleibt, wie sie ist, und die Daten hier bleiben "
                     "ungespeichert."));
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(BoxBeantworter::knopfTexte(box),
                 QStringList({QString::fromUtf8("Überschreiben"), "Abbrechen"}));
        // Here the default is Abbrechen, and Escape also keeps the file as it is.
        QCOMPARE(box->defaultButton()->text(), QStringLiteral("Abbrechen"));
        if (knopf.isEmpty())
            QTest::keyClick(box, Qt::Key_Escape);
        else
            BoxBeantworter::klicken(box, knopf);
    });
    Rueckfrage echt;
    const bool erhalten = echt.fremdeAenderungUeberschreiben(QString::fromUtf8("/tmp/ä/daten.kbx"));
    QVERIFY(boxen.fertig());
    QCOMPARE(erhalten, ueberschreiben);
}

void tst_WidgetMainDatei::echteDateidialoge()
{
    // The window with its real dialogs: open a file, then create one over an
    // existing file. Only the program's own overwrite question may appear.
    w = std::make_unique<PruefFenster>();
    w->show();
    const QString andere = ordner->pfad("andere.kbx");
    QVERIFY(Testdatei().schreiben(andere));

    BoxBeantworter boxen;
    // Handlers run in the order queued: the open dialog for Öffnen, then the save dialog and the
    // overwrite box for Neu.
    boxen.dann([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialog->nameFilters(), QStringList({"*.kbx"}));
        dateiWaehlen(dialog, beispiel);
    });
    ausloesen(w.get(), "ActionDateiOeffnen");
    QVERIFY(boxen.fertig());
    QCOMPARE(w->datendatei, beispiel);

    boxen.dann([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->nameFilters(), QStringList({"*.kbx"}));
        // The file dialog does not confirm the overwrite itself, so the program's own box is the
        // only question.
        QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        dateiWaehlen(dialog, andere);
    });
    boxen.dann([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Datei existiert bereits"));
        BoxBeantworter::klicken(box, QStringLiteral("Speichern"));
    });
    ausloesen(w.get(), "ActionDateiNeu");
    QVERIFY(boxen.fertig());
    QCOMPARE(boxen.unerwartet(), 0);
    QCOMPARE(w->datendatei, andere);
    QCOMPARE(groesse(andere), 0);
}

void tst_WidgetMainDatei::fehlermeldung_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("meldung");

    // Numbers with a text of their own show that text; others, such as 0, -5 or 999, show
    // "Fehlernummer: " followed by the number.
    auto u = [](const char* s) { return QString::fromUtf8(s); };
    QTest::newRow("304") << 304 << u("Die ID enthält einen fehlerhaften Wert.");
    QTest::newRow("306") << 306 << u("Der Zeitpunkt enthält einen fehlerhaften Wert.");
    QTest::newRow("0") << 0 << u("Fehlernummer: 0");
    QTest::newRow("-5") << -5 << u("Fehlernummer: -5");
    QTest::newRow("999") << 999 << u("Fehlernummer: 999");
    QTest::newRow("111") << 111 << u("Die persönliche Datendatei kann nicht angelegt werden.");
    QTest::newRow("201") << 201 << u("Es ist eine Speicherverletzung aufgetreten");
    QTest::newRow("310") << 310
                         << u("Es ist ein interner Fehler aufgetreten. Falls sie "
                              "weiterarbeiten, kann es zu Datenverlust führen.");
    QTest::newRow("332") << 332 << u("Der Notiztext enthält fehlerhaften Daten.");
    QTest::newRow("343") << 343 << u("Die AdressPLZ enthält fehlerhafte Daten.");
    QTest::newRow("352") << 352 << u("Die Straße oder der Text enthält einen fehlerhaften Wert.");
}

void tst_WidgetMainDatei::fehlermeldung()
{
    QFETCH(int, nummer);
    QFETCH(QString, meldung);

    fensterMachen(beispiel);
    const QString vorher = w->windowTitle();
    BoxBeantworter boxen;
    boxen.dann([&](QWidget* modal) {
        // The error box has the main window as parent, unlike the question boxes.
        QCOMPARE(modal->parentWidget(), static_cast<QWidget*>(w.get()));
        fehlerbox(meldung)(modal);
    });
    // Called by name through the meta-object system; the direct connection runs it at once, and
    // the call returns false if no such invokable method exists.
    QVERIFY(QMetaObject::invokeMethod(w.get(), "fehlermeldungAusgeben", Qt::DirectConnection,
                                      Q_ARG(int, nummer)));
    QVERIFY(boxen.fertig());
    QCOMPARE(boxen.unerwartet(), 0);
    // The box changes nothing of the window.
    QCOMPARE(w->windowTitle(), vorher);
    QCOMPARE(w->dateiStatus, 2);
    QCOMPARE(w->tableHaupt->model()->rowCount(), 2);
}

QTEST_MAIN(tst_WidgetMainDatei)
#include "tst_WidgetMainDatei.moc"
