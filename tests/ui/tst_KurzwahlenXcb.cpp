// The window's shortcuts pressed as real X keys, on the xcb platform in a
// virtual X server (xcb.sh), from every place the focus can be in the main
// window. On X11 the line edit binds keys of its own (Ctrl+E is the end of a
// line) and claims them before the window's shortcuts; the offscreen
// platform binds them otherwise, so only a run on X shows it.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>
#include <memory>

#include "Arbeitsordner.h"
#include "BoxBeantworter.h"
#include "Dateien.h"
#include "Fensterbedienung.h"
#include "PruefFenster.h"
#include "Testdatei.h"
#include "VorgabeRueckfrage.h"

namespace {

// Presses the keys through the X server's test extension, as the keyboard
// would: to the window with the input focus, with the modifiers that the
// keyboard map needs ("?" takes Shift).
bool tasten(const QString& folge)
{
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), folge}) == 0;
}

// The modifiers of the last key pressed in a widget.
class Tastenprotokoll : public QObject
{
public:
    Qt::KeyboardModifiers modifier;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::KeyPress)
            modifier = static_cast<QKeyEvent*>(ereignis)->modifiers();
        return QObject::eventFilter(ziel, ereignis);
    }
};

const char* const kOrte[] = {"lineSuche", "tableHaupt", "comboAnzeigen", "comboTyp"};

} // namespace

class tst_KurzwahlenXcb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ueberall_data();
    void ueberall();
    void fragezeichenImSuchfeld();

private:
    // Gives the focus to the control of that name.
    void fokus(const QString& ort);

    std::unique_ptr<Arbeitsordner> ordner;
    std::unique_ptr<PruefFenster> w;
};

void tst_KurzwahlenXcb::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void tst_KurzwahlenXcb::init()
{
    ordner = std::make_unique<Arbeitsordner>();
    vorlegen(
        Testdatei().notiz("Einkauf", "Milch", 1, 3, 3, 2004).notiz("Markt", "Obst", 2, 4, 4, 2004));
    w = std::make_unique<PruefFenster>();
    w->setRueckfrage(new VorgabeRueckfrage);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTRY_COMPARE(w->tableHaupt->model()->rowCount(), 2);
    // A chosen row, for Ctrl+I and Ctrl+L.
    zeileWaehlen(w->tableHaupt, 0);
    QVERIFY(w->ActionBearbeitenLoeschen->isEnabled());
}

void tst_KurzwahlenXcb::cleanup()
{
    w.reset();
    ordner.reset();
}

void tst_KurzwahlenXcb::fokus(const QString& ort)
{
    QWidget* ziel = w->findChild<QWidget*>(ort);
    QVERIFY2(ziel, qPrintable(ort));
    ziel->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), ziel);
}

void tst_KurzwahlenXcb::ueberall_data()
{
    QTest::addColumn<QString>("ort");
    QTest::addColumn<QString>("taste");
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QString>("dialog"); // the class of the dialog it opens

    const struct
    {
        const char* taste;
        const char* aktion;
        const char* dialog;
    } kurzwahlen[] = {
        {"ctrl+s", "ActionDateiSpeichern", ""},
        {"ctrl+e", "ActionDateiExportieren", "DialogExport"},
        {"ctrl+q", "ActionDateiBeenden", ""},
        {"ctrl+n", "ActionBearbeitenNeu", "DialogEingabe"},
        {"ctrl+i", "ActionBearbeitenBearbeiten", "DialogEingabe"},
        {"ctrl+l", "ActionBearbeitenLoeschen", ""},
        {"ctrl+k", "ActionBearbeitenKategorien", "DialogKategorie"},
        {"question", "ActionHilfeHilfe", "DialogHilfe"},
    };
    for (const char* ort : kOrte) {
        for (const auto& k : kurzwahlen) {
            // A "?" typed into the search field is text (fragezeichenImSuchfeld).
            if (QByteArray(k.taste) == "question" && QByteArray(ort) == "lineSuche")
                continue;
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(ort, k.taste)))
                << ort << k.taste << k.aktion << k.dialog;
        }
    }
}

void tst_KurzwahlenXcb::ueberall()
{
    QFETCH(QString, ort);
    QFETCH(QString, taste);
    QFETCH(QString, aktion);
    QFETCH(QString, dialog);

    // Data marked as changed, so that the save shows.
    if (aktion == QLatin1String("ActionDateiSpeichern"))
        w->dateiStatus = WidgetMain::kGeaendert;
    fokus(ort);

    QAction* a = ::aktion(w.get(), qPrintable(aktion));
    QVERIFY(a && a->isEnabled());
    QSignalSpy ausgeloest(a, &QAction::triggered);
    BoxBeantworter boxen;
    if (!dialog.isEmpty()) {
        // Left to the answerer, which closes it.
        boxen.dann([dialog](QWidget* modal) {
            QCOMPARE(QString::fromLatin1(modal->metaObject()->className()), dialog);
        });
    }
    QVERIFY(tasten(taste));
    QTRY_COMPARE(ausgeloest.count(), 1);
    QVERIFY(boxen.fertig());
    QCOMPARE(boxen.unerwartet(), 0);

    // The command ran, and the key went to it alone.
    if (aktion == QLatin1String("ActionDateiSpeichern"))
        QCOMPARE(w->dateiStatus, WidgetMain::kGesichert);
    else if (aktion == QLatin1String("ActionDateiBeenden"))
        QVERIFY(!w->isVisible());
    else if (aktion == QLatin1String("ActionBearbeitenLoeschen"))
        QCOMPARE(w->tableHaupt->model()->rowCount(), 1);
    QCOMPARE(w->lineSuche->text(), QString());
}

// The help key is a character: typed into the search field it is searched
// for, as in every text field; everywhere else it opens the help.
void tst_KurzwahlenXcb::fragezeichenImSuchfeld()
{
    fokus(QStringLiteral("lineSuche"));
    QSignalSpy hilfe(w->ActionHilfeHilfe, &QAction::triggered);
    Tastenprotokoll protokoll;
    w->lineSuche->installEventFilter(&protokoll);
    BoxBeantworter boxen;
    QVERIFY(tasten(QStringLiteral("question")));
    QTRY_COMPARE(w->lineSuche->text(), QStringLiteral("?"));
    // Typed as on the keyboard: with Shift.
    QCOMPARE(protokoll.modifier, Qt::ShiftModifier);
    QCOMPARE(hilfe.count(), 0);
    QCOMPARE(boxen.unerwartet(), 0);
    QCOMPARE(w->tableHaupt->model()->rowCount(), 0);
}

QTEST_MAIN(tst_KurzwahlenXcb)
#include "tst_KurzwahlenXcb.moc"
