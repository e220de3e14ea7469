// The entry editor on its own: its form, the first show for a new entry and
// for an edit, the category box, the accepted flag, the date and time texts,
// the note field's limit and the ways of closing it.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QtTest>
#include <cstring>
#include <memory>

#include "Ablesen.h"
#include "DialogEingabe.h"
#include "Fensterbedienung.h"
#include "Widgetbilanz.h"
#include "Zeichengrenze.h"
#include "Zwischenablage.h"

namespace {

// Returns a category table zeroed in full, with each name copied without its terminator into slot
// i. The zeros from memset end every name, and an empty name leaves its slot all zeros, as the
// rows "erster Platz leer" and "Luecke" need.
tKategorie tabelle(const QList<QByteArray>& namen)
{
    tKategorie t;
    std::memset(&t, 0, sizeof t);
    for (int i = 0; i < namen.size(); ++i)
        std::memcpy(t.slot[i], namen[i].constData(), size_t(namen[i].size()));
    return t;
}

} // namespace

// Every test slot gets a fresh dialog and widget balance from init(). cleanup() destroys the
// dialog before reading the balance, so a top-level widget the dialog leaves behind fails the test
// that made it.
class tst_DialogEingabe : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup()
    {
        // Destroying the dialog first keeps it and its children from being counted as left over.
        d.reset();
        QVERIFY2(bilanz->uebrig().isEmpty(), qPrintable(bilanz->uebrig().join(", ")));
    }

    void aufbau_data();
    void aufbau();
    void texteUndReihenfolge();
    void neuerEintrag();
    void kategorienKasten_data();
    void kategorienKasten();
    void annahme_data();
    void annahme();
    void zeitTexte_data();
    void zeitTexte();
    void bearbeitenAdresse();
    void zeilenGrenze_data();
    void zeilenGrenze();
    void notizfeldGrenze();
    void notizGenau_data();
    void notizGenau();
    void notizUnberuehrt_data();
    void notizUnberuehrt();
    void schliessen_data();
    void schliessen();
    void groesseAendern();

private:
    // A prepared dialog, shown: the members as the window sets them.
    void zeigen(int modus, int typ);
    QString notiz() const { return d->textNotiz->toPlainText(); }
    // textCursor() hands out a copy, so the moved cursor takes effect only once it is set back.
    void notizCursor(int stelle)
    {
        QTextCursor cursor = d->textNotiz->textCursor();
        cursor.setPosition(stelle);
        d->textNotiz->setTextCursor(cursor);
    }

    std::unique_ptr<Widgetbilanz> bilanz;
    tKategorie kategorien;
    tZeitpunkt gespeichert;
    // Declared last, so it is destroyed before kategorien and gespeichert, which the dialog points
    // to.
    std::unique_ptr<DialogEingabe> d;
};

void tst_DialogEingabe::init()
{
    // The balance is taken before the dialog exists, so the dialog and its children count as new
    // and must be gone by cleanup().
    bilanz = std::make_unique<Widgetbilanz>();
    // Each test starts from the two category names of a new store; rows of kategorienKasten
    // replace them.
    kategorien = tabelle({"privat", "gesch\xe4"
                                    "ftlich"});
    gespeichert = tZeitpunkt{};
    // Built without a name; a name in the second argument becomes its objectName, as
    // texteUndReihenfolge checks.
    d = std::make_unique<DialogEingabe>(nullptr, nullptr, true, Qt::WindowFlags());
}

void tst_DialogEingabe::zeigen(int modus, int typ)
{
    // Everything is set before show(), because the first show reads these members: in
    // neuerEintrag, ersteAnzeige drops from 1 to 0 and the date label gets filled.
    d->modusBearbeiten = modus;
    d->typ = typ;
    d->kategorien = &kategorien;
    // Only edit mode (1) hands over the stored time. For a new entry (0), zeitpunkt stays null
    // until the dialog sets one, which neuerEintrag checks against the clock.
    if (modus == 1)
        d->zeitpunkt = &gespeichert;
    d->show();
}

void tst_DialogEingabe::aufbau_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<QString>("eltern");
    QTest::addColumn<QRect>("lage");
    QTest::addColumn<int>("laenge");

    // One row per widget: its object name, its class, its parent's object name, its geometry in
    // the parent, and, for a line edit, its character limit; -1 marks a widget with no limit to
    // check.
    const struct
    {
        const char* name;
        const char* klasse;
        const char* eltern;
        QRect lage;
        int laenge;
    } faelle[] = {
        {"groupBox3", "QGroupBox", "DialogEingabe", {10, 0, 380, 200}, -1},
        {"comboTyp", "QComboBox", "groupBox3", {70, 30, 80, 21}, -1},
        {"labelKategorie", "QLabel", "groupBox3", {165, 25, 59, 32}, -1},
        {"comboKategorie", "QComboBox", "groupBox3", {230, 30, 130, 21}, -1},
        {"labelTyp", "QLabel", "groupBox3", {22, 25, 42, 32}, -1},
        {"stackEingabe", "QStackedWidget", "groupBox3", {10, 60, 360, 130}, -1},
        {"lineStadt", "QLineEdit", "Adresse", {60, 100, 290, 21}, 180},
        {"linePLZ", "QLineEdit", "Adresse", {60, 70, 60, 21}, 5},
        {"labelPLZ", "QLabel", "Adresse", {10, 70, 30, 20}, -1},
        {"lineStrasse", "QLineEdit", "Adresse", {60, 40, 290, 21}, 180},
        {"labelStadt", "QLabel", "Adresse", {11, 100, 40, 20}, -1},
        {"labelStrasse", "QLabel", "Adresse", {11, 40, 50, 20}, -1},
        {"labelName", "QLabel", "Adresse", {10, 10, 40, 20}, -1},
        {"lineName", "QLineEdit", "Adresse", {60, 10, 290, 21}, 184},
        {"textNotiz", "QTextEdit", "Notiz", {60, 40, 290, 80}, -1},
        {"lineTitel", "QLineEdit", "Notiz", {60, 10, 290, 21}, 59},
        {"labelTitel", "QLabel", "Notiz", {10, 10, 40, 20}, -1},
        {"buttonOk", "QPushButton", "DialogEingabe", {290, 215, 101, 32}, -1},
        {"groupBox2", "QGroupBox", "DialogEingabe", {10, 200, 170, 51}, -1},
        {"labelZeit", "QLabel", "groupBox2", {90, 23, 70, 20}, -1},
        {"labelDatum", "QLabel", "groupBox2", {10, 23, 80, 20}, -1},
        {"buttonAbbrechen", "QPushButton", "DialogEingabe", {190, 215, 101, 32}, -1},
    };
    // The widget's name doubles as the row's tag, so a failure names the widget.
    for (const auto& f : faelle)
        QTest::newRow(f.name) << f.name << f.klasse << f.eltern << f.lage << f.laenge;
}

void tst_DialogEingabe::aufbau()
{
    QFETCH(QString, name);
    QFETCH(QString, klasse);
    QFETCH(QString, eltern);
    QFETCH(QRect, lage);
    QFETCH(int, laenge);

    QCOMPARE(d->objectName(), QStringLiteral("DialogEingabe"));
    QWidget* w = d->findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), klasse);
    // The line edits have the page widgets Adresse or Notiz as parents, not the stack.
    QCOMPARE(w->parentWidget()->objectName(), eltern);
    QCOMPARE(w->geometry(), lage);
    // Only rows with a limit cast to QLineEdit; a -1 row may be any widget.
    if (laenge >= 0)
        QCOMPARE(Zeichengrenze::von(qobject_cast<QLineEdit*>(w)), laenge);

    // The pages are raised by page: the address page is the stack's first.
    QCOMPARE(d->stackEingabe->indexOf(d->Adresse), 0);
    QCOMPARE(d->stackEingabe->indexOf(d->Notiz), 1);
    QCOMPARE(d->stackEingabe->count(), 2);
}

void tst_DialogEingabe::texteUndReihenfolge()
{
    QCOMPARE(d->windowTitle(), QStringLiteral("Eintrag bearbeiten"));
    QCOMPARE(d->groupBox3->title(), QStringLiteral("Inhalt"));
    QCOMPARE(d->groupBox2->title(), QStringLiteral("Erstellungsdatum"));
    QCOMPARE(kastenTexte(d->comboTyp), QStringList({"Notiz", "Adresse"}));
    const QList<QPair<QLabel*, const char*>> labels = {
        {d->labelKategorie, "Kategorie"}, {d->labelTyp, "Typ"},        {d->labelPLZ, "PLZ"},
        {d->labelStadt, "Stadt"},         {d->labelStrasse, "Straße"}, {d->labelName, "Name"},
        {d->labelTitel, "Titel"},         {d->labelZeit, "<ZEIT>"},    {d->labelDatum, "<DATUM>"}};
    // The plain text format makes the labels show "<ZEIT>" and "<DATUM>" literally instead of as
    // markup.
    for (const auto& [label, text] : labels) {
        QCOMPARE(label->text(), QString::fromUtf8(text));
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    QCOMPARE(d->buttonOk->text(), QStringLiteral("OK"));
    QCOMPARE(d->buttonAbbrechen->text(), QStringLiteral("Abbrechen"));
    QVERIFY(d->buttonOk->isDefault());
    QVERIFY(!d->buttonOk->autoDefault());
    // expandedTo takes the larger width and the larger height, so the dialog is 398 by 259 unless
    // its minimum size hint asks for more in either dimension.
    QCOMPARE(d->size(), QSize(398, 259).expandedTo(d->minimumSizeHint()));
    QVERIFY(d->isSizeGripEnabled());
    // Before any show: not accepted, first show pending, category 1 and no time.
    QCOMPARE(d->eingabeOk, 0);
    QCOMPARE(d->ersteAnzeige, 1);
    QCOMPARE(d->kategorie, 1);
    QVERIFY(!d->zeitpunkt);
    QVERIFY(!d->textNotiz->acceptRichText());

    const QList<QWidget*> reihe = {d->comboTyp, d->comboKategorie, d->lineName,  d->lineStrasse,
                                   d->linePLZ,  d->lineStadt,      d->lineTitel, d->textNotiz,
                                   d->buttonOk, d->buttonAbbrechen};
    QList<QWidget*> kette;
    QWidget* w = d->comboTyp;
    // Walks the circular focus chain once, from comboTyp back to it, and keeps only the listed
    // widgets, so group boxes, pages and the stack may sit anywhere in it; the kept order must
    // equal reihe.
    do {
        if (reihe.contains(w))
            kette << w;
        w = w->nextInFocusChain();
    } while (w != d->comboTyp);
    QCOMPARE(kette, reihe);

    // Built on the stack and gone at the end of the test, so the balance in cleanup() does not see
    // it.
    DialogEingabe benannt(nullptr, "dialog", true, Qt::WindowFlags());
    QCOMPARE(benannt.objectName(), QStringLiteral("dialog"));
}

void tst_DialogEingabe::neuerEintrag()
{
    // The two readings around zeigen() bound the moment the dialog stamps. minuten() orders them,
    // since each field outweighs all the smaller ones together.
    const tZeitpunkt vorher(0);
    zeigen(0, 1);
    const tZeitpunkt nachher(0);

    QVERIFY(d->zeitpunkt);
    QVERIFY(minuten(*d->zeitpunkt) >= minuten(vorher));
    QVERIFY(minuten(*d->zeitpunkt) <= minuten(nachher));
    QCOMPARE(d->labelDatum->text(), d->datumText);
    QCOMPARE(d->labelZeit->text(), d->zeitText);
    // Ten characters, as in "03.07.2004"; a three-digit year, as in zeitTexte, gives nine.
    QCOMPARE(d->datumText.size(), 10);
    QVERIFY(d->zeitText.endsWith(QStringLiteral(" Uhr")));
    QCOMPARE(d->ersteAnzeige, 0);

    QVERIFY(d->comboTyp->isEnabled());
    QCOMPARE(d->comboTyp->currentText(), QStringLiteral("Notiz"));
    QCOMPARE(d->stackEingabe->currentWidget(), d->Notiz);
    // A new entry preselects the first category.
    QCOMPARE(d->comboKategorie->currentIndex(), 0);

    // Text typed on the note page stays when the user switches to an address.
    QTest::keyClicks(d->lineTitel, "Einkauf");
    kastenWaehlen(d->comboTyp, 1);
    QCOMPARE(d->stackEingabe->currentWidget(), d->Adresse);
    QTest::keyClicks(d->lineName, "Meier");
    // Set without activated(): the index is read only when OK is clicked, and index 1 comes back
    // as kategorie 2.
    d->comboKategorie->setCurrentIndex(1);
    d->buttonOk->click();
    QVERIFY(!d->isVisible());
    QCOMPARE(d->eingabeOk, 1);
    // Type and category come back one above the box index: address index 1 gives typ 2.
    QCOMPARE(d->typ, 2);
    QCOMPARE(d->kategorie, 2);
    QCOMPARE(d->nameText, QStringLiteral("Meier"));
    // The title typed on the note page is returned as well, although the entry became an address.
    QCOMPARE(d->titelText, QStringLiteral("Einkauf"));
}

void tst_DialogEingabe::kategorienKasten_data()
{
    // Columns: the category names in slot order, the stored kategorie (counted from 1), the box
    // items expected, the index preselected on show, and the kategorie set after OK.
    QTest::addColumn<QList<QByteArray>>("namen");
    QTest::addColumn<int>("kategorie");
    QTest::addColumn<QStringList>("liste");
    QTest::addColumn<int>("vorgewaehlt");
    QTest::addColumn<int>("zurueck");

    QList<QByteArray> zwanzig;
    QStringList zwanzigTexte;
    for (int i = 1; i <= 20; ++i) {
        zwanzig << "K" + QByteArray::number(i);
        zwanzigTexte << QStringLiteral("K%1").arg(i);
    }
    QTest::newRow("zweite") << QList<QByteArray>{"privat", "arbeit"} << 2
                            << QStringList{"privat", "arbeit"} << 1 << 2;
    // A kategorie of 0, or one past the last name, preselects index 0, which OK returns as 1.
    QTest::newRow("Kategorie 0") << QList<QByteArray>{"privat", "arbeit"} << 0
                                 << QStringList{"privat", "arbeit"} << 0 << 1;
    QTest::newRow("hinter der letzten")
        << QList<QByteArray>{"privat", "arbeit"} << 3 << QStringList{"privat", "arbeit"} << 0 << 1;
    // An empty first slot leaves the box empty with no index (-1), yet OK still returns kategorie
    // 1.
    QTest::newRow("erster Platz leer")
        << QList<QByteArray>{"", "arbeit"} << 2 << QStringList{} << -1 << 1;
    // Items stop at the first empty slot, so "e" in slot 4 is not listed and kategorie 5 falls
    // back to index 0.
    QTest::newRow("Luecke") << QList<QByteArray>{"a", "b", "c", "", "e"} << 5
                            << QStringList{"a", "b", "c"} << 0 << 1;
    QTest::newRow("zwanzig, die letzte") << zwanzig << 20 << zwanzigTexte << 19 << 20;
    QTest::newRow("Latin-1") << QList<QByteArray>{"gesch\xe4"
                                                  "ftlich"}
                             << 1 << QStringList{QString::fromUtf8("geschäftlich")} << 0 << 1;
}

void tst_DialogEingabe::kategorienKasten()
{
    QFETCH(QList<QByteArray>, namen);
    QFETCH(int, kategorie);
    QFETCH(QStringList, liste);
    QFETCH(int, vorgewaehlt);
    QFETCH(int, zurueck);

    kategorien = tabelle(namen);
    d->kategorie = kategorie;
    // A title gives the note content, which annahme shows OK needs before it accepts the input.
    d->titelText = QStringLiteral("x");
    zeigen(1, 1);
    QCOMPARE(kastenTexte(d->comboKategorie), liste);
    QCOMPARE(d->comboKategorie->currentIndex(), vorgewaehlt);
    d->buttonOk->click();
    QCOMPARE(d->kategorie, zurueck);
}

void tst_DialogEingabe::annahme_data()
{
    // typIndex picks the page (0 note, 1 address); feld names the one field filled, or is empty
    // for none; eingabeOk is the flag expected after OK.
    QTest::addColumn<int>("typIndex");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("eingabeOk");

    QTest::newRow("Notiz leer") << 0 << QString() << QString() << 0;
    // Text in the other page's field does not make the chosen type acceptable, while a blank or a
    // lone line break in its own page's field does.
    QTest::newRow("Notiz leer, Adresse mit Text") << 0 << "lineName"
                                                  << "Meier" << 0;
    QTest::newRow("nur Titel") << 0 << "lineTitel"
                               << "T" << 1;
    QTest::newRow("nur Text") << 0 << "textNotiz"
                              << "T" << 1;
    QTest::newRow("Titel aus Blanks") << 0 << "lineTitel"
                                      << " " << 1;
    QTest::newRow("Text aus Zeilenende") << 0 << "textNotiz"
                                         << "\n"
                                         << 1;
    QTest::newRow("Adresse leer") << 1 << QString() << QString() << 0;
    QTest::newRow("Adresse leer, Notiz mit Text") << 1 << "lineTitel"
                                                  << "T" << 0;
    QTest::newRow("nur Name") << 1 << "lineName"
                              << "N" << 1;
    QTest::newRow("nur Strasse") << 1 << "lineStrasse"
                                 << "S" << 1;
    QTest::newRow("nur PLZ") << 1 << "linePLZ"
                             << "12345" << 1;
    QTest::newRow("nur Stadt") << 1 << "lineStadt"
                               << "O" << 1;
    QTest::newRow("Stadt aus Blanks") << 1 << "lineStadt"
                                      << "  " << 1;
}

void tst_DialogEingabe::annahme()
{
    QFETCH(int, typIndex);
    QFETCH(QString, feld);
    QFETCH(QString, text);
    QFETCH(int, eingabeOk);

    zeigen(0, 1);
    kastenWaehlen(d->comboTyp, typIndex);
    // textNotiz is a QTextEdit, not a QLineEdit, so its name falls through to setPlainText; an
    // empty feld fills nothing.
    if (auto* zeile = d->findChild<QLineEdit*>(feld))
        zeile->setText(text);
    else if (!feld.isEmpty())
        d->textNotiz->setPlainText(text);
    d->buttonOk->click();
    QCOMPARE(d->eingabeOk, eingabeOk);
    QCOMPARE(d->typ, typIndex + 1);
    // All six texts come back, whatever the type.
    const QStringList alle = {d->titelText,   d->notizText, d->nameText,
                              d->strasseText, d->plzText,   d->stadtText};
    // Only one field was set, so the join equals text only if the other five come back empty.
    QCOMPARE(alle.join(QString()), text);
}

void tst_DialogEingabe::zeitTexte_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("zeit");

    // Day, month, hour and minute are padded to two digits, and the year is shown as stored: 987
    // stays three digits, giving "01.01.987".
    QTest::newRow("einstellig") << 3 << 7 << 2004 << 9 << 5 << "03.07.2004"
                                << "09:05 Uhr";
    QTest::newRow("Mitternacht") << 31 << 12 << 1999 << 0 << 0 << "31.12.1999"
                                 << "00:00 Uhr";
    QTest::newRow("zweistellig") << 10 << 10 << 2026 << 14 << 30 << "10.10.2026"
                                 << "14:30 Uhr";
    QTest::newRow("Jahr mit eigenen Ziffern") << 1 << 1 << 987 << 23 << 59 << "01.01.987"
                                              << "23:59 Uhr";
}

void tst_DialogEingabe::zeitTexte()
{
    QFETCH(int, tag);
    QFETCH(int, monat);
    QFETCH(int, jahr);
    QFETCH(int, stunde);
    QFETCH(int, minute);
    QFETCH(QString, datum);
    QFETCH(QString, zeit);

    gespeichert.tag = tag;
    gespeichert.monat = monat;
    gespeichert.jahr = jahr;
    gespeichert.stunde = stunde;
    gespeichert.minute = minute;
    zeigen(1, 1);
    // In edit mode the dialog points at the test's own time rather than at a copy.
    QCOMPARE(d->zeitpunkt, &gespeichert);
    QCOMPARE(d->labelDatum->text(), datum);
    QCOMPARE(d->labelZeit->text(), zeit);
    QCOMPARE(d->datumText, datum);
    QCOMPARE(d->zeitText, zeit);
}

void tst_DialogEingabe::bearbeitenAdresse()
{
    d->kategorie = 2;
    d->nameText = QStringLiteral("Meier");
    // 184 and 181 characters against the fields' limit of 180: the fields show the first 180, and
    // that is what OK hands back.
    d->strasseText = QString(184, QLatin1Char('s'));
    d->plzText = QStringLiteral("12345");
    d->stadtText = QString(181, QLatin1Char('o'));
    zeigen(1, 2);

    QCOMPARE(d->comboTyp->currentText(), QStringLiteral("Adresse"));
    // The type of an existing entry cannot be changed.
    QVERIFY(!d->comboTyp->isEnabled());
    QCOMPARE(d->stackEingabe->currentWidget(), d->Adresse);
    QCOMPARE(d->comboKategorie->currentIndex(), 1);
    QCOMPARE(d->lineName->text(), QStringLiteral("Meier"));
    QCOMPARE(d->lineStrasse->text(), QString(180, QLatin1Char('s')));
    QCOMPARE(d->linePLZ->text(), QStringLiteral("12345"));
    QCOMPARE(d->lineStadt->text(), QString(180, QLatin1Char('o')));
    // The note page's fields stay empty for an address.
    QVERIFY(d->lineTitel->text().isEmpty());
    QVERIFY(d->textNotiz->toPlainText().isEmpty());

    d->buttonOk->click();
    QCOMPARE(d->eingabeOk, 1);
    QCOMPARE(d->typ, 2);
    QCOMPARE(d->strasseText, QString(180, QLatin1Char('s')));
    QCOMPARE(d->stadtText, QString(180, QLatin1Char('o')));
}

void tst_DialogEingabe::zeilenGrenze_data()
{
    // These are the same limits as in aufbau, each field on the page that typIndex raises.
    QTest::addColumn<QString>("feld");
    QTest::addColumn<int>("laenge");
    QTest::addColumn<int>("typIndex");

    QTest::newRow("lineTitel") << "lineTitel" << 59 << 0;
    QTest::newRow("lineName") << "lineName" << 184 << 1;
    QTest::newRow("lineStrasse") << "lineStrasse" << 180 << 1;
    QTest::newRow("linePLZ") << "linePLZ" << 5 << 1;
    QTest::newRow("lineStadt") << "lineStadt" << 180 << 1;
}

void tst_DialogEingabe::zeilenGrenze()
{
    QFETCH(QString, feld);
    QFETCH(int, laenge);
    QFETCH(int, typIndex);

    zeigen(0, 1);
    kastenWaehlen(d->comboTyp, typIndex);
    auto* zeile = d->findChild<QLineEdit*>(feld);
    QVERIFY(zeile);

    // The limit counts characters: a pasted run of emoji keeps its first
    // ones whole, and one more typed at the limit goes nowhere.
    einfuegen(zeile, emoji(laenge + 2));
    // Each emoji is two UTF-16 units but counts once: the PLZ field (5) keeps five emoji, ten
    // units, of the seven pasted.
    QCOMPARE(zeile->text(), emoji(laenge));
    tippen(zeile, emoji());
    QCOMPARE(zeile->text(), emoji(laenge));

    // A longer text set keeps its first characters.
    const QString a(laenge - 1, QLatin1Char('a'));
    // laenge - 1 letters leave room for exactly one of the three emoji.
    zeile->setText(a + emoji(3));
    QCOMPARE(zeile->text(), a + emoji());

    // Pasted inside: what was pasted is cut, the text around it stays.
    zeile->setText(QString(laenge - 2, QLatin1Char('b')));
    // For PLZ (5): "bbb", with the cursor after the first b, takes "XY" of "XYZ", giving "bXYbb"
    // with the cursor at 3.
    zeile->setCursorPosition(1);
    einfuegen(zeile, QStringLiteral("XYZ"));
    const QString voll = QLatin1String("bXY") + QString(laenge - 3, QLatin1Char('b'));
    QCOMPARE(zeile->text(), voll);
    QCOMPARE(zeile->cursorPosition(), 3);
    // The field is full, so the typed emoji is dropped.
    tippen(zeile, emoji());
    QCOMPARE(zeile->text(), voll);

    d->buttonOk->click();
    const QStringList alle = {d->titelText,   d->notizText, d->nameText,
                              d->strasseText, d->plzText,   d->stadtText};
    // Only this field was filled, so the joined texts returned equal its content.
    QCOMPARE(alle.join(QString()), voll);
}

void tst_DialogEingabe::notizfeldGrenze()
{
    zeigen(0, 1);
    // Pasting more than fits keeps the first 495 characters at once; a
    // line break counts as one.
    const QString lang =
        QString(300, QLatin1Char('a')) + QLatin1Char('\n') + QString(300, QLatin1Char('b'));
    d->textNotiz->setFocus();
    einfuegen(d->textNotiz, lang);
    // The 601 pasted characters keep 300 a, the line break and 194 b.
    const QString voll = lang.left(495);
    QCOMPARE(notiz(), voll);
    // Typing on at the limit changes nothing.
    QTest::keyClicks(d->textNotiz, "cc");
    QCOMPARE(notiz(), voll);

    // Typing inside a full text: what is typed goes, never the text that
    // was there, and the cursor stays where the user types.
    notizCursor(10);
    QTest::keyClicks(d->textNotiz, "XYZ");
    QCOMPARE(notiz(), voll);
    QCOMPARE(d->textNotiz->textCursor().position(), 10);

    // Room for two: of "XYZ" pasted at 10 the first two go in there.
    notizCursor(495);
    // Two backspaces at the end leave 493 characters, room for two more.
    QTest::keyClick(d->textNotiz, Qt::Key_Backspace);
    QTest::keyClick(d->textNotiz, Qt::Key_Backspace);
    notizCursor(10);
    einfuegen(d->textNotiz, QStringLiteral("XYZ"));
    // 10 + 2 + 483 = 495: the text after the cursor moves right intact, Z is dropped, and the
    // cursor ends after XY at 12.
    const QString mitXY = voll.left(10) + QLatin1String("XY") + voll.mid(10, 483);
    QCOMPARE(notiz(), mitXY);
    QCOMPARE(d->textNotiz->textCursor().position(), 12);

    // A character outside the 16-bit range counts once and is never split.
    notizCursor(495);
    // One backspace leaves 494 characters, room for one: the first emoji fits, the second goes,
    // and 20 + 1 + 474 = 495.
    QTest::keyClick(d->textNotiz, Qt::Key_Backspace);
    notizCursor(20);
    tippen(d->textNotiz, emoji());
    tippen(d->textNotiz, emoji());
    QCOMPARE(notiz(), mitXY.left(20) + emoji() + mitXY.mid(20, 474));
    d->buttonOk->click();
    // The returned note holds the emoji whole, as two UTF-16 units.
    QCOMPARE(d->notizText, mitXY.left(20) + emoji() + mitXY.mid(20, 474));
}

void tst_DialogEingabe::notizGenau_data()
{
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<QString>("zurueck");

    // A stored note is shown as plain text: beyond 495 characters it is cut to 495, while markup,
    // an HTML document, no-break spaces and tabs come back character for character.
    const QString lang = QString(499, QLatin1Char('x'));
    QTest::newRow("499 Zeichen") << lang << lang.left(495);
    QTest::newRow("495 Zeichen") << lang.left(495) << lang.left(495);
    QTest::newRow("Markup") << "<b>fett</b> &amp; <i>"
                            << "<b>fett</b> &amp; <i>";
    QTest::newRow("HTML-Dokument") << "<html><body><p>Hallo</p></body></html>"
                                   << "<html><body><p>Hallo</p></body></html>";
    QTest::newRow("geschuetztes Leerzeichen")
        << QString::fromUtf8("100\u00a0km\u00a0") << QString::fromUtf8("100\u00a0km\u00a0");
    QTest::newRow("Zeilen und Tabulator") << "a\n\nb\tc\n"
                                          << "a\n\nb\tc\n";
}

void tst_DialogEingabe::notizGenau()
{
    QFETCH(QString, gespeichert);
    QFETCH(QString, zurueck);

    d->notizText = gespeichert;
    zeigen(1, 1);
    // The field already holds the cut text before OK.
    QCOMPARE(d->textNotiz->toPlainText().size(), zurueck.size());
    d->buttonOk->click();
    QCOMPARE(d->eingabeOk, 1);
    QCOMPARE(d->notizText, zurueck);
}

void tst_DialogEingabe::notizUnberuehrt_data()
{
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<QString>("gezeigt");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("zurueck");

    // The field shows a CR, alone or before an LF, as one line break.
    const QString x(494, QLatin1Char('x'));
    // Untouched, the stored text comes back with its own line ends. The 495-unit cut then falls on
    // stored units, so 494 x followed by "\r\nyy" returns as 494 x and "\r".
    QTest::newRow("unberuehrt") << "a\r\nb\rc"
                                << "a\nb\nc" << QString() << "a\r\nb\rc";
    QTest::newRow("unberuehrt, auf 495 gekuerzt") << x + "\r\nyy" << x + "\n"
                                                  << QString() << x + "\r";
    // Typing replaces the stored text with the field's, so the CR LF comes back as a single LF.
    QTest::newRow("getippt") << "a\r\nb"
                             << "a\nb"
                             << "!"
                             << "a\nb!";
}

void tst_DialogEingabe::notizUnberuehrt()
{
    QFETCH(QString, gespeichert);
    QFETCH(QString, gezeigt);
    QFETCH(QString, getippt);
    QFETCH(QString, zurueck);

    d->notizText = gespeichert;
    zeigen(1, 1);
    QCOMPARE(notiz(), gezeigt);
    // The cursor goes to the end, so the typed text is appended.
    notizCursor(gezeigt.size());
    QTest::keyClicks(d->textNotiz, getippt);
    d->buttonOk->click();
    QCOMPARE(d->eingabeOk, 1);
    QCOMPARE(d->notizText, zurueck);
}

void tst_DialogEingabe::schliessen_data()
{
    QTest::addColumn<QString>("weg");
    QTest::newRow("Abbrechen") << "Abbrechen";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("Rahmen") << "Rahmen";
}

void tst_DialogEingabe::schliessen()
{
    QFETCH(QString, weg);

    // Each way out leaves eingabeOk at 0 and the returned texts as they were set before show,
    // although both fields were edited.
    d->titelText = QStringLiteral("alt");
    d->notizText = QStringLiteral("Text");
    zeigen(1, 1);
    d->lineTitel->setText(QStringLiteral("neu"));
    d->textNotiz->setPlainText(QStringLiteral("anders"));
    ohneOkSchliessen(d.get(), d->lineTitel, weg);
    QVERIFY(!d->isVisible());
    QCOMPARE(d->eingabeOk, 0);
    QCOMPARE(d->titelText, QStringLiteral("alt"));
    QCOMPARE(d->notizText, QStringLiteral("Text"));
}

void tst_DialogEingabe::groesseAendern()
{
    zeigen(0, 1);
    d->lineTitel->setText(QStringLiteral("bleibt"));
    const QString datum = d->labelDatum->text();
    // Geometries are recorded in findChildren order, and the same list is walked after resizing,
    // so index i names the same widget.
    QList<QRect> vorher;
    const QList<QWidget*> alle = d->findChildren<QWidget*>();
    for (QWidget* w : alle)
        vorher << w->geometry();
    // The dialog grows 80 wider and 40 taller; processEvents delivers the resize before the
    // children are compared.
    d->resize(d->width() + 80, d->height() + 40);
    QCoreApplication::processEvents();
    for (int i = 0; i < alle.size(); ++i) {
        // The size grip follows the corner; every other child must keep its geometry.
        if (alle[i]->inherits("QSizeGrip"))
            continue;
        QCOMPARE(alle[i]->geometry(), vorher[i]);
    }
    QCOMPARE(d->lineTitel->text(), QStringLiteral("bleibt"));
    QCOMPARE(d->labelDatum->text(), datum);
    // The two default categories are still listed after the resize.
    QCOMPARE(d->comboKategorie->count(), 2);
}

// Creates the application and runs every test slot, once per data row, between init() and
// cleanup().
QTEST_MAIN(tst_DialogEingabe)
#include "tst_DialogEingabe.moc"
