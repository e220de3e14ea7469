// The category editor, opened through "Kategorien bearbeiten": its form,
// appending and removing names, OK rewriting all 20 slots of the store's
// table, cancelling, and the table and filter box that follow.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include <cstring>
#include <memory>

#include "Ablesen.h"
#include "Befehlsfenster.h"
#include "DialogEingabe.h"
#include "DialogKategorie.h"
#include "Widgetbilanz.h"
#include "Zeichengrenze.h"
#include "Zwischenablage.h"

namespace {

// Taken from Testdatei so expected names can be written as the bytes the store holds, e.g.
// latin1("geschäftlich"); the "Büro €" row below shows that a character outside Latin-1 is stored
// as "?".
const auto latin1 = &Testdatei::latin1;
using Namen = QList<QByteArray>;

// Three entries of the categories 1, 2 and 3.
Testdatei beispiel()
{
    // Only slot 2 is named here, yet aufbau finds "privat" and "geschäftlich" in slots 0 and 1, so
    // Testdatei fills those without being asked. Each entry refers to its category by number,
    // which eintraegeFolgenDemPlatz relies on when names move.
    Testdatei d;
    d.kategorie(2, "Verein")
        .notiz("Einkauf", "Milch", 1, 3, 3, 2004)
        .adresse("Meier", "Weg 1", "12345", "Berlin", 2, 15, 11, 2004)
        .notiz("Treffen", "Montag", 3, 1, 1, 2005);
    return d;
}

// The table's 600 bytes for these names, each slot padded with NULs.
QByteArray tabelle(const Namen& namen)
{
    // Twenty slots of 30 bytes each: "Verein" at index 2 starts at byte 60 and fills 60 to 65,
    // while 66 to 89 stay NUL. An empty list gives 600 NULs, as the "alles entfernt" row expects.
    QByteArray bytes(kKategorieAnzahl * kKategorieLaenge, '\0');
    // Replacing with the same length overwrites in place, so the array keeps its 600 bytes
    // whatever names are given.
    for (int i = 0; i < namen.size(); ++i)
        bytes.replace(i * kKategorieLaenge, namen[i].size(), namen[i]);
    return bytes;
}

// The visible rows from top to bottom, compared against the slot order of the stored table.
QStringList liste(const QListWidget* l)
{
    QStringList texte;
    for (int i = 0; i < l->count(); ++i)
        texte << l->item(i)->text();
    return texte;
}

// What a user does in the dialog, one step a word: "+name" types the name
// and presses the insert button, "-3" chooses row 3 and presses remove,
// "-" presses remove with no row chosen, "~0" makes row 0 current without
// choosing it, as focus alone does.
void schritte(DialogKategorie* d, const QStringList& was)
{
    for (const QString& schritt : was) {
        if (schritt.startsWith(QLatin1Char('+'))) {
            // Typed or set, the field keeps at most 29 characters.
            d->lineTitel->setText(schritt.mid(1));
            // A bare "+" clicks insert with an empty field; the "leerer Name verweigert" row
            // expects that to add nothing.
            d->toolEinfuegen->click();
            // The field must be empty after every insert click, the refused empty name included.
            QVERIFY(d->lineTitel->text().isEmpty());
        } else if (schritt.startsWith(QLatin1Char('~'))) {
            // NoUpdate moves the current row without selecting it, so a following "-" shows
            // whether remove acts on the selection or on the current row.
            d->listKategorien->setCurrentRow(schritt.mid(1).toInt(), QItemSelectionModel::NoUpdate);
        } else {
            // A bare "-" keeps whatever selection the previous step left. "-0" selects row 0
            // through setCurrentRow's default selection flags.
            if (schritt.size() > 1)
                d->listKategorien->setCurrentRow(schritt.mid(1).toInt());
            d->toolLoeschen->click();
        }
    }
}

// Both are on exactly while fewer than 20 names are listed.
void freigabePruefen(DialogKategorie* d)
{
    // The table has 20 slots, so a 21st name has no place; at 20 both field and button must be
    // off, and back on at 19, as zwanzigNamen walks through.
    const bool frei = d->listKategorien->count() < kKategorieAnzahl;
    QCOMPARE(d->lineTitel->isEnabled(), frei);
    QCOMPARE(d->toolEinfuegen->isEnabled(), frei);
}

} // namespace

class tst_DialogKategorie : public QObject
{
    Q_OBJECT

private slots:
    // Without this, closing the last visible window, a dialog or the main window, could end the
    // event loop in the middle of a test.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void aufbau();
    void bearbeiten_data();
    void bearbeiten();
    void zwanzigNamen();
    void eintraegeFolgenDemPlatz();
    void langerNameUeberall();
    void nulVorn();

private:
    // Raw bytes of the store's category table, sizeof(tKategorie) long. They are compared byte for
    // byte with tabelle(), so padding NULs and slot positions count, not just the visible names.
    QByteArray gespeichert() const
    {
        return QByteArray(reinterpret_cast<const char*>(w->schreibblock.getKategorie()),
                          sizeof(tKategorie));
    }

    // Made first in init and checked last in cleanup; its uebrig() list must be empty once the
    // window and folder are gone.
    std::unique_ptr<Widgetbilanz> bilanz;
    std::unique_ptr<Arbeitsordner> ordner;
    std::unique_ptr<Befehlsfenster> w;
    // Made after the window is shown, so it covers only widgets created during the test function.
    std::unique_ptr<Widgetbilanz> fensterBilanz;
};

void tst_DialogKategorie::init()
{
    bilanz = std::make_unique<Widgetbilanz>();
    ordner = std::make_unique<Arbeitsordner>();
    // The file is laid out before the window is built, so the window reads this data when
    // constructed. Every unchanged case in this file expects dateiStatus 2.
    vorlegen(beispiel());
    w = std::make_unique<Befehlsfenster>();
    w->show();
    fensterBilanz = std::make_unique<Widgetbilanz>();
    QCOMPARE(w->dateiStatus, 2);
}

void tst_DialogKategorie::cleanup()
{
    // A dialog that a command forgot is still the window's child here; the
    // window would take it along.
    const QStringList imFenster = fensterBilanz ? fensterBilanz->uebrig() : QStringList();
    fensterBilanz.reset();
    w.reset();
    ordner.reset();
    QVERIFY2(imFenster.isEmpty(), qPrintable(imFenster.join(", ")));
    QVERIFY2(bilanz->uebrig().isEmpty(), qPrintable(bilanz->uebrig().join(", ")));
}

void tst_DialogKategorie::aufbau()
{
    // als<DialogKategorie> runs the checks on the dialog the action opens, and the second argument
    // names the button that ends it afterwards. bearbeiten passes nullptr and presses a button
    // itself.
    beantwortet(
        w->ActionBearbeitenKategorien,
        {als<DialogKategorie>(
            [](DialogKategorie* d) {
                QCOMPARE(d->windowTitle(), QStringLiteral("Kategorien bearbeiten"));
                // expandedTo takes the larger value in each dimension: a hint of 320×200 would
                // give 320×231, otherwise 309×231 is expected.
                QCOMPARE(d->size(), QSize(309, 231).expandedTo(d->minimumSizeHint()));
                // Each tuple holds the widget, its expected object name, its parent and its
                // geometry in the parent's coordinates.
                const QList<std::tuple<QWidget*, const char*, QWidget*, QRect>> form = {
                    {d->groupBox4, "groupBox4", d, {10, 0, 290, 70}},
                    {d->toolEinfuegen, "toolEinfuegen", d->groupBox4, {243, 26, 30, 30}},
                    {d->lineTitel, "lineTitel", d->groupBox4, {17, 30, 210, 20}},
                    {d->groupBox5, "groupBox5", d, {10, 70, 290, 130}},
                    {d->listKategorien, "listKategorien", d->groupBox5, {17, 30, 210, 80}},
                    {d->toolLoeschen, "toolLoeschen", d->groupBox5, {243, 30, 30, 30}},
                    {d->buttonOk, "buttonOk", d, {200, 200, 101, 32}},
                    {d->buttonAbbrechen, "buttonAbbrechen", d, {100, 200, 101, 32}},
                };
                for (const auto& [widget, name, eltern, lage] : form) {
                    QCOMPARE(widget->objectName(), QString::fromLatin1(name));
                    QCOMPARE(widget->parentWidget(), eltern);
                    QCOMPARE(widget->geometry(), lage);
                }
                QCOMPARE(d->groupBox4->title(), QStringLiteral("Kategorie anlegen"));
                QCOMPARE(d->groupBox5->title(), QString::fromUtf8("Kategorie löschen"));
                QCOMPARE(d->buttonOk->text(), QStringLiteral("OK"));
                QCOMPARE(d->buttonAbbrechen->text(), QStringLiteral("Abbrechen"));
                // Default but not auto-default: Enter in the name field goes to OK, which the
                // "Enter im Namensfeld" row relies on.
                QVERIFY(d->buttonOk->isDefault());
                QVERIFY(!d->buttonOk->autoDefault());
                QVERIFY(d->toolEinfuegen->text().isEmpty());
                QVERIFY(!d->toolEinfuegen->icon().isNull());
                QVERIFY(!d->toolLoeschen->icon().isNull());
                QCOMPARE(Zeichengrenze::von(d->lineTitel), 29);
                // The list is filled at the first show, in slot order.
                QCOMPARE(liste(d->listKategorien),
                         QStringList({"privat", QString::fromUtf8("geschäftlich"), "Verein"}));
                // With three names listed, both field and insert button are on.
                freigabePruefen(d);
                // No tab order of its own: the focus follows creation.
                QCOMPARE(d->lineTitel->nextInFocusChain()->nextInFocusChain(), d->listKategorien);
            },
            "buttonAbbrechen")});

    // Built without a parent or arguments, the dialog still carries this object name.
    DialogKategorie ohneName;
    QCOMPARE(ohneName.objectName(), QStringLiteral("DialogKategorie"));
}

void tst_DialogKategorie::bearbeiten_data()
{
    QTest::addColumn<QStringList>("was");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<Namen>("danach");

    // The three sample names as stored bytes, the expected table of every case that leaves the
    // list alone.
    const Namen vorher = {"privat", latin1("geschäftlich"), "Verein"};
    // Thirty characters are typed, 29 "L" plus "X", so the cut after the 29th can be seen.
    const QByteArray lang(29, 'L');
    QTest::newRow("privat entfernt")
        << QStringList{"-0"} << "buttonOk" << Namen{latin1("geschäftlich"), "Verein"};
    QTest::newRow("in der Mitte entfernt, wieder angehaengt")
        << QStringList{"-1", "+" + QString::fromUtf8("geschäftlich")} << "buttonOk"
        << Namen{"privat", "Verein", latin1("geschäftlich")};
    QTest::newRow("doppelt und aus Blanks")
        << QStringList{"+privat", "+   "} << "buttonOk" << vorher + Namen{"privat", "   "};
    QTest::newRow("leerer Name verweigert") << QStringList{"+"} << "buttonOk" << vorher;
    QTest::newRow("29 Zeichen, mehr nicht")
        << QStringList{"+" + QString(lang) + "X"} << "buttonOk" << vorher + Namen{lang};
    // 28 emoji plus "ab" make 30 characters but more UTF-16 units. The limit counts characters, so
    // 28 emoji and "a" are kept, and each emoji is stored as one "?".
    QTest::newRow("Emoji, 29 Zeichen") << QStringList{"+" + emoji(28) + "ab"} << "buttonOk"
                                       << vorher + Namen{QByteArray(28, '?') + "a"};
    QTest::newRow("Latin-1 und was ihm fehlt") << QStringList{"+" + QString::fromUtf8("Büro €")}
                                               << "buttonOk" << vorher + Namen{latin1("Büro ?")};
    // Remove with no row selected, then with row 0 only current: all three names stay.
    QTest::newRow("entfernen ohne Auswahl") << QStringList{"-", "~0", "-"} << "buttonOk" << vorher;
    // Three removals of row 0 empty the list. The last bare "-" on the empty list must do nothing,
    // and OK writes 600 NULs.
    QTest::newRow("alles entfernt") << QStringList{"-0", "-0", "-0", "-"} << "buttonOk" << Namen{};
    QTest::newRow("ohne Aenderung") << QStringList{} << "buttonOk" << vorher;
    // Enter closes the dialog by the default button, so the ok flag below counts it as OK.
    QTest::newRow("Enter im Namensfeld") << QStringList{} << "Enter" << vorher;
    // Cancel and Escape both drop every change made in the dialog.
    QTest::newRow("Abbrechen") << QStringList{"-0", "+neu"} << "buttonAbbrechen" << vorher;
    QTest::newRow("Escape") << QStringList{"-0", "+neu"} << "Escape" << vorher;
}

void tst_DialogKategorie::bearbeiten()
{
    QFETCH(QStringList, was);
    QFETCH(QString, knopf);
    QFETCH(Namen, danach);

    // Started before the dialog opens, so exactly one rebuild per command is counted.
    QSignalSpy neuAufbau(w->tableHaupt->model(), &QAbstractItemModel::modelReset);
    // Row 0 is chosen first, to show that the rebuild leaves no row chosen.
    w->zeileWaehlen(0);
    beantwortet(w->ActionBearbeitenKategorien,
                {als<DialogKategorie>(
                    [&](DialogKategorie* d) {
                        schritte(d, was);
                        freigabePruefen(d);
                        if (knopf == QLatin1String("Enter")) {
                            // The default button takes Enter; the typed name is not added.
                            QTest::keyClicks(d->lineTitel, "nicht");
                            QTest::keyClick(d->lineTitel, Qt::Key_Return);
                        } else if (knopf == QLatin1String("Escape")) {
                            QTest::keyClick(d->listKategorien, Qt::Key_Escape);
                        } else {
                            // The button is looked up by the object name given in the data row.
                            d->findChild<QPushButton*>(knopf)->click();
                        }
                        QVERIFY(!d->isVisible());
                    },
                    nullptr)});

    // OK marks the file changed even when the names come back the same; "ohne Aenderung" expects
    // dateiStatus 1.
    const bool ok = knopf == QLatin1String("buttonOk") || knopf == QLatin1String("Enter");
    QCOMPARE(gespeichert(), tabelle(danach));
    QCOMPARE(w->dateiStatus, ok ? 1 : 2);
    // Rebuilt after OK and after cancelling alike, with the filter box.
    QCOMPARE(neuAufbau.count(), 1);
    QCOMPARE(w->tableHaupt->currentIndex().row(), -1);
    // One item more than names, because the filter box leads with "ALLE" (see nulVorn): three
    // names give four items.
    QCOMPARE(w->comboAnzeigen->count(), danach.size() + 1);
    // No dialog may remain as a child of the window.
    QVERIFY(w->findChildren<DialogKategorie*>().isEmpty());
}

void tst_DialogKategorie::zwanzigNamen()
{
    Namen zwanzig;
    // Fills all 20 slots directly in the store, K1 to K20, before the dialog opens and reads them.
    for (int i = 0; i < kKategorieAnzahl; ++i) {
        zwanzig << "K" + QByteArray::number(i + 1);
        w->schreibblock.modifyKategorie(zwanzig.last().constData(), i);
    }
    beantwortet(w->ActionBearbeitenKategorien, {als<DialogKategorie>([&](DialogKategorie* d) {
                    QCOMPARE(d->listKategorien->count(), 20);
                    QVERIFY(!d->lineTitel->isEnabled());
                    QVERIFY(!d->toolEinfuegen->isEnabled());
                    // "-5" removes K6, the later names move up one place, and "neu" then takes the
                    // last slot.
                    schritte(d, {"-5"});
                    QCOMPARE(d->listKategorien->count(), 19);
                    QVERIFY(d->lineTitel->isEnabled());
                    QVERIFY(d->toolEinfuegen->isEnabled());
                    schritte(d, {"+neu"});
                    QCOMPARE(d->listKategorien->count(), 20);
                    QVERIFY(!d->lineTitel->isEnabled());
                    QVERIFY(!d->toolEinfuegen->isEnabled());
                })});
    // Mirrors the dialog: K6 is dropped and "neu" appended.
    zwanzig.removeAt(5);
    QCOMPARE(gespeichert(), tabelle(zwanzig + Namen{"neu"}));
    // Item 0 is "ALLE" and items 1 to 20 are the names, so the 20th name sits at index 20.
    QCOMPARE(w->comboAnzeigen->itemText(20), QStringLiteral("neu"));
}

void tst_DialogKategorie::eintraegeFolgenDemPlatz()
{
    // Names behind the first empty slot are neither listed nor kept.
    w->schreibblock.modifyKategorie("", 1);
    // With slot 1 empty, "Verein" in slot 2 is not listed. OK writes only the two listed names, so
    // "Verein" leaves the table.
    beantwortet(w->ActionBearbeitenKategorien, {als<DialogKategorie>([](DialogKategorie* d) {
                    QCOMPARE(liste(d->listKategorien), QStringList({"privat"}));
                    schritte(d, {"+" + QString::fromUtf8("geschäftlich")});
                })});
    QCOMPARE(gespeichert(), tabelle({"privat", latin1("geschäftlich")}));

    // Categories are places: removing "privat" moves every later name up.
    beantwortet(w->ActionBearbeitenKategorien,
                {als<DialogKategorie>([](DialogKategorie* d) { schritte(d, {"-0"}); })});
    // Entries keep their number, and category n is read from slot n-1. Entry 1 (category 1) now
    // shows slot 0's new name "geschäftlich", and categories 2 and 3 point at empty slots and show
    // nothing.
    QCOMPARE(w->zelle(0, 3), QString::fromUtf8("geschäftlich"));
    QCOMPARE(w->zelle(1, 3), QString());
    QCOMPARE(w->zelle(2, 3), QString());
}

void tst_DialogKategorie::langerNameUeberall()
{
    // 29 characters, the most the field takes, followed into the filter box and the entry editor.
    const QString lang = QStringLiteral("Neunundzwanzig Zeichen lang!!");
    QCOMPARE(lang.size(), 29);
    beantwortet(w->ActionBearbeitenKategorien,
                {als<DialogKategorie>([&](DialogKategorie* d) { schritte(d, {"+" + lang}); })});
    // Index 4, because "ALLE" and the three sample names come first.
    QCOMPARE(w->comboAnzeigen->itemText(4), lang);
    // The editor's category box has no "ALLE", so the fourth name sits at index 3.
    beantwortet(w->ActionBearbeitenNeu,
                {als<DialogEingabe>(
                    [&](DialogEingabe* d) { QCOMPARE(d->comboKategorie->itemText(3), lang); },
                    "buttonAbbrechen")});
}

void tst_DialogKategorie::nulVorn()
{
    // A name that starts with NUL is no empty slot: the names behind it are
    // offered, and the next OK keeps them.
    beantwortet(w->ActionBearbeitenKategorien, {als<DialogKategorie>([](DialogKategorie* d) {
                    // Pasted rather than typed, so the NUL reaches the field; the expected table
                    // shows it stored as "?vorn".
                    einfuegen(d->lineTitel, mitNul("", "vorn"));
                    d->toolEinfuegen->click();
                    // Typed into the field that the first insert left empty.
                    QTest::keyClicks(d->lineTitel, "nachher");
                    d->toolEinfuegen->click();
                })});
    const Namen danach = {"privat", latin1("geschäftlich"), "Verein", "?vorn", "nachher"};
    QCOMPARE(gespeichert(), tabelle(danach));
    // kastenTexte returns the filter box's item texts in order.
    QCOMPARE(kastenTexte(w->comboAnzeigen),
             QStringList({"ALLE", "privat", QString::fromUtf8("geschäftlich"), "Verein", "?vorn",
                          "nachher"}));
    beantwortet(w->ActionBearbeitenKategorien, {als<DialogKategorie>([](DialogKategorie* d) {
                    // All five names are listed again, and the OK that ends this dialog writes the
                    // same 600 bytes.
                    QCOMPARE(liste(d->listKategorien).size(), 5);
                })});
    QCOMPARE(gespeichert(), tabelle(danach));
}

QTEST_MAIN(tst_DialogKategorie)
#include "tst_DialogKategorie.moc"
