// The help and about dialogs and the two commands of the Hilfe menu.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>
#include <memory>

#include "Arbeitsordner.h"
#include "BoxBeantworter.h"
#include "Dateien.h"
#include "DialogAbout.h"
#include "DialogHilfe.h"
#include "Fensterbedienung.h"
#include "PruefFenster.h"
#include "Testdatei.h"
#include "Widgetbilanz.h"
#include "images/MimeSourceRegistry.h"

namespace {

// The label as it is painted on a transparent ground.
QImage gemalt(QLabel* label)
{
    // Only DrawChildren is passed, without DrawWindowBackground, so the label's background is not
    // filled and every pixel the label leaves unpainted keeps alpha 0. An empty QRegion renders
    // the whole widget. aboutBilder compares this image with a scaled copy of the source picture,
    // and aboutTextNebenLogo looks for ink in it.
    QImage bild(label->size(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    label->render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
    return bild;
}

} // namespace

// init gives each test function a fresh Widgetbilanz and Arbeitsordner. cleanup drops the folder
// and then fails the test if the Widgetbilanz reports anything from uebrig(); the reported names,
// joined by commas, become the failure message.
class tst_HilfeAbout : public QObject
{
    Q_OBJECT

private slots:
    // Without this, closing the last visible window or dialog would quit the application while
    // later test functions are still to run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init()
    {
        bilanz = std::make_unique<Widgetbilanz>();
        ordner = std::make_unique<Arbeitsordner>();
    }
    void cleanup()
    {
        ordner.reset();
        QVERIFY2(bilanz->uebrig().isEmpty(), qPrintable(bilanz->uebrig().join(", ")));
    }

    void befehle_data();
    void befehle();
    void hilfeDialog();
    void hilfeSeite();
    void aboutDialog();
    void aboutBilder_data();
    void aboutBilder();
    void aboutTextNebenLogo_data();
    void aboutTextNebenLogo();

private:
    std::unique_ptr<Widgetbilanz> bilanz;
    std::unique_ptr<Arbeitsordner> ordner;
};

void tst_HilfeAbout::befehle_data()
{
    QTest::addColumn<bool>("hilfe");
    QTest::addColumn<bool>("mitDatei");
    QTest::addColumn<int>("weg"); // 0 "&OK", 1 Escape, 2 the key "?"

    // Four combinations of dialog and file, each closed with OK and with Escape, give eight rows
    // named like "Hilfe ohne Datei: OK". The row added after the loop makes nine.
    for (bool hilfe : {true, false}) {
        for (bool mitDatei : {false, true}) {
            const QString fall = QStringLiteral("%1 %2 Datei: ")
                                     .arg(hilfe ? "Hilfe" : "About", mitDatei ? "mit" : "ohne");
            QTest::newRow(qPrintable(fall + "OK")) << hilfe << mitDatei << 0;
            QTest::newRow(qPrintable(fall + "Escape")) << hilfe << mitDatei << 1;
        }
    }
    // The "?" key is tried for the help dialog only, and only without a data file.
    QTest::newRow("Hilfe mit der Taste ?") << true << false << 2;
}

void tst_HilfeAbout::befehle()
{
    QFETCH(bool, hilfe);
    QFETCH(bool, mitDatei);
    QFETCH(int, weg);

    // The one-note file is written and its encoded path passed to zeigerdatei before the window is
    // constructed.
    if (mitDatei) {
        const QString datei = ordner->pfad("daten.kbx");
        QVERIFY(Testdatei().notiz("Einkauf", "Milch", 1, 3, 3, 2004).schreiben(datei));
        zeigerdatei(QFile::encodeName(datei));
    }
    PruefFenster w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The dialog is the window's child and would go with it.
    const Widgetbilanz mitFenster;
    if (mitDatei) {
        // Changed data stays marked as changed.
        w.schreibblock.eintragEinfuegen("Neu", "dazu", 1);
        w.dateiStatus = WidgetMain::kGeaendert;
    }
    // The state, title and row count from before the command are compared again once the dialog is
    // gone, to show that opening and closing it changed nothing.
    const int zustand = w.dateiStatus;
    const QString titel = w.windowTitle();
    const int zeilen = w.tableHaupt->model()->rowCount();
    // With a file the state is the kGeaendert set just above and the compare expects 1; without a
    // file it expects 0.
    QCOMPARE(zustand, mitDatei ? 1 : 0);

    BoxBeantworter boxen;
    // The callback gets the modal widget. qobject_cast yields null when the widget is the other
    // dialog class, so the QVERIFY below fails if the wrong command opened. Both casts go to
    // QDialog* so that one pointer serves either case.
    boxen.dann([&](QWidget* modal) {
        QDialog* dialog = hilfe ? static_cast<QDialog*>(qobject_cast<DialogHilfe*>(modal))
                                : static_cast<QDialog*>(qobject_cast<DialogAbout*>(modal));
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("dialog"));
        QCOMPARE(dialog->parentWidget(), static_cast<QWidget*>(&w));
        QVERIFY(dialog->isModal());
        // Way 1 closes with Escape. Ways 0 and 2 both click OK, because way 2 differs only in how
        // the dialog was opened.
        if (weg == 1)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            BoxBeantworter::klicken(dialog, QStringLiteral("OK"));
        QVERIFY(!dialog->isVisible());
    });
    if (weg == 2) {
        // The key event reaches the window's shortcut only when the window is active, so the test
        // waits for activation first.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_Question);
    } else {
        ausloesen(&w, hilfe ? "ActionHilfeHilfe" : "ActionHilfeAbout");
    }
    QVERIFY(boxen.fertig());
    QCOMPARE(boxen.unerwartet(), 0);

    // Deleted by the command, and nothing of the window changed.
    QVERIFY2(mitFenster.uebrig().isEmpty(), qPrintable(mitFenster.uebrig().join(", ")));
    // An empty child list means the dialog was deleted, not just hidden.
    QVERIFY(w.findChildren<QDialog*>().isEmpty());
    QCOMPARE(w.dateiStatus, zustand);
    QCOMPARE(w.windowTitle(), titel);
    QCOMPARE(w.tableHaupt->model()->rowCount(), zeilen);
    // Redrawing from the stored entries gives 2 rows with a file (one read, one inserted) and 0
    // without.
    w.eintraegeDarstellen();
    QCOMPARE(w.tableHaupt->model()->rowCount(), mitDatei ? 2 : 0);
}

void tst_HilfeAbout::hilfeDialog()
{
    DialogHilfe d;
    QCOMPARE(d.objectName(), QStringLiteral("DialogHilfe"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Hilfe"));
    QVERIFY(!d.isSizeGripEnabled());
    QVERIFY(d.width() >= 390 && d.height() >= 291);
    QCOMPARE(d.groupBox2->title(), QStringLiteral("Kolibrax Hilfe"));
    QCOMPARE(d.groupBox2->geometry(), QRect(10, 1, 370, 260));
    QCOMPARE(d.textBrowser1->parentWidget(), d.groupBox2);
    QCOMPARE(d.textBrowser1->geometry(), QRect(10, 20, 351, 231));
    QCOMPARE(d.buttonOK->text(), QStringLiteral("&OK"));
    QCOMPARE(d.buttonOK->geometry(), QRect(150, 260, 101, 32));
    QVERIFY(d.buttonOK->isDefault());

    // The page scrolls inside the browser; the dialog keeps its size.
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // A positive scroll maximum means the page is taller than the browser. The browser still has
    // its designed 351x231 and the dialog stays below 500x400, so the dialog did not grow to fit
    // the text.
    QVERIFY(d.textBrowser1->verticalScrollBar()->maximum() > 0);
    QCOMPARE(d.textBrowser1->size(), QSize(351, 231));
    QVERIFY(d.width() < 500 && d.height() < 400);
}

void tst_HilfeAbout::hilfeSeite()
{
    // toLatin1 gives one byte per character, so the byte checks below see the raw page. Umlauts
    // must appear as entities such as &ouml;, and any byte of 0x80 or above fails the ASCII check.
    const QByteArray seite = DialogHilfe::hilfeSeite().toLatin1();
    QVERIFY(seite.size() > 4000 && seite.size() < 5500);
    for (char c : seite)
        QVERIFY2(uchar(c) < 0x80 && c != '\r', "ASCII with LF line ends only");
    QVERIFY(!seite.contains("Apfel"));
    // The raw page has exactly seven h3 tags and names Kolibrax only once, in the first-start
    // sentence.
    QCOMPARE(seite.count("<h3>"), 7);
    QCOMPARE(seite.count("Kolibrax"), 1);
    QVERIFY(seite.contains("Haben Sie Kolibrax das erste Mal gestartet"));
    QVERIFY(seite.contains("<h3>Einen Eintrag l&ouml;schen</h3>"));
    QVERIFY(seite.contains("<h3>&Auml;nderungen der pers&ouml;nlichen Datendatei speichern</h3>"));
    QVERIFY(seite.contains("Microsoft&reg; Outlook&reg;"));
    QVERIFY(seite.contains("&quot;<i>Datei</i>&quot;"));

    // As the browser shows it: seven level-3 headings in this order, the
    // shortcuts in bold.
    DialogHilfe d;
    const QStringList erwartet = {
        QString::fromUtf8("Programm das erste Mal gestartet"),
        QString::fromUtf8("Eine neue Notiz/Adresse anlegen"),
        QString::fromUtf8("Einen Eintrag anzeigen/bearbeiten"),
        QString::fromUtf8("Einen Eintrag löschen"),
        QString::fromUtf8("Kategorien bearbeiten"),
        QString::fromUtf8("Änderungen der persönlichen Datendatei speichern"),
        QString::fromUtf8("Exportieren"),
    };
    QStringList ueberschriften;
    QTextDocument* dokument = d.textBrowser1->document();
    // Walking the browser's document blocks gives the headings with their entities already
    // resolved, which is why the expected list holds real umlauts.
    for (QTextBlock b = dokument->begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() == 3)
            ueberschriften << b.text();
    }
    QCOMPARE(ueberschriften, erwartet);
    QVERIFY(!dokument->toPlainText().contains(QStringLiteral("Apfel")));
    // find searches from the start of the document, so it is the first occurrence of each shortcut
    // that must be bold.
    for (const char* taste : {"Strg+N", "Strg+I", "Strg+L", "Strg+K", "Strg+S", "Strg+E"}) {
        const QTextCursor fund = dokument->find(QString::fromLatin1(taste));
        QVERIFY2(!fund.isNull(), taste);
        QCOMPARE(fund.charFormat().fontWeight(), int(QFont::Bold));
    }
}

void tst_HilfeAbout::aboutDialog()
{
    DialogAbout d;
    QCOMPARE(d.objectName(), QStringLiteral("DialogAbout"));
    QCOMPARE(d.windowTitle(), QStringLiteral("About Kolibrax"));
    // The about dialog has a size grip, unlike the help dialog.
    QVERIFY(d.isSizeGripEnabled());
    QVERIFY(d.width() >= 390 && d.height() >= 291);
    QCOMPARE(d.groupBox1->title(), QStringLiteral("Kolibrax v1.0"));
    QCOMPARE(d.groupBox1->geometry(), QRect(10, 0, 370, 260));
    QCOMPARE(d.labelAboutText->parentWidget(), d.groupBox1);
    QCOMPARE(d.labelAboutText->geometry(), QRect(10, 20, 180, 230));
    QCOMPARE(d.buttonOK->text(), QStringLiteral("&OK"));
    QCOMPARE(d.buttonOK->geometry(), QRect(145, 260, 101, 32));
    QVERIFY(d.buttonOK->isDefault());

    // Four blocks; no person is named.
    const QString text = d.labelAboutText->text();
    // Splitting on a double <br> must give exactly four blocks. Inside block 1 the single <br>
    // tags break the names into short lines.
    const QStringList bloecke = text.split(QStringLiteral("<br><br>"));
    QCOMPARE(bloecke.size(), 4);
    QVERIFY(bloecke[0].startsWith(
        QString::fromUtf8("Plattformunabhängige High End Profi-Notizverwaltung mit ")));
    QVERIFY(bloecke[0].endsWith(QLatin1Char('.')));
    QVERIFY(bloecke[1].startsWith(
        QStringLiteral("<font color=\"#999999\"><b>Entwickelt von:</b></font><br>(")));
    QVERIFY(bloecke[1].contains(QStringLiteral("<br>&amp; ")));
    QVERIFY(bloecke[1].endsWith(QLatin1Char(')')));
    // Short lines: the logo lies over the right part of the names.
    QCOMPARE(bloecke[1],
             QStringLiteral("<font color=\"#999999\"><b>Entwickelt von:</b></font>"
                            "<br>(das<br>Kolibrax-Team<br>&amp; seine<br>Mitwirkenden)"));
    QCOMPARE(bloecke[2], QStringLiteral("<font color=\"#999999\"><b>Initiiert durch:</b></font>"
                                        "<br>das Kolibrax-Team"));
    QCOMPARE(bloecke[3], QStringLiteral("<a href=\"http://www.example.org/\">"
                                        "http://www.example.org/</a>"));
}

void tst_HilfeAbout::aboutBilder_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("bild");
    QTest::addColumn<QRect>("lage");
    QTest::addColumn<QSize>("original");
    QTest::addColumn<bool>("imRahmen");

    // The logo sits in groupBox1 and is shrunk from 200x100 to 80x40. The mascot sits directly on
    // the dialog and is shrunk from 181x225 to 161x191.
    QTest::newRow("Logo") << "imageOmbr"
                          << "ombraco-k.png" << QRect(120, 113, 80, 40) << QSize(200, 100) << true;
    QTest::newRow("Maskottchen") << "imageKbx"
                                 << "kbx.png" << QRect(210, 40, 161, 191) << QSize(181, 225)
                                 << false;
}

void tst_HilfeAbout::aboutBilder()
{
    QFETCH(QString, label);
    QFETCH(QString, bild);
    QFETCH(QRect, lage);
    QFETCH(QSize, original);
    QFETCH(bool, imRahmen);

    DialogAbout d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The label is looked up by its object name, such as imageOmbr.
    auto* l = d.findChild<QLabel*>(label);
    QVERIFY(l);
    QCOMPARE(l->parentWidget(),
             imRahmen ? static_cast<QWidget*>(d.groupBox1) : static_cast<QWidget*>(&d));
    QCOMPARE(l->geometry(), lage);
    QVERIFY(l->text().isEmpty());
    QVERIFY(l->hasScaledContents());
    // The empty text of languageChange() has left the picture in place.
    const QPixmap quelle = l->pixmap();
    QCOMPARE(quelle.size(), original);
    QVERIFY(quelle.hasAlphaChannel());

    // Painted at the label's size, smoothly scaled, transparent where the
    // picture is: no ground is filled behind it.
    const QImage erwartet =
        MimeSourceRegistry::fromMimeSource(bild)
            .toImage()
            .scaled(lage.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage ist = gemalt(l);
    QCOMPARE(ist.size(), lage.size());
    QCOMPARE(ist, erwartet);
    // The corner must stay transparent. At least one of two interior points must carry ink, which
    // shows the picture itself was painted.
    QCOMPARE(qAlpha(ist.pixel(0, 0)), 0);
    QVERIFY(qAlpha(ist.pixel(lage.width() / 2, lage.height() / 2)) > 0 ||
            qAlpha(ist.pixel(lage.width() / 3, lage.height() / 2)) > 0);
}

void tst_HilfeAbout::aboutTextNebenLogo_data()
{
    // The font of the platform, and one size either side of it as other
    // desktops give it.
    QTest::addColumn<int>("punkte");
    // A value of 0 keeps the dialog's font untouched; the other rows set that point size on the
    // dialog.
    QTest::newRow("Schrift der Plattform") << 0;
    QTest::newRow("8 Punkt") << 8;
    QTest::newRow("10 Punkt") << 10;
}

void tst_HilfeAbout::aboutTextNebenLogo()
{
    QFETCH(int, punkte);

    DialogAbout d;
    if (punkte > 0) {
        QFont schrift = d.font();
        schrift.setPointSize(punkte);
        d.setFont(schrift);
    }
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QLabel* text = d.labelAboutText;
    if (punkte > 0)
        QCOMPARE(text->font().pointSize(), punkte);

    // The logo lies above the right part of the text's label; the text as
    // the label paints it with its own font must leave that place free.
    const QRect logo = d.imageOmbr->geometry().translated(-text->pos());
    QVERIFY(text->rect().intersects(logo));
    const QImage tinte = gemalt(text);

    // Each text line is a run of pixel rows with ink; a line must not reach
    // the logo's left edge in the rows that the logo covers.
    int zeilen = 0;
    QStringList unterLogo;
    int oben = -1;
    int rechtsImLogo = -1;
    // The loop runs one step past the last row. On that step the inner loop does not run, rechts
    // stays -1, and a line touching the bottom edge still gets closed and counted.
    for (int y = 0; y <= tinte.height(); ++y) {
        int rechts = -1;
        // rechts ends up as the rightmost pixel with any alpha in this row, or -1 if the row is
        // blank.
        for (int x = 0; y < tinte.height() && x < tinte.width(); ++x) {
            if (qAlpha(tinte.pixel(x, y)) > 0)
                rechts = x;
        }
        if (rechts >= 0) {
            if (oben < 0)
                oben = y;
            // Only rows that lie within the logo's vertical span count towards how far right the
            // line reaches under the logo.
            if (y >= logo.top() && y <= logo.bottom())
                rechtsImLogo = qMax(rechtsImLogo, rechts);
            continue;
        }
        if (oben < 0)
            continue;
        // The first blank row after a run of inked rows ends one text line. If that line reached
        // the logo's left edge, its row span is recorded for the failure message.
        ++zeilen;
        if (rechtsImLogo >= logo.left())
            unterLogo
                << QStringLiteral("rows %1..%2 reach x %3").arg(oben).arg(y - 1).arg(rechtsImLogo);
        oben = -1;
        rechtsImLogo = -1;
    }
    // Fewer than five lines would mean the label painted little or none of its text.
    QVERIFY2(zeilen >= 5, "the label paints its text");
    QVERIFY2(unterLogo.isEmpty(),
             qPrintable(QStringLiteral("text under the logo at x %1, rows %2..%3: ")
                            .arg(logo.left())
                            .arg(logo.top())
                            .arg(logo.bottom()) +
                        unterLogo.join(QStringLiteral("; "))));
}

QTEST_MAIN(tst_HilfeAbout)
#include "tst_HilfeAbout.moc"
