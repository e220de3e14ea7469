// The entry table's own cell painter: it must look exactly like Qt's stock
// item delegate drawing single-line cells, also after a change that its kept
// text layouts depend on; and a cell shows one line whatever its text holds.
#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QtTest>
#include <functional>
#include <iterator>
#include <memory>

#include "Arbeitsordner.h"
#include "Dateien.h"
#include "Fensterbedienung.h"
#include "PruefFenster.h"
#include "Testdatei.h"

namespace {

const auto latin1 = &Testdatei::latin1;

// Short and long titles (the long ones are cut in the 250-pixel column),
// categories with umlauts and empty ones.
Testdatei beispiel()
{
    Testdatei d;
    d.kategorie(2, "Verein")
        .notiz("Einkauf", "Milch", 1, 3, 3, 2004)
        .adresse(latin1("Müller-Lüdenscheidt, Friederike Amalie Wilhelmine von und zu"), "Weg 1",
                 "12345", "Berlin", 2, 15, 11, 2004)
        .notiz("Ohne Kategorie", "Text", 0, 1, 1, 2005)
        .notiz(QByteArray(59, 'W'), "breit", 3, 31, 12, 1999)
        .adresse(QByteArray(184, 'm'), "Weg 3", "", "Ort", 3, 1, 2, 2003)
        .adresse("Schulz", "Weg 2", "", "Ort", 1, 9, 10, 2010);
    return d;
}

struct Fall
{
    const char* name;
    std::function<void(PruefFenster&)> aendern;
};

std::unique_ptr<QStyle> fremderStil;

const Fall kFaelle[] = {
    {"wie gezeigt", [](PruefFenster&) {}},
    {"Zeile gewählt, mit Fokus",
     [](PruefFenster& w) {
         w.tableHaupt->setFocus();
         zeileWaehlen(w.tableHaupt, 1);
         QTest::keyClick(w.tableHaupt, Qt::Key_Down);
     }},
    {"Titel-Spalte schmaler",
     [](PruefFenster& w) { w.tableHaupt->horizontalHeader()->resizeSection(2, 70); }},
    {"größere Schrift",
     [](PruefFenster& w) {
         QFont f = w.tableHaupt->font();
         f.setPointSizeF(f.pointSizeF() + 3);
         w.tableHaupt->setFont(f);
     }},
    {"ohne Kürzung", [](PruefFenster& w) { w.tableHaupt->setTextElideMode(Qt::ElideNone); }},
    {"links gekürzt", [](PruefFenster& w) { w.tableHaupt->setTextElideMode(Qt::ElideLeft); }},
    {"gesperrt", [](PruefFenster& w) { w.tableHaupt->setEnabled(false); }},
    {"rechts nach links",
     [](PruefFenster& w) { w.tableHaupt->setLayoutDirection(Qt::RightToLeft); }},
    {"anderer Stil mit Fokusrahmen",
     [](PruefFenster& w) {
         fremderStil.reset(QStyleFactory::create(QStringLiteral("Windows")));
         QVERIFY(fremderStil);
         w.tableHaupt->setStyle(fremderStil.get());
         w.tableHaupt->setFocus();
         w.tableHaupt->setCurrentIndex(w.tableHaupt->model()->index(2, 1));
         w.tableHaupt->clearSelection();
     }},
};

} // namespace

class tst_EintragZeichner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void wieStockDelegat_data();
    void wieStockDelegat();
    void eineZeile();

private:
    std::unique_ptr<PruefFenster> fensterMit(const Testdatei& datei);
    // The table's cells as painted by its own delegate, and as Qt's stock
    // delegate paints them in the same state.
    static QImage bild(QTableView* t);
    static QImage vorbild(QTableView* t);

    std::unique_ptr<Arbeitsordner> ordner;
};

void tst_EintragZeichner::init()
{
    ordner = std::make_unique<Arbeitsordner>();
}

void tst_EintragZeichner::cleanup()
{
    ordner.reset();
    fremderStil.reset();
}

std::unique_ptr<PruefFenster> tst_EintragZeichner::fensterMit(const Testdatei& datei)
{
    vorlegen(datei, QStringLiteral("zeichner.kbx"));
    if (QTest::currentTestFailed())
        return nullptr;
    auto w = std::make_unique<PruefFenster>();
    w->resize(660, 400);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()) || w->dateiStatus != 2) {
        qWarning("window not active or data file not read (state %d)", w->dateiStatus);
        return nullptr;
    }
    return w;
}

QImage tst_EintragZeichner::bild(QTableView* t)
{
    return t->viewport()->grab().toImage();
}

QImage tst_EintragZeichner::vorbild(QTableView* t)
{
    QAbstractItemDelegate* eigener = t->itemDelegate();
    QStyledItemDelegate stock;
    t->setItemDelegate(&stock);
    const QImage b = bild(t);
    t->setItemDelegate(eigener);
    return b;
}

void tst_EintragZeichner::wieStockDelegat_data()
{
    QTest::addColumn<int>("fall");
    for (int i = 0; i < int(std::size(kFaelle)); ++i)
        QTest::newRow(kFaelle[i].name) << i;
}

void tst_EintragZeichner::wieStockDelegat()
{
    QFETCH(int, fall);
    std::unique_ptr<PruefFenster> w = fensterMit(beispiel());
    QVERIFY(w);
    QTableView* t = w->tableHaupt;
    QCOMPARE(t->model()->rowCount(), 6);

    // Painted once before the change, so that kept layouts exist.
    QCOMPARE(bild(t), vorbild(t));
    kFaelle[fall].aendern(*w);
    QCoreApplication::processEvents();
    QCOMPARE(bild(t), vorbild(t));
    // And once more from what was kept.
    QCOMPARE(bild(t), vorbild(t));
}

void tst_EintragZeichner::eineZeile()
{
    // Control characters in a stored title (a damaged or foreign file) show
    // as blanks, on the cell's one line.
    Testdatei d;
    d.notiz("Zeile eins\nZeile zwei\tund\rdrei", "x", 1, 1, 1, 2001)
        .notiz("Zeile eins Zeile zwei und drei", "x", 1, 1, 1, 2001);
    std::unique_ptr<PruefFenster> w = fensterMit(d);
    QVERIFY(w);
    QTableView* t = w->tableHaupt;
    QCOMPARE(t->model()->rowCount(), 2);
    const QImage b = bild(t);
    const QRect mitSteuerzeichen = t->visualRect(t->model()->index(0, 2));
    const QRect mitLeerzeichen = t->visualRect(t->model()->index(1, 2));
    QCOMPARE(mitSteuerzeichen.size(), mitLeerzeichen.size());
    QCOMPARE(b.copy(mitSteuerzeichen), b.copy(mitLeerzeichen));
}

QTEST_MAIN(tst_EintragZeichner)
#include "tst_EintragZeichner.moc"
