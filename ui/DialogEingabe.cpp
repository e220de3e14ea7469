#include "DialogEingabe.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "Fehlernummern.h"
#include "Formteil.h"
#include "Latin1Texte.h"
#include "Zeichengrenze.h"

namespace {

QLabel* beschriftung(QWidget* eltern, const char* name, const QRect& lage)
{
    QLabel* label = formteil<QLabel>(eltern, name, lage);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* zeile(QWidget* eltern, const char* name, const QRect& lage, int laenge)
{
    QLineEdit* feld = formteil<QLineEdit>(eltern, name, lage);
    feld->setFrame(true);
    Zeichengrenze::setzen(feld, laenge);
    return feld;
}

QPushButton* knopf(QWidget* eltern, const char* name, const QRect& lage)
{
    QPushButton* neu = formteil<QPushButton>(eltern, name, lage);
    neu->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    return neu;
}

// A number of the time stamp with a leading zero below 10.
QString zweistellig(int zahl)
{
    return QString::fromLatin1(zahl > 9 ? "%1" : "0%1").arg(zahl);
}

} // namespace

// The note field's text exactly: the plain-text view of the document would
// turn a no-break space (a Latin-1 character) into a blank.
QString DialogEingabe::notizfeldText() const
{
    QString text = textNotiz->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

DialogEingabe::DialogEingabe(QWidget* parent, const char* name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl),
      zeitpunkt(nullptr),
      typ(0),
      kategorie(1),
      kategorien(nullptr),
      modusBearbeiten(0),
      eingabeOk(0),
      ersteAnzeige(0)
{
    setObjectName(QString::fromLatin1(name ? name : "DialogEingabe"));
    setModal(modal);

    QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politik.setHorizontalStretch(44);
    politik.setVerticalStretch(44);
    setSizePolicy(politik);
    setSizeGripEnabled(true);

    groupBox3 = formteil<QGroupBox>(this, "groupBox3", QRect(10, 0, 380, 200));

    comboTyp = formteil<QComboBox>(groupBox3, "comboTyp", QRect(70, 30, 80, 21));
    comboTyp->setEditable(false);

    labelKategorie = beschriftung(groupBox3, "labelKategorie", QRect(165, 25, 59, 32));

    comboKategorie = formteil<QComboBox>(groupBox3, "comboKategorie", QRect(230, 30, 130, 21));
    comboKategorie->setEditable(false);

    labelTyp = beschriftung(groupBox3, "labelTyp", QRect(22, 25, 42, 32));

    stackEingabe = formteil<QStackedWidget>(groupBox3, "stackEingabe", QRect(10, 60, 360, 130));

    Adresse = new QWidget(stackEingabe);
    Adresse->setObjectName(QString::fromLatin1("Adresse"));
    lineStadt = zeile(Adresse, "lineStadt", QRect(60, 100, 290, 21), kStadtLaenge);
    linePLZ = zeile(Adresse, "linePLZ", QRect(60, 70, 60, 21), kPlzLaenge);
    labelPLZ = beschriftung(Adresse, "labelPLZ", QRect(10, 70, 30, 20));
    lineStrasse = zeile(Adresse, "lineStrasse", QRect(60, 40, 290, 21), kStrasseLaenge);
    labelStadt = beschriftung(Adresse, "labelStadt", QRect(11, 100, 40, 20));
    labelStrasse = beschriftung(Adresse, "labelStrasse", QRect(11, 40, 50, 20));
    labelName = beschriftung(Adresse, "labelName", QRect(10, 10, 40, 20));
    lineName = zeile(Adresse, "lineName", QRect(60, 10, 290, 21), kNameLaenge);
    stackEingabe->addWidget(Adresse);

    Notiz = new QWidget(stackEingabe);
    Notiz->setObjectName(QString::fromLatin1("Notiz"));
    textNotiz = formteil<QTextEdit>(Notiz, "textNotiz", QRect(60, 40, 290, 80));
    // Plain text only: a text that looks like markup is kept as typed.
    textNotiz->setAcceptRichText(false);
    textNotiz->setLineWrapMode(QTextEdit::WidgetWidth);
    lineTitel = zeile(Notiz, "lineTitel", QRect(60, 10, 290, 21), kTitelLaenge);
    labelTitel = beschriftung(Notiz, "labelTitel", QRect(10, 10, 40, 20));
    stackEingabe->addWidget(Notiz);

    buttonOk = knopf(this, "buttonOk", QRect(290, 215, 101, 32));
    buttonOk->setAutoDefault(false);
    buttonOk->setDefault(true);

    groupBox2 = formteil<QGroupBox>(this, "groupBox2", QRect(10, 200, 170, 51));
    labelZeit = beschriftung(groupBox2, "labelZeit", QRect(90, 23, 70, 20));
    labelDatum = beschriftung(groupBox2, "labelDatum", QRect(10, 23, 80, 20));

    buttonAbbrechen = knopf(this, "buttonAbbrechen", QRect(190, 215, 101, 32));

    languageChange();
    resize(QSize(398, 259).expandedTo(minimumSizeHint()));

    connect(comboTyp, &QComboBox::activated, this, &DialogEingabe::changeMode);
    connect(buttonAbbrechen, &QPushButton::clicked, this, &QDialog::close);
    connect(buttonOk, &QPushButton::clicked, this, &DialogEingabe::insert);
    connect(textNotiz, &QTextEdit::textChanged, this, &DialogEingabe::textTestSize);
    // Reported before textChanged, so the limit knows what is new.
    connect(textNotiz->document(), &QTextDocument::contentsChange, this,
            [this](int stelle, int, int dazu) {
                aenderungAnfang = stelle;
                aenderungEnde = stelle + dazu;
            });

    setTabOrder(comboTyp, comboKategorie);
    setTabOrder(comboKategorie, lineName);
    setTabOrder(lineName, lineStrasse);
    setTabOrder(lineStrasse, linePLZ);
    setTabOrder(linePLZ, lineStadt);
    setTabOrder(lineStadt, lineTitel);
    setTabOrder(lineTitel, textNotiz);
    setTabOrder(textNotiz, buttonOk);
    setTabOrder(buttonOk, buttonAbbrechen);

    init();
}

DialogEingabe::~DialogEingabe() = default;

void DialogEingabe::languageChange()
{
    setWindowTitle(tr("Eintrag bearbeiten"));
    groupBox3->setTitle(tr("Inhalt"));
    comboTyp->clear();
    comboTyp->addItem(tr("Notiz"));
    comboTyp->addItem(tr("Adresse"));
    labelKategorie->setText(tr("Kategorie"));
    labelTyp->setText(tr("Typ"));
    labelPLZ->setText(tr("PLZ"));
    labelStadt->setText(tr("Stadt"));
    labelStrasse->setText(tr("Straße"));
    labelName->setText(tr("Name"));
    textNotiz->clear();
    labelTitel->setText(tr("Titel"));
    buttonOk->setText(tr("OK"));
    groupBox2->setTitle(tr("Erstellungsdatum"));
    labelZeit->setText(tr("<ZEIT>"));
    labelDatum->setText(tr("<DATUM>"));
    buttonAbbrechen->setText(tr("Abbrechen"));
}

void DialogEingabe::init()
{
    eingabeOk = 0;
    ersteAnzeige = 1;
}

void DialogEingabe::resizeEvent(QResizeEvent* aenderung)
{
    // Keeps the size grip in its corner; the form itself never moves.
    QDialog::resizeEvent(aenderung);
    if (ersteAnzeige != 1)
        return;

    kategorienDarstellen();
    changeMode(typ - 1);
    if (modusBearbeiten == 0) {
        eigenerZeitpunkt = std::make_unique<tZeitpunkt>(0);
        zeitpunkt = eigenerZeitpunkt.get();
    } else {
        comboTyp->setCurrentIndex(typ - 1);
        comboTyp->setEnabled(false);
        if (kategorie >= 1 && kategorie <= comboKategorie->count())
            comboKategorie->setCurrentIndex(kategorie - 1);
        // Line fields keep their first maximum-length characters; the note
        // field cuts itself through textTestSize.
        lineTitel->setText(titelText);
        lineName->setText(nameText);
        textNotiz->setPlainText(notizText);
        gezeigteNotiz = notizfeldText();
        lineStrasse->setText(strasseText);
        lineStadt->setText(stadtText);
        linePLZ->setText(plzText);
    }

    if (zeitpunkt) {
        datumText = QString::fromLatin1("%1.%2.%3")
                        .arg(zweistellig(zeitpunkt->tag), zweistellig(zeitpunkt->monat))
                        .arg(zeitpunkt->jahr);
        zeitText = QString::fromLatin1("%1:%2 Uhr")
                       .arg(zweistellig(zeitpunkt->stunde), zweistellig(zeitpunkt->minute));
        labelDatum->setText(datumText);
        labelZeit->setText(zeitText);
    }
    ersteAnzeige = 0;
}

void DialogEingabe::kategorienDarstellen()
{
    comboKategorie->clear();
    comboKategorie->addItems(kategorieNamen(kategorien));
    if (kategorie >= 1 && kategorie <= comboKategorie->count())
        comboKategorie->setCurrentIndex(kategorie - 1);
}

void DialogEingabe::changeMode(int index)
{
    // By page: the note page is index 0 of the type box but the stack's
    // second page.
    if (index == 0)
        stackEingabe->setCurrentWidget(Notiz);
    else if (index == 1)
        stackEingabe->setCurrentWidget(Adresse);
}

void DialogEingabe::textTestSize()
{
    const QString text = notizfeldText();
    if (zeichenZahl(text) > kNotizLaenge)
        notizKuerzen(text);
}

void DialogEingabe::notizKuerzen(const QString& text)
{
    // What was just typed, pasted or set goes, from its end; the text that
    // was there before stays. A change counts the document's closing
    // paragraph too, which the text does not hold.
    qsizetype zuViel = zeichenZahl(text) - kNotizLaenge;
    qsizetype ende = aenderungEnde < 0 ? text.size() : qMin(qsizetype(aenderungEnde), text.size());
    qsizetype anfang = zeichenZurueck(text, ende, aenderungAnfang, zuViel);
    // The change was smaller than the excess: the first 495 stay.
    if (zuViel > 0) {
        anfang = zeichenStelle(text, kNotizLaenge);
        ende = text.size();
    }

    // The cut is no step of its own to undo, which would bring the excess
    // back; like setting the text it clears the undo history.
    QTextDocument* dokument = textNotiz->document();
    dokument->setUndoRedoEnabled(false);
    QTextCursor schnitt(dokument);
    schnitt.setPosition(int(anfang));
    schnitt.setPosition(int(ende), QTextCursor::KeepAnchor);
    schnitt.removeSelectedText();
    dokument->setUndoRedoEnabled(true);
}

void DialogEingabe::insert()
{
    typ = comboTyp->currentIndex() + 1;
    // An empty category box counts as index 0.
    kategorie = qMax(comboKategorie->currentIndex(), 0) + 1;

    titelText = lineTitel->text();
    nameText = lineName->text();
    // An untouched note goes back as stored, cut as shown: the field shows
    // a CR as a line break of its own and would hand back an LF.
    const QString notiz = notizfeldText();
    notizText =
        gezeigteNotiz && notiz == *gezeigteNotiz ? ersteZeichen(notizText, kNotizLaenge) : notiz;
    strasseText = lineStrasse->text();
    stadtText = lineStadt->text();
    plzText = linePLZ->text();

    if (typ == Typ::kNotiz)
        eingabeOk = titelText.isEmpty() && notizText.isEmpty() ? 0 : 1;
    else
        eingabeOk =
            nameText.isEmpty() && strasseText.isEmpty() && plzText.isEmpty() && stadtText.isEmpty()
                ? 0
                : 1;
    close();
}
