// The export dialog and the window's export command with its two call-backs:
// the dialog's state, the extension rule, switching the kind, the exports it
// starts, the error box, cancelling, and names outside ASCII.
#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "Arbeitsordner.h"
#include "BoxBeantworter.h"
#include "Dateien.h"
#include "DialogExport.h"
#include "Fensterbedienung.h"
#include "PruefFenster.h"
#include "Rueckfrage.h"
#include "Testdatei.h"
#include "VorgabeRueckfrage.h"
#include "Widgetbilanz.h"

// Lets QTest data columns and QFETCH hold Rueckfrage::Antwort values, which the overwrite tests
// feed as single answers and as Antworten lists.
Q_DECLARE_METATYPE(Rueckfrage::Antwort)

namespace {

using Antworten = QList<Rueckfrage::Antwort>;
// Short aliases for the three overwrite answers, so the data rows of the overwrite tests stay on
// one line each.
constexpr auto N = Rueckfrage::NichtSpeichern;
constexpr auto A = Rueckfrage::Abbrechen;
constexpr auto S = Rueckfrage::Speichern;

// Writes a file that already exists before a test runs. The result is true only when the file
// opened for writing and every byte went out; a short write counts as failure.
bool schreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(bytes) == bytes.size();
}

// The dialog's kind, and the window it calls back, opened up for the tests.
class PruefExport : public DialogExport
{
public:
    using DialogExport::DialogExport;
    using DialogExport::exportArt;
    using DialogExport::hauptfenster;
};

// Notes which call-back ran, with which name, and whether the dialog was
// still open during the export.
class ExportFenster : public PruefFenster
{
public:
    QStringList aufrufe;
    bool dialogOffen = false;

    // Each override notes the call before passing it on, so dialogOffen shows the dialog's state
    // at the moment the export starts, not after it ends.
    void startExportCsv(QString name) override
    {
        merken(QStringLiteral("csv:") + name);
        PruefFenster::startExportCsv(name);
    }
    void startExportXml(QString name) override
    {
        merken(QStringLiteral("xml:") + name);
        PruefFenster::startExportXml(name);
    }

private:
    // The lookup relies on the command naming its dialog "dialog" and making it a child of the
    // window, as frischerDialog checks. With no such child, dialogOffen is false.
    void merken(const QString& aufruf)
    {
        aufrufe << aufruf;
        auto* dialog = findChild<DialogExport*>(QStringLiteral("dialog"));
        dialogOffen = dialog && dialog->isVisible();
    }
};

// Runs the steps on the export dialog once its modal loop runs. They run
// from a timer of their own, so a BoxBeantworter that the steps make can
// answer the boxes the dialog opens. A dialog left open is rejected.
void imDialog(std::function<void(DialogExport*)> schritte, int versuche = 300)
{
    // Polls every 10 ms and gives up after 301 tries, about three seconds, if no export dialog
    // becomes the active modal widget. A failed QVERIFY or QCOMPARE returns from the steps early;
    // the reject below then ends the modal loop, so exportieren returns instead of hanging.
    QTimer::singleShot(10, [schritte, versuche] {
        auto* dialog = qobject_cast<DialogExport*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (versuche > 0)
                imDialog(schritte, versuche - 1);
            return;
        }
        // Guarded, so a dialog destroyed during the steps is not touched by the visibility check.
        QPointer<DialogExport> offen(dialog);
        schritte(dialog);
        if (offen && offen->isVisible())
            offen->reject();
    });
}

} // namespace

class tst_DialogExport : public QObject
{
    Q_OBJECT

private slots:
    // Closing the window or the dialogs must not end the application between test functions.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void frischerDialog();
    void endungsregel_data();
    void endungsregel();
    void vorhandeneDateiBeimSuchen_data();
    void vorhandeneDateiBeimSuchen();
    void artWechseln();
    void artWechselnVorhandeneDateien_data();
    void artWechselnVorhandeneDateien();
    void abbrechenNachKlick_data();
    void abbrechenNachKlick();
    void exportGleicheBytes_data();
    void exportGleicheBytes();
    void exportInsLeere_data();
    void exportInsLeere();
    void abbrechen_data();
    void abbrechen();
    void nameAusserhalbLatin1_data();
    void nameAusserhalbLatin1();
    void echteDialoge();

private:
    // A dialog of the window, shown but not run, to click through.
    std::unique_ptr<PruefExport> dialogMachen();
    // Chooses a name through the browse button.
    void waehlen(DialogExport* dialog, const QString& name, Antworten antworten = {});
    // Checks the kind, then chooses a name through the browse button.
    void waehlen(DialogExport* dialog, bool xml, const QString& name);
    // Opens the export command and returns when it has ended.
    void exportieren();
    // What the store itself writes for the window's entries.
    QByteArray storeExport(bool xml);

    // Created first in init and checked last in cleanup, so it counts every widget a test function
    // leaves behind, the window's included.
    std::unique_ptr<Widgetbilanz> bilanz;
    std::unique_ptr<Arbeitsordner> ordner;
    std::unique_ptr<ExportFenster> w;
    // Created only after the window is shown, so it counts only widgets made by the commands and
    // the dialogs.
    std::unique_ptr<Widgetbilanz> fensterBilanz;
    // Handed to the window in init; the test queues names and answers on it and reads what it was
    // asked. It is set to null once the window is gone.
    VorgabeRueckfrage* frage = nullptr;
    QString beispiel;
};

void tst_DialogExport::init()
{
    // The widget count starts before the folder, the data file and the window exist.
    bilanz = std::make_unique<Widgetbilanz>();
    ordner = std::make_unique<Arbeitsordner>();
    beispiel = ordner->pfad(QStringLiteral("beispiel.kbx"));
    // Texts that the two formats must quote or escape.
    QVERIFY(
        Testdatei()
            .notiz(Testdatei::latin1("Einkauf \"groß\""), "Milch, Brot; <Käse> & Ei", 1, 3, 3, 2004)
            .adresse(Testdatei::latin1("Müller & Söhne"), "Weg 1", "12345", "Berlin", 2, 15, 11,
                     2004)
            .notiz("Zweite", "ohne Kategorie", 0, 1, 1, 2001)
            .schreiben(beispiel));

    w = std::make_unique<ExportFenster>();
    frage = new VorgabeRueckfrage;
    w->setRueckfrage(frage);
    w->show();
    fensterBilanz = std::make_unique<Widgetbilanz>();
    // Queued so that the open command below loads the sample file without a real file dialog.
    frage->oeffnenNamen << beispiel;
    ausloesen(w.get(), "ActionDateiOeffnen");
    QCOMPARE(w->datendatei, beispiel);
    // A changed data file must stay marked as changed by any export.
    w->schreibblock.eintragEinfuegen("Neu", "dazu", 1);
    w->dateiStatus = WidgetMain::kGeaendert;
}

// Leftovers must be read before the window is reset, because deleting the window would take any
// dialog still parented to it along and hide the leak. Both checks come after every reset, so a
// failing check still leaves the next test a fresh start.
void tst_DialogExport::cleanup()
{
    // A dialog that a command forgot is still the window's child here; the
    // window would take it along.
    const QStringList imFenster = fensterBilanz ? fensterBilanz->uebrig() : QStringList();
    fensterBilanz.reset();
    w.reset();
    frage = nullptr;
    ordner.reset();
    QVERIFY2(imFenster.isEmpty(), qPrintable(imFenster.join(", ")));
    QVERIFY2(bilanz->uebrig().isEmpty(), qPrintable(bilanz->uebrig().join(", ")));
}

std::unique_ptr<PruefExport> tst_DialogExport::dialogMachen()
{
    // Built with the window as parent and the name the window looks for, but shown without exec,
    // so a test can click it directly. The unique_ptr deletes it when the test function ends,
    // before cleanup counts leftovers.
    auto dialog = std::make_unique<PruefExport>(w.get(), "dialog", false);
    dialog->setParent(w.get());
    dialog->show();
    return dialog;
}

// The name and the answers are queued before the click; the checks afterwards prove that the
// browse button took the one name and every queued answer, no more and no fewer.
void tst_DialogExport::waehlen(DialogExport* dialog, const QString& name, Antworten antworten)
{
    frage->exportNamen << name;
    frage->ueberschreibenAntworten << antworten;
    dialog->toolSuchen->click();
    QVERIFY(frage->exportNamen.isEmpty());
    QVERIFY(frage->ueberschreibenAntworten.isEmpty());
}

void tst_DialogExport::waehlen(DialogExport* dialog, bool xml, const QString& name)
{
    // Clicked before any name is chosen, when switching only changes the kind, as endungsregel
    // shows.
    if (xml)
        dialog->radioExportArtXML->click();
    waehlen(dialog, name);
}

QByteArray tst_DialogExport::storeExport(bool xml)
{
    // The store writes the same entries to a file of its own, through the name in local 8-bit
    // form, and its bytes become the reference that the dialog's export must match exactly.
    const QByteArray vergleich = QFile::encodeName(ordner->pfad("vergleich"));
    if (xml)
        w->schreibblock.exportToXml(vergleich.constData());
    else
        w->schreibblock.exportToCsv(vergleich.constData());
    return inhalt(ordner->pfad("vergleich"));
}

void tst_DialogExport::exportieren()
{
    // Blocks in the dialog's modal loop, so imDialog must be armed before this call.
    ausloesen(w.get(), "ActionDateiExportieren");
    // The command deletes its dialog on every path.
    QVERIFY(w->findChildren<DialogExport*>().isEmpty());
}

void tst_DialogExport::frischerDialog()
{
    // Set only once every check before it has passed, so a check that fails inside the steps also
    // fails the test here.
    bool geprueft = false;
    imDialog([&](DialogExport* d) {
        QCOMPARE(d->objectName(), QStringLiteral("dialog"));
        QCOMPARE(d->parentWidget(), static_cast<QWidget*>(w.get()));
        QVERIFY(d->isModal());
        QCOMPARE(d->windowTitle(), QStringLiteral("Export"));
        QVERIFY(d->width() >= 398 && d->height() >= 181);

        QCOMPARE(d->buttonGroupExportArt_2->objectName(), QStringLiteral("buttonGroupExportArt_2"));
        QCOMPARE(d->buttonGroupExportArt_2->title(), QStringLiteral("Dateiname"));
        QCOMPARE(d->buttonGroupExportArt_2->geometry(), QRect(10, 0, 380, 70));
        QCOMPARE(d->buttonGroupExportArt->objectName(), QStringLiteral("buttonGroupExportArt"));
        QCOMPARE(d->buttonGroupExportArt->title(), QStringLiteral("Exportart"));
        QCOMPARE(d->buttonGroupExportArt->geometry(), QRect(10, 70, 380, 80));

        QCOMPARE(d->lineDateiname->parentWidget(), d->buttonGroupExportArt_2);
        QCOMPARE(d->lineDateiname->geometry(), QRect(20, 30, 300, 20));
        QVERIFY(d->lineDateiname->text().isEmpty());
        QVERIFY(d->lineDateiname->isReadOnly());
        QCOMPARE(d->toolSuchen->parentWidget(), d->buttonGroupExportArt_2);
        QCOMPARE(d->toolSuchen->geometry(), QRect(335, 25, 30, 30));
        QVERIFY(!d->toolSuchen->icon().isNull());
        QVERIFY(d->toolSuchen->text().isEmpty());

        QCOMPARE(d->radioExportArtCSV->parentWidget(), d->buttonGroupExportArt);
        QCOMPARE(d->radioExportArtCSV->text(), QStringLiteral("kommaseparierte Datei (Windows)"));
        QCOMPARE(d->radioExportArtCSV->geometry(), QRect(10, 20, 240, 31));
        QVERIFY(d->radioExportArtCSV->isChecked());
        QCOMPARE(d->radioExportArtXML->text(), QStringLiteral("XML-Datei"));
        QCOMPARE(d->radioExportArtXML->geometry(), QRect(10, 50, 131, 20));
        QVERIFY(!d->radioExportArtXML->isChecked());
        QVERIFY(d->radioExportArtCSV->group() && d->radioExportArtCSV->group()->exclusive());
        QCOMPARE(d->radioExportArtXML->group(), d->radioExportArtCSV->group());

        QCOMPARE(d->buttonOk->text(), QStringLiteral("OK"));
        QCOMPARE(d->buttonOk->geometry(), QRect(290, 150, 101, 32));
        QVERIFY(!d->buttonOk->isEnabled());
        QVERIFY(d->buttonOk->isDefault());
        QVERIFY(!d->buttonOk->autoDefault());
        QCOMPARE(d->buttonAbbrechen->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(d->buttonAbbrechen->geometry(), QRect(190, 150, 101, 32));
        QCOMPARE(d->buttonAbbrechen->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);

        QCOMPARE(d->lineDateiname->nextInFocusChain(), d->radioExportArtCSV);
        QCOMPARE(d->radioExportArtCSV->nextInFocusChain(), d->buttonOk);
        QCOMPARE(d->buttonOk->nextInFocusChain(), d->buttonAbbrechen);
        geprueft = true;
        // Escape closes the dialog like the cancel button, which is why no file dialog is asked
        // for and no export starts.
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
    });
    exportieren();
    QVERIFY(geprueft);
    QCOMPARE(frage->exportFilter, QStringList());
    QCOMPARE(w->aufrufe, QStringList());
}

void tst_DialogExport::endungsregel_data()
{
    QTest::addColumn<bool>("xml");
    QTest::addColumn<QString>("gewaehlt");
    QTest::addColumn<QString>("erwartet");

    // The extension test is case-sensitive and looks only at the end of the name: "liste.csv" does
    // not count as a CSV name and gets ".CSV" added, while "liste.CSV.alt" is left unchanged, as
    // the rows below expect.
    QTest::newRow("CSV ohne Endung") << false << "liste"
                                     << "liste.CSV";
    QTest::newRow("XML ohne Endung") << true << "liste"
                                     << "liste.xml";
    QTest::newRow("CSV klein") << false << "liste.csv"
                               << "liste.csv.CSV";
    QTest::newRow("XML gross") << true << "liste.XML"
                               << "liste.XML.xml";
    QTest::newRow("CSV in der Mitte") << false << "liste.CSV.alt"
                                      << "liste.CSV.alt";
    QTest::newRow("CSV mit Endung") << false << "liste.CSV"
                                    << "liste.CSV";
    QTest::newRow("XML mit Endung") << true << "liste.xml"
                                    << "liste.xml";
}

void tst_DialogExport::endungsregel()
{
    QFETCH(bool, xml);
    QFETCH(QString, gewaehlt);
    QFETCH(QString, erwartet);

    // In the XML rows the kind is switched before browsing, so the dialog passes the XML filter to
    // the file question.
    auto d = dialogMachen();
    if (xml) {
        // Before any name: only the kind changes.
        d->radioExportArtXML->click();
        QCOMPARE(d->exportArt, int(DialogExport::kXml));
        QVERIFY(d->lineDateiname->text().isEmpty());
        QVERIFY(!d->buttonOk->isEnabled());
    }
    waehlen(d.get(), ordner->pfad(gewaehlt));
    // The file question is asked once, with the filter of the kind checked at that moment.
    QCOMPARE(frage->exportFilter, QStringList({xml ? "*.xml" : "*.CSV"}));
    QCOMPARE(d->exportArt, int(xml ? DialogExport::kXml : DialogExport::kCsv));
    QCOMPARE(d->lineDateiname->text(), ordner->pfad(erwartet));
    QVERIFY(d->buttonOk->isEnabled());
    QCOMPARE(frage->ueberschreibenPfade, QStringList());
    // Choosing a name writes nothing: only the sample file is in the folder.
    QCOMPARE(QDir(ordner->pfad()).entryList(QDir::Files), QStringList({"beispiel.kbx"}));
}

void tst_DialogExport::vorhandeneDateiBeimSuchen_data()
{
    QTest::addColumn<Rueckfrage::Antwort>("antwort");
    QTest::addColumn<bool>("genommen");

    QTest::newRow("Nicht Speichern") << N << false;
    QTest::newRow("Abbrechen") << A << false;
    QTest::newRow("Speichern") << S << true;
}

void tst_DialogExport::vorhandeneDateiBeimSuchen()
{
    QFETCH(Rueckfrage::Antwort, antwort);
    QFETCH(bool, genommen);

    // The name is chosen without extension; the dialog adds ".CSV" and only then finds that the
    // file exists, so the overwrite question names the extended path.
    const QString ziel = ordner->pfad("liste.CSV");
    QVERIFY(schreiben(ziel, "alt"));
    auto d = dialogMachen();
    waehlen(d.get(), ordner->pfad("liste"), {antwort});
    QCOMPARE(frage->ueberschreibenPfade, QStringList({ziel}));
    // The file dialog is not shown again.
    QCOMPARE(frage->exportFilter.size(), 1);
    // Only "Speichern" takes the name; "Nicht Speichern" and "Abbrechen" both leave the field
    // empty and OK disabled.
    QCOMPARE(d->lineDateiname->text(), genommen ? ziel : QString());
    QCOMPARE(d->buttonOk->isEnabled(), genommen);

    // Browsing again and cancelling keeps what is there.
    d->toolSuchen->click();
    QCOMPARE(frage->exportFilter.size(), 2);
    QCOMPARE(d->lineDateiname->text(), genommen ? ziel : QString());
    QCOMPARE(d->buttonOk->isEnabled(), genommen);
    QCOMPARE(inhalt(ziel), QByteArray("alt"));
}

// Switching the kind swaps the extension of the chosen name, here between "liste.CSV" and
// "liste.xml".
void tst_DialogExport::artWechseln()
{
    auto d = dialogMachen();
    waehlen(d.get(), ordner->pfad("liste"));
    d->radioExportArtXML->click();
    QCOMPARE(d->lineDateiname->text(), ordner->pfad("liste.xml"));
    QCOMPARE(d->exportArt, int(DialogExport::kXml));
    d->radioExportArtCSV->click();
    QCOMPARE(d->lineDateiname->text(), ordner->pfad("liste.CSV"));
    QCOMPARE(d->exportArt, int(DialogExport::kCsv));
    QVERIFY(d->buttonOk->isEnabled());

    // The last three characters go, whatever they are.
    waehlen(d.get(), ordner->pfad("liste.CSV.alt"));
    d->radioExportArtXML->click();
    QCOMPARE(d->lineDateiname->text(), ordner->pfad("liste.CSV.xml"));
    QCOMPARE(frage->ueberschreibenPfade, QStringList());
    QCOMPARE(QDir(ordner->pfad()).entryList(QDir::Files), QStringList({"beispiel.kbx"}));
}

void tst_DialogExport::artWechselnVorhandeneDateien_data()
{
    QTest::addColumn<QStringList>("vorhanden");
    QTest::addColumn<Antworten>("antworten");
    QTest::addColumn<QStringList>("gefragt");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("xml");

    // With a.xml and a_1.xml present, each "Nicht Speichern" appends "_1" before the extension and
    // asks again: a.xml, then a_1.xml, then a_1_1.xml, which is free and taken without a question.
    // "Abbrechen" puts back a.CSV with CSV checked.
    const QStringList beide = {"a.xml", "a_1.xml"};
    QTest::newRow("Nicht Speichern bis frei")
        << beide << Antworten{N, N} << QStringList{"a.xml", "a_1.xml"} << "a_1_1.xml" << true;
    QTest::newRow("Speichern") << beide << Antworten{S} << QStringList{"a.xml"} << "a.xml" << true;
    QTest::newRow("Nicht Speichern, dann Speichern")
        << beide << Antworten{N, S} << QStringList{"a.xml", "a_1.xml"} << "a_1.xml" << true;
    QTest::newRow("Abbrechen") << beide << Antworten{A} << QStringList{"a.xml"} << "a.CSV" << false;
    QTest::newRow("Nicht Speichern, dann Abbrechen")
        << beide << Antworten{N, A} << QStringList{"a.xml", "a_1.xml"} << "a.CSV" << false;
}

void tst_DialogExport::artWechselnVorhandeneDateien()
{
    QFETCH(QStringList, vorhanden);
    QFETCH(Antworten, antworten);
    QFETCH(QStringList, gefragt);
    QFETCH(QString, name);
    QFETCH(bool, xml);

    // Each file holds its own name as content, so the check at the end shows that none of them was
    // written.
    for (const QString& datei : vorhanden)
        QVERIFY(schreiben(ordner->pfad(datei), datei.toLatin1()));
    auto d = dialogMachen();
    waehlen(d.get(), ordner->pfad("a"));
    // Queued only after the name is chosen, because a.CSV does not exist and needs no answer;
    // every answer here belongs to the switch.
    frage->ueberschreibenAntworten = antworten;
    d->radioExportArtXML->click();

    QStringList pfade;
    for (const QString& datei : gefragt)
        pfade << ordner->pfad(datei);
    QCOMPARE(frage->ueberschreibenPfade, pfade);
    QVERIFY(frage->ueberschreibenAntworten.isEmpty());
    QCOMPARE(d->lineDateiname->text(), ordner->pfad(name));
    QCOMPARE(d->radioExportArtXML->isChecked(), xml);
    QCOMPARE(d->radioExportArtCSV->isChecked(), !xml);
    QCOMPARE(d->exportArt, int(xml ? DialogExport::kXml : DialogExport::kCsv));
    QVERIFY(d->buttonOk->isEnabled());
    for (const QString& datei : vorhanden)
        QCOMPARE(inhalt(ordner->pfad(datei)), datei.toLatin1());
}

void tst_DialogExport::abbrechenNachKlick_data()
{
    QTest::addColumn<bool>("xml");      // the kind the name is chosen for
    QTest::addColumn<bool>("klickXml"); // the radio button then clicked

    QTest::newRow("XML, nochmals XML") << true << true;
    QTest::newRow("CSV, nochmals CSV") << false << false;
    QTest::newRow("CSV, dann XML") << false << true;
    QTest::newRow("XML, dann CSV") << true << false;
}

void tst_DialogExport::abbrechenNachKlick()
{
    QFETCH(bool, xml);
    QFETCH(bool, klickXml);

    // A click on either kind, answered with "Abbrechen", leaves the kind of
    // the name in the field checked: a switch goes back, a click on the
    // kind already checked keeps it. OK then writes that kind.
    const QString ziel = ordner->pfad(xml ? "liste.xml" : "liste.CSV");
    // When both kinds are the same, andere equals ziel and the question repeats for the file
    // already confirmed.
    const QString andere = ordner->pfad(klickXml ? "liste.xml" : "liste.CSV");
    QVERIFY(schreiben(ordner->pfad("liste.xml"), "alt"));
    QVERIFY(schreiben(ordner->pfad("liste.CSV"), "alt"));
    auto d = dialogMachen();
    // Clicks at the centre of the area the style gives for clicking a radio button, so the press
    // goes through the button's own hit test like a user's mouse click.
    auto klicken = [](QRadioButton* knopf) {
        QStyleOptionButton option;
        option.initFrom(knopf);
        option.text = knopf->text();
        const QRect feld =
            knopf->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, knopf);
        QTest::mouseClick(knopf, Qt::LeftButton, Qt::NoModifier, feld.center());
    };
    if (xml)
        klicken(d->radioExportArtXML);
    QCOMPARE(d->radioExportArtXML->isChecked(), xml);
    waehlen(d.get(), ordner->pfad("liste"), {S});
    QCOMPARE(d->lineDateiname->text(), ziel);

    // The one answer queued for the click, so the click asks exactly one overwrite question.
    frage->ueberschreibenAntworten << A;
    klicken(klickXml ? d->radioExportArtXML : d->radioExportArtCSV);
    QCOMPARE(frage->ueberschreibenPfade, QStringList({ziel, andere}));
    QVERIFY(frage->ueberschreibenAntworten.isEmpty());
    QCOMPARE(d->lineDateiname->text(), ziel);
    QCOMPARE(d->radioExportArtXML->isChecked(), xml);
    QCOMPARE(d->radioExportArtCSV->isChecked(), !xml);
    QCOMPARE(d->exportArt, int(xml ? DialogExport::kXml : DialogExport::kCsv));

    // OK must export the kind that is still checked, into ziel, and leave the file of the other
    // kind as it was.
    QTest::mouseClick(d->buttonOk, Qt::LeftButton);
    QCOMPARE(w->aufrufe, QStringList({(xml ? "xml:" : "csv:") + ziel}));
    const QByteArray geschrieben = inhalt(ziel);
    QCOMPARE(geschrieben, storeExport(xml));
    QCOMPARE(geschrieben.startsWith("<?xml"), xml);
    QCOMPARE(inhalt(ordner->pfad(xml ? "liste.CSV" : "liste.xml")), QByteArray("alt"));
}

void tst_DialogExport::exportGleicheBytes_data()
{
    QTest::addColumn<bool>("xml");
    QTest::newRow("CSV") << false;
    QTest::newRow("XML") << true;
}

void tst_DialogExport::exportGleicheBytes()
{
    QFETCH(bool, xml);

    const QString ziel = ordner->pfad(xml ? "export.xml" : "export.CSV");
    const QString titel = w->windowTitle();
    const QByteArray daten = inhalt(beispiel);
    // The steps run inside the export command's own dialog, so the names pass through the window's
    // call-backs.
    imDialog([&](DialogExport* d) {
        waehlen(d, xml, ordner->pfad("export"));
        QCOMPARE(d->lineDateiname->text(), ziel);
        d->buttonOk->click();
        QVERIFY(!d->isVisible());
    });
    exportieren();

    QCOMPARE(w->aufrufe, QStringList({(xml ? "xml:" : "csv:") + ziel}));
    // The call-back ran while the dialog was still shown, although the dialog is hidden by the
    // time the click returns.
    QVERIFY(w->dialogOffen);
    QVERIFY(inhalt(ziel).size() > 0);
    QCOMPARE(inhalt(ziel), storeExport(xml));
    // The texts from init must appear as the export writes them: XML escapes the ampersand, CSV
    // quotes the field and doubles the quotes inside it.
    QVERIFY(inhalt(ziel).contains(xml ? "M\xfcller &amp; S\xf6hne"
                                      : "\"Einkauf \"\"gro\xdf\"\"\n\nMilch, Brot"));

    // Nothing of the window changes.
    QCOMPARE(w->dateiStatus, int(WidgetMain::kGeaendert));
    QCOMPARE(w->datendatei, beispiel);
    QCOMPARE(w->windowTitle(), titel);
    QCOMPARE(w->tableHaupt->model()->rowCount(), 3);
    QCOMPARE(inhalt(beispiel), daten);
    // The export writes no file of that name into the working directory.
    QVERIFY(!QFile::exists(QStringLiteral("Kolibrax.dat")));
}

void tst_DialogExport::exportInsLeere_data()
{
    exportGleicheBytes_data();
}

void tst_DialogExport::exportInsLeere()
{
    QFETCH(bool, xml);

    const QString titel = w->windowTitle();
    bool geschlossen = false;
    imDialog([&](DialogExport* d) {
        // The folder "fehlt" does not exist, so writing the export fails.
        waehlen(d, xml, ordner->pfad("fehlt/liste"));
        BoxBeantworter boxen;
        // The handler runs for the next modal box; fehlerbox gets the text the box is expected to
        // show.
        boxen.dann([&](QWidget* modal) {
            // The box comes while the dialog is still open.
            QVERIFY(d->isVisible());
            fehlerbox(QString::fromUtf8("Die persönliche Datendatei kann nicht gelesen werden."))(
                modal);
        });
        d->buttonOk->click();
        // The box handler must have run, and no other modal box may have come up.
        QVERIFY(boxen.fertig());
        QCOMPARE(boxen.unerwartet(), 0);
        // Read after the error box has been answered: the dialog closes even though the export
        // failed.
        geschlossen = !d->isVisible();
    });
    exportieren();

    QVERIFY(geschlossen);
    // The failed export still went through exactly one call-back, and the missing folder was not
    // created on the way.
    QCOMPARE(w->aufrufe.size(), 1);
    QVERIFY(!QFileInfo::exists(ordner->pfad("fehlt")));
    QCOMPARE(w->dateiStatus, int(WidgetMain::kGeaendert));
    QCOMPARE(w->datendatei, beispiel);
    QCOMPARE(w->windowTitle(), titel);
    QCOMPARE(w->tableHaupt->model()->rowCount(), 3);
}

void tst_DialogExport::abbrechen_data()
{
    // 0 clicks Abbrechen, 1 presses Escape, 2 sends the close event that the window frame would
    // send.
    QTest::addColumn<int>("weg");
    QTest::newRow("Abbrechen") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("Fensterrahmen") << 2;
}

void tst_DialogExport::abbrechen()
{
    QFETCH(int, weg);

    // Even a file confirmed with "Speichern" stays untouched.
    const QString ziel = ordner->pfad("liste.CSV");
    QVERIFY(schreiben(ziel, "alt"));
    const QStringList vorher = QDir(ordner->pfad()).entryList(QDir::Files);
    bool zu = false;
    imDialog([&](DialogExport* d) {
        // The existing file is confirmed with "Speichern", so only the cancel itself keeps it from
        // being written.
        waehlen(d, ziel, {S});
        QVERIFY(d->buttonOk->isEnabled());
        if (weg == 0) {
            d->buttonAbbrechen->click();
        } else if (weg == 1) {
            QTest::keyClick(d, Qt::Key_Escape);
        } else {
            // Sent straight to the dialog, so the window manager is not involved.
            QCloseEvent schliessen;
            QApplication::sendEvent(d, &schliessen);
        }
        zu = !d->isVisible();
    });
    exportieren();
    QVERIFY(zu);
    // No call-back ran, the old file keeps its content and no file was added to the folder.
    QCOMPARE(w->aufrufe, QStringList());
    QCOMPARE(inhalt(ziel), QByteArray("alt"));
    QCOMPARE(QDir(ordner->pfad()).entryList(QDir::Files), vorher);
}

void tst_DialogExport::nameAusserhalbLatin1_data()
{
    exportGleicheBytes_data();
}

void tst_DialogExport::nameAusserhalbLatin1()
{
    QFETCH(bool, xml);

    // "Ł" has no Latin-1 form; the file gets exactly the chosen name.
    QVERIFY(QDir(ordner->pfad()).mkdir(QString::fromUtf8("Büro")));
    // The dialog adds the extension to this name just as to an ASCII one.
    const QString gewaehlt = ordner->pfad(QString::fromUtf8("Büro/Liste für Łódź"));
    const QString ziel = gewaehlt + (xml ? ".xml" : ".CSV");
    imDialog([&](DialogExport* d) {
        waehlen(d, xml, gewaehlt);
        d->buttonOk->click();
    });
    exportieren();

    QCOMPARE(w->aufrufe, QStringList({(xml ? "xml:" : "csv:") + ziel}));
    // Exactly one file appears in the folder, under the chosen name with the extension of the
    // kind; no other spelling of the name is written.
    QCOMPARE(QDir(ordner->pfad(QString::fromUtf8("Büro"))).entryList(QDir::Files),
             QStringList({QFileInfo(ziel).fileName()}));
    QCOMPARE(inhalt(ziel), storeExport(xml));
}

void tst_DialogExport::echteDialoge()
{
    // The real file dialog and overwrite question, asked for the dialog.
    w->setRueckfrage(nullptr);
    const QString xml = ordner->pfad("liste.xml");
    const QString csv = ordner->pfad("liste.CSV");
    QVERIFY(schreiben(xml, "alt"));
    QVERIFY(schreiben(csv, "alt"));
    auto d = dialogMachen();
    d->radioExportArtXML->click();

    BoxBeantworter boxen;
    boxen.dann([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        // The real questions are checked for having no parent, the save mode, the filter of the
        // checked kind and no confirmation of their own, since the dialog asks about overwriting
        // itself.
        QVERIFY(!dialog->parentWidget());
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->nameFilters(), QStringList({"*.xml"}));
        QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        // Only "liste" is typed into the file dialog; the dialog adds ".xml" and then asks about
        // the existing liste.xml.
        dateiWaehlen(dialog, ordner->pfad("liste"));
    });
    auto ueberschreiben = [&](const QString& pfad, const QString& knopf) {
        // pfad and knopf are copied into the returned handler because it runs after this call has
        // returned and its parameters are gone.
        return [&, pfad, knopf](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QVERIFY(!box->parentWidget());
            QCOMPARE(box->windowTitle(), QStringLiteral("Datei existiert bereits"));
            QCOMPARE(box->text(),
                     QString::fromUtf8("Soll die Datei %1 überschrieben werden?").arg(pfad));
            QCOMPARE(BoxBeantworter::knopfTexte(box),
                     QStringList({"Nicht Speichern", "Abbrechen", "Speichern"}));
            BoxBeantworter::klicken(box, knopf);
        };
    };
    // Handlers run in order: the file dialog queued above answers the browse click, and this box
    // answers the overwrite question that follows it.
    boxen.dann(ueberschreiben(xml, QStringLiteral("Speichern")));
    d->toolSuchen->click();
    QVERIFY(boxen.fertig());
    QCOMPARE(d->lineDateiname->text(), xml);

    // Switching to CSV turns the name into liste.CSV, which exists; "Nicht Speichern" moves on to
    // liste_1.CSV, which is free, so no further box may come up.
    boxen.dann(ueberschreiben(csv, QStringLiteral("Nicht Speichern")));
    d->radioExportArtCSV->click();
    QVERIFY(boxen.fertig());
    QCOMPARE(boxen.unerwartet(), 0);
    QCOMPARE(d->lineDateiname->text(), ordner->pfad("liste_1.CSV"));
    // Answering the questions wrote neither file.
    QCOMPARE(inhalt(xml), QByteArray("alt"));
    QCOMPARE(inhalt(csv), QByteArray("alt"));
}

QTEST_MAIN(tst_DialogExport)
#include "tst_DialogExport.moc"
