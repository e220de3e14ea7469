// The entry table: its rows and cell texts, both filter boxes, the search
// field, the refill of the category box and the edit controls.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <cstring>
#include <memory>

#include "Ablesen.h"
#include "Arbeitsordner.h"
#include "Dateien.h"
#include "Fensterbedienung.h"
#include "PruefFenster.h"
#include "Testdatei.h"
#include "Widgetbilanz.h"

namespace {

const auto latin1 = &Testdatei::latin1;

// Six entries with known numbers 1 to 6 after reading.
Testdatei beispiel()
{
    Testdatei d;
    d.kategorie(2, "Verein")
        .notiz("Einkauf", "Milch und Brot", 1, 3, 3, 2004)
        .adresse("Meier", latin1("Hauptstraße 1"), "12345", "Berlin", 2, 15, 11, 2004)
        .notiz("Ohne Kategorie", "Einkauf am Montag", 0, 1, 1, 2005)
        .notiz("Wozu?", "Frage", 3, 31, 12, 1999)
        .adresse("Schulz", "Weg 2", "", "Einkaufsstadt", 1, 9, 10, 2010)
        .notiz("Leerer Platz", "kategorie 5 hat keinen Namen", 5, 10, 9, 2000);
    return d;
}

// The four edit controls, all on or all off; -1 when they disagree.
int bearbeitenAktiv(const PruefFenster& w)
{
    const bool a = w.toolAendern->isEnabled();
    const bool b = w.toolLoeschen->isEnabled();
    const bool c = w.ActionBearbeitenBearbeiten->isEnabled();
    const bool d = w.ActionBearbeitenLoeschen->isEnabled();
    if (a == b && b == c && c == d)
        return a ? 1 : 0;
    return -1;
}

// Types text key by key, also characters that have no key of their own.
void tippen(QWidget* ziel, const QString& text)
{
    for (QChar zeichen : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
        QApplication::sendEvent(ziel, &druck);
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(zeichen));
        QApplication::sendEvent(ziel, &los);
    }
}

} // namespace

class tst_WidgetMainTabelle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void zeilen();
    void filterUndSuche_data();
    void filterUndSuche();
    void suchfeldLeeren();
    void kategorienKasten();
    void kategorienRueckfall();
    void bearbeitenFolgtZeile();
    void fokusDurchTab();
    void fokusDurchAktivieren();

private:
    std::unique_ptr<Widgetbilanz> bilanz;
    std::unique_ptr<Arbeitsordner> ordner;
    std::unique_ptr<PruefFenster> w;
};

void tst_WidgetMainTabelle::init()
{
    bilanz = std::make_unique<Widgetbilanz>();
    ordner = std::make_unique<Arbeitsordner>();
    vorlegen(beispiel(), QStringLiteral("beispiel.kbx"));
    w = std::make_unique<PruefFenster>();
    w->show();
    QCOMPARE(w->dateiStatus, 2);
}

void tst_WidgetMainTabelle::cleanup()
{
    w.reset();
    ordner.reset();
    QVERIFY2(bilanz->uebrig().isEmpty(), qPrintable(bilanz->uebrig().join(", ")));
}

void tst_WidgetMainTabelle::zeilen()
{
    const QTableView* t = w->tableHaupt;
    QCOMPARE(t->model()->rowCount(), 6);
    QCOMPARE(spalte(t, 0), QStringList({"1", "2", "3", "4", "5", "6"}));
    QCOMPARE(spalte(t, 1), QStringList({"Notiz", "Adresse", "Notiz", "Notiz", "Adresse", "Notiz"}));
    QCOMPARE(spalte(t, 2), QStringList({"Einkauf", "Meier", "Ohne Kategorie", "Wozu?", "Schulz",
                                        "Leerer Platz"}));
    // Category 0 and a category whose slot is empty show nothing.
    QCOMPARE(spalte(t, 3), QStringList({"privat", QString::fromUtf8("geschäftlich"), "", "Verein",
                                        "privat", ""}));
    QCOMPARE(spalte(t, 4), QStringList({"03.03.2004", "15.11.2004", "01.01.2005", "31.12.1999",
                                        "09.10.2010", "10.09.2000"}));
    QCOMPARE(t->currentIndex().row(), -1);
}

void tst_WidgetMainTabelle::filterUndSuche_data()
{
    QTest::addColumn<int>("kategorie");
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("suche");
    QTest::addColumn<QStringList>("nummern");

    QTest::newRow("alles") << 0 << 0 << QString() << QStringList({"1", "2", "3", "4", "5", "6"});
    QTest::newRow("Notizen") << 0 << 1 << QString() << QStringList({"1", "3", "4", "6"});
    QTest::newRow("Adressen") << 0 << 2 << QString() << QStringList({"2", "5"});
    QTest::newRow("privat") << 1 << 0 << QString() << QStringList({"1", "5"});
    QTest::newRow("privat, Adressen") << 1 << 2 << QString() << QStringList({"5"});
    QTest::newRow("Verein") << 3 << 0 << QString() << QStringList({"4"});
    QTest::newRow("Suche") << 0 << 0 << QString("Einkauf") << QStringList({"1", "3", "5"});
    QTest::newRow("Suche, Notizen") << 0 << 1 << QString("Einkauf") << QStringList({"1", "3"});
    QTest::newRow("Suche, privat") << 1 << 0 << QString("Einkauf") << QStringList({"1", "5"});
    QTest::newRow("Gross- und Kleinschreibung") << 0 << 0 << QString("einkauf") << QStringList();
    QTest::newRow("Umlaut") << 0 << 0 << QString::fromUtf8("straße") << QStringList({"2"});
    QTest::newRow("ausserhalb Latin-1 als ?")
        << 0 << 0 << QString::fromUtf8("Wozu€") << QStringList({"4"});
    QTest::newRow("kein Treffer") << 0 << 0 << QString("Zebra") << QStringList();
}

void tst_WidgetMainTabelle::filterUndSuche()
{
    QFETCH(int, kategorie);
    QFETCH(int, typ);
    QFETCH(QString, suche);
    QFETCH(QStringList, nummern);

    kastenWaehlen(w->comboAnzeigen, kategorie);
    kastenWaehlen(w->comboTyp, typ);
    if (!suche.isEmpty())
        tippen(w->lineSuche, suche);
    QCOMPARE(w->lineSuche->text(), suche);
    QCOMPARE(spalte(w->tableHaupt, 0), nummern);
    QCOMPARE(w->comboAnzeigen->currentIndex(), kategorie);
    QCOMPARE(w->comboTyp->currentIndex(), typ);
}

void tst_WidgetMainTabelle::suchfeldLeeren()
{
    QTest::keyClicks(w->lineSuche, "Meier");
    QCOMPARE(w->tableHaupt->model()->rowCount(), 1);
    QTest::mouseClick(w->toolSuchstringLoeschen, Qt::LeftButton);
    QVERIFY(w->lineSuche->text().isEmpty());
    QCOMPARE(w->tableHaupt->model()->rowCount(), 6);
}

void tst_WidgetMainTabelle::kategorienKasten()
{
    QCOMPARE(kastenTexte(w->comboAnzeigen),
             QStringList({"ALLE", "privat", QString::fromUtf8("geschäftlich"), "Verein"}));

    // Names behind the first empty slot are not offered.
    tKategorie* tabelle = w->schreibblock.getKategorie();
    std::memset(tabelle->slot[0], 0, kKategorieLaenge);
    w->eintraegeDarstellen();
    QCOMPARE(kastenTexte(w->comboAnzeigen), QStringList({"ALLE"}));

    for (int i = 0; i < kKategorieAnzahl; ++i)
        w->schreibblock.modifyKategorie(
            QByteArray("K").append(QByteArray::number(i + 1)).constData(), i);
    w->eintraegeDarstellen();
    QCOMPARE(w->comboAnzeigen->count(), 21);
    QCOMPARE(w->comboAnzeigen->itemText(20), QStringLiteral("K20"));
    // The rows are a snapshot: renamed categories show after the rebuild.
    QCOMPARE(spalte(w->tableHaupt, 3), QStringList({"K1", "K2", "", "K3", "K1", "K5"}));

    // The largest filter value the box can give is taken.
    kastenWaehlen(w->comboAnzeigen, 20);
    QCOMPARE(w->comboAnzeigen->currentIndex(), 20);
    QCOMPARE(w->tableHaupt->model()->rowCount(), 0);
}

void tst_WidgetMainTabelle::kategorienRueckfall()
{
    for (int i = 3; i < 6; ++i)
        w->schreibblock.modifyKategorie("mehr", i);
    w->eintraegeDarstellen();
    QCOMPARE(w->comboAnzeigen->count(), 7);
    kastenWaehlen(w->comboAnzeigen, 5);
    QCOMPARE(spalte(w->tableHaupt, 0), QStringList({"6"}));

    // Slot 4 emptied: the refill leaves 4 items, so the box falls back to
    // "ALLE", while the rows of that rebuild were chosen with filter 5.
    w->schreibblock.modifyKategorie("", 3);
    w->eintraegeDarstellen();
    QCOMPARE(w->comboAnzeigen->count(), 4);
    QCOMPARE(w->comboAnzeigen->currentIndex(), 0);
    QCOMPARE(spalte(w->tableHaupt, 0), QStringList({"6"}));
    w->eintraegeDarstellen();
    QCOMPARE(w->tableHaupt->model()->rowCount(), 6);
}

void tst_WidgetMainTabelle::bearbeitenFolgtZeile()
{
    QCOMPARE(bearbeitenAktiv(*w), 0);
    zeileWaehlen(w->tableHaupt, 1);
    QCOMPARE(w->tableHaupt->currentIndex().row(), 1);
    QCOMPARE(bearbeitenAktiv(*w), 1);
    // The whole row is selected, and its "Nr" cell names the entry.
    QCOMPARE(w->tableHaupt->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(w->tableHaupt->currentIndex().siblingAtColumn(0).data().toString(),
             QStringLiteral("2"));

    // Any rebuild drops the current row and the edit controls with it.
    QTest::keyClicks(w->lineSuche, "e");
    QCOMPARE(w->tableHaupt->currentIndex().row(), -1);
    QCOMPARE(bearbeitenAktiv(*w), 0);

    zeileWaehlen(w->tableHaupt, 0);
    QCOMPARE(bearbeitenAktiv(*w), 1);
    w->resize(700, 500);
    QTRY_COMPARE(bearbeitenAktiv(*w), 0);
    QCOMPARE(w->tableHaupt->currentIndex().row(), -1);

    // Keyboard navigation makes a row current too.
    w->tableHaupt->setFocus();
    QTest::keyClick(w->tableHaupt, Qt::Key_Down);
    QVERIFY(w->tableHaupt->currentIndex().row() >= 0);
    QCOMPARE(bearbeitenAktiv(*w), 1);
}

// Qt makes the first row current when the table gets the focus with no
// current row; that is not a choice of the user, so the edit controls stay
// off until a row is clicked.
void tst_WidgetMainTabelle::fokusDurchTab()
{
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // The control before the table in the tab chain.
    QWidget* davor = w->tableHaupt->previousInFocusChain();
    while (davor != w->tableHaupt &&
           !((davor->focusPolicy() & Qt::TabFocus) && davor->isEnabled() && davor->isVisible()))
        davor = davor->previousInFocusChain();
    QVERIFY(davor != w->tableHaupt);
    davor->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(davor->hasFocus());
    QCOMPARE(w->tableHaupt->currentIndex().row(), -1);

    QTest::keyClick(davor, Qt::Key_Tab);
    QTRY_VERIFY(w->tableHaupt->hasFocus());
    QCOMPARE(w->tableHaupt->currentIndex().row(), 0);
    QVERIFY(w->tableHaupt->selectionModel()->selectedRows().isEmpty());
    QCOMPARE(bearbeitenAktiv(*w), 0);

    zeileWaehlen(w->tableHaupt, 0);
    QCOMPARE(bearbeitenAktiv(*w), 1);
}

void tst_WidgetMainTabelle::fokusDurchAktivieren()
{
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    zeileWaehlen(w->tableHaupt, 2);
    QTRY_VERIFY(w->tableHaupt->hasFocus());
    // A rebuild with the focus still in the table: no current row.
    w->eintraegeDarstellen();
    QCOMPARE(w->tableHaupt->currentIndex().row(), -1);
    QCOMPARE(bearbeitenAktiv(*w), 0);

    QWidget anderes;
    anderes.setGeometry(700, 0, 100, 100);
    anderes.show();
    anderes.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&anderes));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTRY_VERIFY(w->tableHaupt->hasFocus());
    QCOMPARE(w->tableHaupt->currentIndex().row(), 0);
    QCOMPARE(bearbeitenAktiv(*w), 0);

    zeileWaehlen(w->tableHaupt, 1);
    QCOMPARE(bearbeitenAktiv(*w), 1);
}

QTEST_MAIN(tst_WidgetMainTabelle)
#include "tst_WidgetMainTabelle.moc"
