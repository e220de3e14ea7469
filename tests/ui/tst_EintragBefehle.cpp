// The entry commands of the main window: a new entry, the change of the
// chosen entry and its deletion, run through the real actions, buttons and
// the real entry editor, down to what the store holds afterwards.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "Ablesen.h"
#include "Befehlsfenster.h"
#include "DialogEingabe.h"
#include "Widgetbilanz.h"
#include "Zwischenablage.h"

namespace {

// Expected texts in the byte encoding the store keeps, as in the category tests.
const auto latin1 = &Testdatei::latin1;
using Felder = QMap<QString, QString>;
using Editor = std::function<void(DialogEingabe*)>;

// Five entries, numbers 1 to 5 after reading; each made at 12:30.
Testdatei beispiel()
{
    // Entries 4 and 5 hold texts longer than the editor accepts (a 499-character note, a
    // 184-character street and city), and entry 3 has category 0; aendern reads them back through
    // the editor.
    Testdatei d;
    d.kategorie(2, "Verein")
        .notiz("Einkauf", "Milch", 1, 3, 3, 2004)
        .adresse("Meier", latin1("Hauptstraße 1"), "12345", "Berlin", 2, 15, 11, 2004)
        .notiz("Ohne Kategorie", "x", 0, 1, 1, 2005)
        .notiz("Lang", QByteArray(499, 'n'), 1, 9, 5, 2001)
        .adresse("Weit", QByteArray(184, 's'), "1", QByteArray(184, 'o'), 3, 28, 2, 2010);
    return d;
}

// What a record holds, its four texts as one list.
QStringList texte(const ResultatBig& r)
{
    // Each field is read as Latin-1, matching the byte encoding of the expectations. A note uses
    // the first two fields and an address all four.
    return {QString::fromLatin1(r.getFirst()), QString::fromLatin1(r.getSecond()),
            QString::fromLatin1(r.getThird()), QString::fromLatin1(r.getFourth())};
}

// Fills the editor's fields by object name; textNotiz is the note field.
void fuellen(DialogEingabe* d, const Felder& felder)
{
    // QMap iterates in key order, not in the order a data row lists the fields. Every key except
    // textNotiz must be the object name of a QLineEdit in the editor.
    for (auto it = felder.begin(); it != felder.end(); ++it) {
        if (it.key() == QLatin1String("textNotiz"))
            d->textNotiz->setPlainText(it.value());
        else
            d->findChild<QLineEdit*>(it.key())->setText(it.value());
    }
}

} // namespace

class tst_EintragBefehle : public QObject
{
    Q_OBJECT

private slots:
    // Keeps the event loop alive when a dialog or the window closes.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void neuerEintrag_data();
    void neuerEintrag();
    void nichtsUebernommen_data();
    void nichtsUebernommen();
    void aendern_data();
    void aendern();
    void eingefuegt_data();
    void eingefuegt();
    void notizUnberuehrt_data();
    void notizUnberuehrt();
    void suche_data();
    void suche();
    void sucheGrenze();
    void zwanzigsteKategorie();
    void ohneGewaehlteZeile();
    void eintragFehlt();
    void abgewaehlteZeile();
    void loeschen();
    void nummerWiederVergeben();
    void ausloeser_data();
    void ausloeser();
    void leereTabelleDoppelklick();

private:
    std::unique_ptr<Widgetbilanz> bilanz;
    std::unique_ptr<Arbeitsordner> ordner;
    std::unique_ptr<Befehlsfenster> w;
    std::unique_ptr<Widgetbilanz> fensterBilanz;
};

void tst_EintragBefehle::init()
{
    bilanz = std::make_unique<Widgetbilanz>();
    ordner = std::make_unique<Arbeitsordner>();
    // Laid out before the window is built, so the window reads five entries when constructed.
    vorlegen(beispiel());
    w = std::make_unique<Befehlsfenster>();
    w->show();
    fensterBilanz = std::make_unique<Widgetbilanz>();
    QCOMPARE(w->dateiStatus, 2);
    QCOMPARE(w->zeilen(), 5);
}

void tst_EintragBefehle::cleanup()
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

void tst_EintragBefehle::neuerEintrag_data()
{
    // Type index 0 is a note and 1 an address. Both indices are stored plus one, as the checks in
    // neuerEintrag show.
    QTest::addColumn<int>("typIndex");
    QTest::addColumn<int>("kategorieIndex");
    QTest::addColumn<Felder>("felder");
    QTest::addColumn<QStringList>("gespeichert");

    // 59 and 495 are the title and note limits that the "Emoji ueber die Grenze" row cuts to. 494
    // "x" plus a newline make exactly 495 characters, which are stored whole.
    const QString titel59(59, QLatin1Char('t'));
    const QString text495 = QString(494, QLatin1Char('x')) + QLatin1Char('\n');
    QTest::newRow("Notiz") << 0 << 2 << Felder{{"lineTitel", "Markt"}, {"textNotiz", "Obst"}}
                           << QStringList{"Markt", "Obst", "", ""};
    QTest::newRow("Notiz nur mit Titel")
        << 0 << 0 << Felder{{"lineTitel", "Nur"}} << QStringList{"Nur", "", "", ""};
    QTest::newRow("Notiz nur mit Text")
        << 0 << 0 << Felder{{"textNotiz", "Nur"}} << QStringList{"", "Nur", "", ""};
    // A title of a single blank counts as content and is stored.
    QTest::newRow("Notiz aus Blanks")
        << 0 << 0 << Felder{{"lineTitel", " "}} << QStringList{" ", "", "", ""};
    QTest::newRow("Notiz an den Grenzen")
        << 0 << 0 << Felder{{"lineTitel", titel59}, {"textNotiz", text495}}
        << QStringList{titel59, text495, "", ""};
    QTest::newRow("Adresse") << 1 << 1
                             << Felder{{"lineName", "Schulz"},
                                       {"lineStrasse", "Weg 2"},
                                       {"linePLZ", "54321"},
                                       {"lineStadt", QString::fromUtf8("Köln")}}
                             << QStringList{"Schulz", "Weg 2", "54321", QString::fromUtf8("Köln")};
    // The name takes 184 characters, street and city 180 each; all are filled right up to these
    // limits.
    QTest::newRow("Adresse an den Grenzen")
        << 1 << 0
        << Felder{{"lineName", QString(184, 'n')},
                  {"lineStrasse", QString(180, 's')},
                  {"linePLZ", "12345"},
                  {"lineStadt", QString(180, 'o')}}
        << QStringList{QString(184, 'n'), QString(180, 's'), "12345", QString(180, 'o')};
    // An address holding nothing but a postcode is still stored.
    QTest::newRow("Adresse nur mit PLZ")
        << 1 << 0 << Felder{{"linePLZ", "1"}} << QStringList{"", "", "1", ""};
    // "€", "Ω" and "≠" become "?", while "ä", inside Latin-1, stays as it is.
    QTest::newRow("ausserhalb Latin-1") << 0 << 0
                                        << Felder{{"lineTitel", QString::fromUtf8("5 €")},
                                                  {"textNotiz", QString::fromUtf8("Ω\n≠ä")}}
                                        << QStringList{"5 ?", QString::fromUtf8("?\n?ä"), "", ""};
}

void tst_EintragBefehle::neuerEintrag()
{
    QFETCH(int, typIndex);
    QFETCH(int, kategorieIndex);
    QFETCH(Felder, felder);
    QFETCH(QStringList, gespeichert);

    // Brackets the insertion. The store stamps the time itself, so the test only checks that it
    // falls between these two in whole minutes.
    const tZeitpunkt vorher(0);
    beantwortet(w->ActionBearbeitenNeu, {als<DialogEingabe>([&](DialogEingabe* d) {
                    // A new entry starts as a note in the first category.
                    QVERIFY(d->comboTyp->isEnabled());
                    QCOMPARE(d->stackEingabe->currentWidget(), d->Notiz);
                    QCOMPARE(d->comboKategorie->currentIndex(), 0);
                    QCOMPARE(d->comboKategorie->count(), 3);
                    // Switches the type box to the row's type before the fields of that type are
                    // filled.
                    kastenWaehlen(d->comboTyp, typIndex);
                    d->comboKategorie->setCurrentIndex(kategorieIndex);
                    fuellen(d, felder);
                })});
    const tZeitpunkt nachher(0);

    // The new entry is number 6 in the sixth row. After the rebuild no row is current, so delete
    // is off.
    QCOMPARE(w->dateiStatus, 1);
    QCOMPARE(w->zeilen(), 6);
    QCOMPARE(w->zelle(5, 0), QStringLiteral("6"));
    QCOMPARE(w->tableHaupt->currentIndex().row(), -1);
    QVERIFY(!w->ActionBearbeitenLoeschen->isEnabled());
    const ResultatBig neu = w->eintrag(6);
    // Stored type and category are the box indices plus one: index 0 gives 1.
    QCOMPARE(neu.getTyp(), typIndex + 1);
    QCOMPARE(neu.getKategorie(), kategorieIndex + 1);
    QCOMPARE(texte(neu), gespeichert);
    // The store's own time of the insertion.
    QVERIFY(minuten(neu.getZeitpunkt()) >= minuten(vorher));
    QVERIFY(minuten(neu.getZeitpunkt()) <= minuten(nachher));
    QVERIFY(w->findChildren<DialogEingabe*>().isEmpty());
}

void tst_EintragBefehle::nichtsUebernommen_data()
{
    QTest::addColumn<bool>("neu");
    QTest::addColumn<QString>("weg");

    // Eight rows: new and edit, each left by cancel, Escape, the window frame, or OK with nothing
    // filled in.
    for (bool neu : {true, false}) {
        for (const char* weg : {"Abbrechen", "Escape", "Rahmen", "OK leer"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(neu ? "neu" : "aendern", weg)))
                << neu << QString::fromLatin1(weg);
    }
}

void tst_EintragBefehle::nichtsUebernommen()
{
    QFETCH(bool, neu);
    QFETCH(QString, weg);

    // Row 0 holds entry 1, the note that edit opens and that the check below finds untouched.
    w->zeileWaehlen(0);
    QSignalSpy neuAufbau(w->tableHaupt->model(), &QAbstractItemModel::modelReset);
    beantwortet(neu ? w->ActionBearbeitenNeu : w->ActionBearbeitenBearbeiten,
                {als<DialogEingabe>(
                    [&](DialogEingabe* d) {
                        // The name field gets text in every case. In "OK leer" this shows that it
                        // does not count for a note: OK with empty title and note stores nothing.
                        d->lineName->setText(QStringLiteral("nicht genommen"));
                        if (weg == QLatin1String("OK leer")) {
                            d->lineTitel->clear();
                            d->textNotiz->clear();
                            d->buttonOk->click();
                        } else {
                            d->lineTitel->setText(QStringLiteral("nicht genommen"));
                            // ohneOkSchliessen ends the editor by the way named in weg, using the
                            // title field for key presses.
                            ohneOkSchliessen(d, d->lineTitel, weg);
                        }
                    },
                    nullptr)});

    // Nothing is stored and there are still 5 rows, but the table is rebuilt once.
    QCOMPARE(w->dateiStatus, 2);
    QCOMPARE(w->zeilen(), 5);
    QCOMPARE(texte(w->eintrag(1)), QStringList({"Einkauf", "Milch", "", ""}));
    // Rebuilt all the same: no row is chosen afterwards.
    QCOMPARE(neuAufbau.count(), 1);
    QCOMPARE(w->tableHaupt->currentIndex().row(), -1);
    QVERIFY(!w->ActionBearbeitenBearbeiten->isEnabled());
}

void tst_EintragBefehle::aendern_data()
{
    // zeile is the row edited, gezeigt the fields the editor must show, neu the fields then set,
    // kategorieIndex the category box index or -1 to leave it, and gespeichert and kategorie what
    // the store must then hold.
    QTest::addColumn<int>("zeile");
    QTest::addColumn<Felder>("gezeigt");
    QTest::addColumn<Felder>("neu");
    QTest::addColumn<int>("kategorieIndex");
    QTest::addColumn<QStringList>("gespeichert");
    QTest::addColumn<int>("kategorie");

    // Category box index 2 is stored as category 3.
    QTest::newRow("Notiz") << 0 << Felder{{"lineTitel", "Einkauf"}, {"textNotiz", "Milch"}}
                           << Felder{{"lineTitel", "Markt"}} << 2
                           << QStringList{"Markt", "Milch", "", ""} << 3;
    // For an address the note fields are shown empty; only the postcode changes.
    QTest::newRow("Adresse")
        << 1 << Felder{{"lineName", "Meier"}, {"lineStrasse", QString::fromUtf8("Hauptstraße 1")},
                       {"linePLZ", "12345"},  {"lineStadt", "Berlin"},
                       {"lineTitel", ""},     {"textNotiz", ""}}
        << Felder{{"linePLZ", "54321"}} << -1
        << QStringList{"Meier", QString::fromUtf8("Hauptstraße 1"), "54321", "Berlin"} << 2;
    // Entry 3 has category 0. The editor shows the first category, and OK stores 1.
    QTest::newRow("Kategorie 0 wird die erste")
        << 2 << Felder{{"lineTitel", "Ohne Kategorie"}} << Felder{} << -1
        << QStringList{"Ohne Kategorie", "x", "", ""} << 1;
    // The stored 499 characters reach the editor cut to 495, and OK stores those 495.
    QTest::newRow("499 Zeichen gezeigt und gegeben als 495")
        << 3 << Felder{{"textNotiz", QString(495, 'n')}} << Felder{} << -1
        << QStringList{"Lang", QString(495, 'n'), "", ""} << 1;
    // The 184-character street and city are shown and stored as 180; the name "Weit" and category
    // 3 stay.
    QTest::newRow("Strasse und Ort mit 184 Zeichen als 180")
        << 4 << Felder{{"lineStrasse", QString(180, 's')}, {"lineStadt", QString(180, 'o')}}
        << Felder{} << -1 << QStringList{"Weit", QString(180, 's'), "1", QString(180, 'o')} << 3;
    // "≤" is stored as "?" inside the otherwise unchanged note.
    QTest::newRow("ausserhalb Latin-1") << 0 << Felder{} << Felder{{"textNotiz", "1 ≤ 2"}} << -1
                                        << QStringList{"Einkauf", "1 ? 2", "", ""} << 1;
}

void tst_EintragBefehle::aendern()
{
    QFETCH(int, zeile);
    QFETCH(Felder, gezeigt);
    QFETCH(Felder, neu);
    QFETCH(int, kategorieIndex);
    QFETCH(QStringList, gespeichert);
    QFETCH(int, kategorie);

    // The number is read from column 0, so the checks after the edit address the same entry by
    // number.
    const int id = w->zelle(zeile, 0).toInt();
    const ResultatBig vorher = w->eintrag(id);
    w->zeileWaehlen(zeile);
    beantwortet(w->ActionBearbeitenBearbeiten, {als<DialogEingabe>([&](DialogEingabe* d) {
                    // The type is locked; the labels show the stored time.
                    QVERIFY(!d->comboTyp->isEnabled());
                    QCOMPARE(d->comboTyp->currentIndex(), vorher.getTyp() - 1);
                    // The date label must show exactly this row's text in table column 4.
                    QCOMPARE(d->labelDatum->text(), w->zelle(zeile, 4));
                    QCOMPARE(d->labelZeit->text(), QStringLiteral("12:30 Uhr"));
                    // Each expected field is read from its widget, the note from the text edit.
                    for (auto it = gezeigt.begin(); it != gezeigt.end(); ++it) {
                        const QString text = it.key() == QLatin1String("textNotiz")
                                                 ? d->textNotiz->toPlainText()
                                                 : d->findChild<QLineEdit*>(it.key())->text();
                        QCOMPARE(text, it.value());
                    }
                    fuellen(d, neu);
                    // -1 keeps the category the editor chose when it opened.
                    if (kategorieIndex >= 0)
                        d->comboKategorie->setCurrentIndex(kategorieIndex);
                })});

    // Number, type and creation time stay; only the texts and the category may change.
    QCOMPARE(w->dateiStatus, 1);
    const ResultatBig nachher = w->eintrag(id);
    QCOMPARE(nachher.getId(), id);
    QCOMPARE(nachher.getTyp(), vorher.getTyp());
    QCOMPARE(minuten(nachher.getZeitpunkt()), minuten(vorher.getZeitpunkt()));
    QCOMPARE(texte(nachher), gespeichert);
    QCOMPARE(nachher.getKategorie(), kategorie);
    QCOMPARE(w->zeilen(), 5);
    // The edited entry stays in the same row under the same number.
    QCOMPARE(w->zelle(zeile, 0), QString::number(id));
    QCOMPARE(w->tableHaupt->currentIndex().row(), -1);
}

void tst_EintragBefehle::eingefuegt_data()
{
    QTest::addColumn<int>("typIndex");
    QTest::addColumn<Felder>("felder");
    QTest::addColumn<QStringList>("gespeichert");

    // A NUL and a character outside the 16-bit range are each one "?".
    QTest::newRow("Notiz mit NUL")
        << 0 << Felder{{"lineTitel", mitNul("abc", "def")}, {"textNotiz", mitNul("x", "y")}}
        << QStringList{"abc?def", "x?y", "", ""};
    // A title of 31 emoji gives 31 "?", so each emoji counts once against the limit.
    QTest::newRow("Notiz mit Emoji")
        << 0 << Felder{{"lineTitel", emoji(31)}, {"textNotiz", "a" + emoji() + "b"}}
        << QStringList{QString(31, '?'), "a?b", "", ""};
    // 60 emoji are cut to 59 and 500 to 495, the title and note limits counted in characters.
    QTest::newRow("Emoji ueber die Grenze")
        << 0 << Felder{{"lineTitel", emoji(60)}, {"textNotiz", emoji(500)}}
        << QStringList{QString(59, '?'), QString(495, '?'), "", ""};
    // A street of 181 emoji is cut to 180, and the NUL in front of the name becomes "?Meier".
    QTest::newRow("Adresse") << 1
                             << Felder{{"lineName", mitNul("", "Meier")},
                                       {"lineStrasse", emoji(181)},
                                       {"linePLZ", mitNul("1", "2")},
                                       {"lineStadt", "K" + emoji() + "ln"}}
                             << QStringList{"?Meier", QString(180, '?'), "1?2", "K?ln"};
}

void tst_EintragBefehle::eingefuegt()
{
    QFETCH(int, typIndex);
    QFETCH(Felder, felder);
    QFETCH(QStringList, gespeichert);

    // einfuegen puts text into a field as a paste rather than as typed keys, so NULs and emoji
    // reach it.
    beantwortet(w->ActionBearbeitenNeu, {als<DialogEingabe>([&](DialogEingabe* d) {
                    kastenWaehlen(d->comboTyp, typIndex);
                    for (auto it = felder.begin(); it != felder.end(); ++it)
                        einfuegen(d->findChild<QWidget*>(it.key()), it.value());
                })});
    // The pasted entry is number 6.
    QCOMPARE(texte(w->eintrag(6)), gespeichert);
}

void tst_EintragBefehle::notizUnberuehrt_data()
{
    QTest::addColumn<QByteArray>("gespeichert");
    QTest::addColumn<QByteArray>("zurueck");

    // 494 "n" and then "\r\n": the cut at 495 characters falls between CR and LF, so only the CR
    // remains, giving "n…n\r".
    const QByteArray n(494, 'n');
    QTest::newRow("CR und CRLF") << QByteArray("a\r\nb\rc") << QByteArray("a\r\nb\rc");
    QTest::newRow("auf 495 gekuerzt") << n + "\r\nnnn" << n + "\r";
}

void tst_EintragBefehle::notizUnberuehrt()
{
    QFETCH(QByteArray, gespeichert);
    QFETCH(QByteArray, zurueck);

    // OK without touching the note hands its bytes back, CR included.
    w->schreibblock.eintragAendern(1, "Einkauf", gespeichert.constData(), 1);
    // Row 0 holds entry 1, the note rewritten above.
    w->zeileWaehlen(0);
    // The empty checks leave every field as shown, and the editor is ended by OK.
    beantwortet(w->ActionBearbeitenBearbeiten, {als<DialogEingabe>([](DialogEingabe*) {})});
    // The file counts as changed even though the note came back byte for byte.
    QCOMPARE(w->dateiStatus, 1);
    QCOMPARE(QByteArray(w->eintrag(1).getSecond()), zurueck);
}

void tst_EintragBefehle::suche_data()
{
    QTest::addColumn<QString>("eingefuegt");
    QTest::addColumn<QStringList>("treffer");

    // Searched for as "?", the character in the field's place.
    QTest::newRow("NUL") << QString(QChar(0)) << QStringList{"wer?wo"};
    QTest::newRow("Emoji") << emoji() << QStringList{"wer?wo"};
}

void tst_EintragBefehle::suche()
{
    QFETCH(QString, eingefuegt);
    QFETCH(QStringList, treffer);

    // Two entries are written directly into the store; only the first has "?" between "wer" and
    // "wo".
    w->schreibblock.eintragEinfuegen("wer?wo", "", 1);
    w->schreibblock.eintragEinfuegen("wer da", "", 1);
    // Types around the pasted character; the empty list means no dialog may appear.
    beantwortet(
        [&] {
            QTest::keyClicks(w->lineSuche, "wer");
            einfuegen(w->lineSuche, eingefuegt);
            QTest::keyClicks(w->lineSuche, "wo");
        },
        {});
    // Column 2 holds the title, and "wer da" must not match.
    QCOMPARE(spalte(w->tableHaupt, 2), treffer);
}

void tst_EintragBefehle::sucheGrenze()
{
    // 505 characters, none of them split, whatever their UTF-16 length.
    beantwortet([&] { einfuegen(w->lineSuche, emoji(510)); }, {});
    // 510 emoji are cut to 505. No entry holds such a text, so the filter leaves no rows.
    QCOMPARE(w->lineSuche->text(), emoji(505));
    QCOMPARE(w->zeilen(), 0);
}

void tst_EintragBefehle::zwanzigsteKategorie()
{
    // Writes K1 to K20 into all 20 slots.
    for (int i = 0; i < kKategorieAnzahl; ++i)
        w->schreibblock.modifyKategorie(QByteArray("K" + QByteArray::number(i + 1)).constData(), i);
    // The error message that both commands must show.
    const QString meldung = QString::fromUtf8("Die Kategorie enthält einen fehlerhaften Wert.");
    // Picks the 20th category and sets a title; the same step is used for new and for edit.
    const Editor letzte = [](DialogEingabe* d) {
        QCOMPARE(d->comboKategorie->count(), 20);
        d->comboKategorie->setCurrentIndex(19);
        d->lineTitel->setText(QStringLiteral("Zwanzig"));
    };

    // The error box follows the editor, and nothing is stored.
    beantwortet(w->ActionBearbeitenNeu, {als<DialogEingabe>(letzte), fehlerbox(meldung)});
    w->zeileWaehlen(0);
    beantwortet(w->ActionBearbeitenBearbeiten, {als<DialogEingabe>(letzte), fehlerbox(meldung)});

    QCOMPARE(w->dateiStatus, 2);
    // An id of 0 means no entry 6 exists.
    QCOMPARE(w->eintrag(6).getId(), 0);
    // Entry 1 keeps its title, its note and category 1.
    QCOMPARE(texte(w->eintrag(1)), QStringList({"Einkauf", "Milch", "", ""}));
    QCOMPARE(w->eintrag(1).getKategorie(), 1);
    // The error path keeps the table as it was, chosen row and all.
    QCOMPARE(w->tableHaupt->currentIndex().row(), 0);
    QVERIFY(w->findChildren<DialogEingabe*>().isEmpty());
}

void tst_EintragBefehle::ohneGewaehlteZeile()
{
    QSignalSpy neuAufbau(w->tableHaupt->model(), &QAbstractItemModel::modelReset);
    // Focus alone makes the first row current without choosing it.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->tableHaupt->setFocus(Qt::TabFocusReason);
    QCOMPARE(w->tableHaupt->currentIndex().row(), 0);
    // The row is current but not chosen, so edit opens nothing and the table is not rebuilt.
    beantwortet([&] { w->menueBearbeitenAendern(); }, {});
    QCOMPARE(w->dateiStatus, 2);
    QCOMPARE(neuAufbau.count(), 0);

    // Delete: the store is not called, and nothing counts as changed.
    beantwortet([&] { w->menueBearbeitenLoeschen(); }, {});
    QCOMPARE(w->dateiStatus, 2);
    // Delete still rebuilds the table once, unlike edit.
    QCOMPARE(neuAufbau.count(), 1);
    QCOMPARE(w->zeilen(), 5);
    QVERIFY(w->findChildren<DialogEingabe*>().isEmpty());
}

void tst_EintragBefehle::eintragFehlt()
{
    // The chosen row's entry is gone from the store behind the table's back.
    w->zeileWaehlen(1);
    // Entry 2 is removed directly in the store, so row 1 still shows it.
    w->schreibblock.eintragLoeschen(2);
    const QString meldung = QString::fromUtf8("Die ID enthält einen fehlerhaften Wert.");
    // Each command shows the same error box and opens no editor.
    beantwortet(w->ActionBearbeitenBearbeiten, {fehlerbox(meldung)});
    beantwortet(w->ActionBearbeitenLoeschen, {fehlerbox(meldung)});
    QCOMPARE(w->dateiStatus, 2);
    // The table is not rebuilt: 5 rows remain and row 1 stays current.
    QCOMPARE(w->zeilen(), 5);
    QCOMPARE(w->tableHaupt->currentIndex().row(), 1);
    QVERIFY(w->findChildren<DialogEingabe*>().isEmpty());
}

void tst_EintragBefehle::abgewaehlteZeile()
{
    // The edit and delete controls that are on.
    const auto an = [&] {
        QStringList namen;
        for (QObject* o : std::initializer_list<QObject*>{w->toolAendern, w->toolLoeschen,
                                                          w->ActionBearbeitenBearbeiten,
                                                          w->ActionBearbeitenLoeschen})
            if (o->property("enabled").toBool())
                namen << o->objectName();
        return namen;
    };
    const QStringList alle = {"toolAendern", "toolLoeschen", "ActionBearbeitenBearbeiten",
                              "ActionBearbeitenLoeschen"};
    // Centre of row 1's title cell; a Ctrl click there toggles that row's selection.
    const QRect feld = w->tableHaupt->visualRect(w->tableHaupt->model()->index(1, 2));
    const auto strgKlick = [&] {
        QTest::mouseClick(w->tableHaupt->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          feld.center());
    };
    // Choosing row 1 turns all four controls on.
    w->zeileWaehlen(1);
    QCOMPARE(an(), alle);

    // Ctrl+click on the chosen row: still current, but no longer chosen.
    strgKlick();
    QCOMPARE(w->tableHaupt->currentIndex().row(), 1);
    QVERIFY(!w->tableHaupt->selectionModel()->hasSelection());
    QCOMPARE(an(), QStringList());
    // The commands take the same rule: nothing happens, nothing is marked.
    beantwortet([&] { w->menueBearbeitenAendern(); }, {});
    beantwortet([&] { w->menueBearbeitenLoeschen(); }, {});
    QCOMPARE(w->dateiStatus, 2);
    // Entry 2 is still in the store, and nothing counts as changed.
    QCOMPARE(w->eintrag(2).getId(), 2);

    // Chosen again by the same click: on again, and deleting deletes.
    strgKlick();
    QCOMPARE(an(), alle);
    // Triggered with no dialog expected, because delete asks no question.
    beantwortet(w->ActionBearbeitenLoeschen, {});
    // Entry 2 is gone and the file counts as changed.
    QCOMPARE(w->eintrag(2).getId(), 0);
    QCOMPARE(w->dateiStatus, 1);
}

void tst_EintragBefehle::loeschen()
{
    w->zeileWaehlen(1);
    // No question: the entry is gone at once.
    beantwortet(w->ActionBearbeitenLoeschen, {});
    QCOMPARE(w->dateiStatus, 1);
    QCOMPARE(w->eintrag(2).getId(), 0);
    // Numbers are not reused in the table: the rest still read 1, 3, 4 and 5.
    QCOMPARE(spalte(w->tableHaupt, 0), QStringList({"1", "3", "4", "5"}));
    // No row is current, so the delete controls stay off until a row is chosen again.
    QCOMPARE(w->tableHaupt->currentIndex().row(), -1);
    QVERIFY(!w->ActionBearbeitenLoeschen->isEnabled());
    QVERIFY(!w->toolLoeschen->isEnabled());
}

void tst_EintragBefehle::nummerWiederVergeben()
{
    // Row 4 holds entry 5.
    w->zeileWaehlen(4);
    beantwortet(w->ActionBearbeitenLoeschen, {});
    QCOMPARE(w->eintrag(5).getId(), 0);
    beantwortet(w->ActionBearbeitenNeu, {als<DialogEingabe>([](DialogEingabe* d) {
                    d->lineTitel->setText(QStringLiteral("wieder 5"));
                })});
    // With entries 1 to 4 left, the new entry gets number 5 again and sits in row 4.
    QCOMPARE(QString::fromLatin1(w->eintrag(5).getFirst()), QStringLiteral("wieder 5"));
    QCOMPARE(w->zelle(4, 0), QStringLiteral("5"));
}

void tst_EintragBefehle::ausloeser_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<bool>("bearbeiten");

    // toolNeu and Ctrl+N open a new entry; the other three edit the chosen row.
    QTest::newRow("toolNeu") << "toolNeu" << false;
    QTest::newRow("Ctrl+N") << "Ctrl+N" << false;
    QTest::newRow("toolAendern") << "toolAendern" << true;
    QTest::newRow("Ctrl+I") << "Ctrl+I" << true;
    QTest::newRow("Doppelklick") << "Doppelklick" << true;
}

void tst_EintragBefehle::ausloeser()
{
    QFETCH(QString, weg);
    QFETCH(bool, bearbeiten);

    // Shortcut keys are sent to the window, which is made active first.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->zeileWaehlen(1);
    // Centre of row 1, column 2, the target of the double click.
    const QRect feld = w->tableHaupt->visualRect(w->tableHaupt->model()->index(1, 2));
    const std::function<void()> tun = [&] {
        if (weg == QLatin1String("Doppelklick"))
            QTest::mouseDClick(w->tableHaupt->viewport(), Qt::LeftButton, Qt::NoModifier,
                               feld.center());
        else if (weg.startsWith(QLatin1String("Ctrl+")))
            QTest::keySequence(w.get(), QKeySequence(weg));
        else
            w->findChild<QToolButton*>(weg)->click();
    };
    beantwortet(tun, {als<DialogEingabe>(
                         [&](DialogEingabe* d) {
                             // Edit opens with modusBearbeiten 1 and row 1's Meier address filled
                             // in; new opens with 0 and an empty name.
                             QCOMPARE(d->modusBearbeiten, bearbeiten ? 1 : 0);
                             QCOMPARE(d->lineName->text(),
                                      bearbeiten ? QStringLiteral("Meier") : QString());
                         },
                         "buttonAbbrechen")});

    // Deleting by the tool button and by Ctrl+L.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->zeileWaehlen(0);
    w->toolLoeschen->click();
    QCOMPARE(w->eintrag(1).getId(), 0);
    // With entry 1 gone, row 0 holds entry 2, so Ctrl+L removes entry 2 and leaves 3 rows.
    w->zeileWaehlen(0);
    QTest::keySequence(w.get(), QKeySequence(QStringLiteral("Ctrl+L")));
    QCOMPARE(w->eintrag(2).getId(), 0);
    QCOMPARE(w->zeilen(), 3);
}

void tst_EintragBefehle::leereTabelleDoppelklick()
{
    // "Zebra" matches no entry, so the table is empty.
    QTest::keyClicks(w->lineSuche, "Zebra");
    QCOMPARE(w->zeilen(), 0);
    beantwortet(
        [&] {
            // A double click on the empty viewport must open no editor and change nothing.
            QTest::mouseDClick(w->tableHaupt->viewport(), Qt::LeftButton, Qt::NoModifier,
                               QPoint(20, 20));
        },
        {});
    QCOMPARE(w->dateiStatus, 2);
}

QTEST_MAIN(tst_EintragBefehle)
#include "tst_EintragBefehle.moc"
