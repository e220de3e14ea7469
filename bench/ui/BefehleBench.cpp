/*
 * Times the main window's entry and category commands against one keystroke in its search field.
 * messen writes sample data and a pointer file into a temporary directory. Messung then switches
 * the working directory there and builds the window, which opens that data. Each runde runs a
 * fixed sequence and times each step: two keystrokes, delete, insert, change, the category editor
 * and opening the editor. Every time goes into werte under the step's name, and the keystrokes'
 * row counts go into treffer. messen drops a warm-up round, takes medians and prints each
 * command's ratio to the keystroke.
 */
#include "BefehleBench.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DialogEingabe.h"
#include "DialogKategorie.h"
#include "MalMelder.h"
#include "Testdaten.h"
#include "WidgetMain.h"

namespace {

// Notes the first paint of the entry editor, wherever it is shown.
class EditorMalMelder : public QObject
{
public:
    // Set by the filter on any paint of a DialogEingabe; oeffnen reads it after processing events
    // to know whether the editor has already painted.
    bool gemalt = false;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint && qobject_cast<DialogEingabe*>(objekt))
            gemalt = true;
        // Always passes the event on, so the filter only watches and never swallows a paint.
        return QObject::eventFilter(objekt, ereignis);
    }
};

double sekunden(const QElapsedTimer& uhr)
{
    return double(uhr.nsecsElapsed()) * 1e-9;
}

// Takes the values by copy because nth_element reorders them. With an even count it returns the
// upper middle: {1,2,3,4} gives 3. An empty list gives -1, which messen treats as not measured.
double mittelwert(std::vector<double> werte)
{
    if (werte.empty())
        return -1;
    auto mitte = werte.begin() + werte.size() / 2;
    std::nth_element(werte.begin(), mitte, werte.end());
    return *mitte;
}

class Messung
{
public:
    Messung(const QString& verzeichnis)
    {
        // The directory must be current before the window is built, since the window finds its
        // data through the pointer file there. messen restores the old directory afterwards.
        QDir::setCurrent(verzeichnis);
        fenster = std::make_unique<WidgetMain>();
        ansicht = fenster->findChild<QTableView*>(QStringLiteral("tableHaupt"));
        suche = fenster->findChild<QLineEdit*>(QStringLiteral("lineSuche"));
        if (!ansicht || !suche)
            qFatal("the main window lacks its table or search field");
        fenster->resize(660, 400);
        fenster->show();
        MalMelder::einmalMalen(ansicht);
    }

    // One of each, in an order that keeps 32000 entries between them: the
    // last entry deleted, a new one inserted in its place.
    void runde()
    {
        tastendruck();
        tastendruck(QStringLiteral("Birn"), "tastendruck_eng");
        loeschen();
        einfuegen();
        aendern();
        kategorien();
        oeffnen();
    }

    std::map<std::string, std::vector<double>> werte;
    std::map<std::string, int> treffer;
    // Counts the rows the table shows, so it follows the search filter; the commands that pick
    // rows by it run only after the search field is cleared.
    int zeilen() const { return ansicht->model()->rowCount(); }

private:
    void zeileWaehlen(int zeile)
    {
        ansicht->selectionModel()->setCurrentIndex(ansicht->model()->index(zeile, 0),
                                                   QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
    }

    // Runs the action; inside the dialog's modal loop, fills the dialog and
    // starts the clock just before its OK. Stops once the table is painted.
    void mitDialog(const char* name, QAction* aktion, int zeile,
                   const std::function<void(QDialog*)>& fuellen)
    {
        // A negative row keeps the current selection; insert and the category editor pass -1.
        if (zeile >= 0)
            zeileWaehlen(zeile);
        MalMelder::einmalMalen(ansicht);
        QElapsedTimer uhr;
        // The zero timer is queued before trigger, and the dialog's modal loop runs it. The lambda
        // therefore works inside the open dialog, and capturing by reference is sound because
        // trigger blocks until the dialog closes. The clock starts after filling, so the typing is
        // not counted.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                qFatal("%s: no dialog opened", name);
            fuellen(dialog);
            uhr.start();
            dialog->findChild<QPushButton*>(QStringLiteral("buttonOk"))->click();
        });
        aktion->trigger();
        MalMelder::einmalMalen(ansicht);
        // The clock covers the OK click, the end of the modal loop and the table's repaint.
        werte[name].push_back(sekunden(uhr));
    }

    // 'e' typed after vorher: into the empty field it keeps nearly every
    // entry, after "Birn" it completes a word that about one entry in eleven
    // holds.
    void tastendruck(const QString& vorher = QString(), const char* name = "tastendruck")
    {
        suche->setText(vorher);
        // Puts the cursor at the end with no selection, so the 'e' appends: "Birn" becomes
        // "Birne".
        suche->end(false);
        MalMelder::einmalMalen(ansicht);
        QElapsedTimer uhr;
        uhr.start();
        QTest::keyClick(suche, 'e');
        MalMelder::einmalMalen(ansicht);
        werte[name].push_back(sekunden(uhr));
        // Overwritten every round, so it holds the last round's row count.
        treffer[name] = zeilen();
        // Clearing restores all rows before the next step, so loeschen picks the last row of the
        // full table.
        suche->clear();
        MalMelder::einmalMalen(ansicht);
    }

    void loeschen()
    {
        // Deletes the last row, which einfuegen replaces, keeping the row count fixed across
        // rounds.
        zeileWaehlen(zeilen() - 1);
        MalMelder::einmalMalen(ansicht);
        QElapsedTimer uhr;
        uhr.start();
        fenster->ActionBearbeitenLoeschen->trigger();
        MalMelder::einmalMalen(ansicht);
        werte["loeschen"].push_back(sekunden(uhr));
    }

    void einfuegen()
    {
        mitDialog("einfuegen", fenster->ActionBearbeitenNeu, -1, [](QDialog* d) {
            auto* editor = static_cast<DialogEingabe*>(d);
            editor->lineTitel->setText(QStringLiteral("Neuer Eintrag"));
        });
    }

    void aendern()
    {
        // Appending 'x' to name and title gives each OK a real change to store; the middle row is
        // chosen before the editor opens.
        mitDialog("aendern", fenster->ActionBearbeitenBearbeiten, zeilen() / 2, [&](QDialog* d) {
            auto* editor = static_cast<DialogEingabe*>(d);
            editor->lineName->setText(editor->lineName->text() + QLatin1Char('x'));
            editor->lineTitel->setText(editor->lineTitel->text() + QLatin1Char('x'));
        });
    }

    void kategorien()
    {
        // The category editor is confirmed unchanged.
        mitDialog("kategorien", fenster->ActionBearbeitenKategorien, -1, [](QDialog*) {});
    }

    // From the command to the editor's first paint, filled with the entry.
    void oeffnen()
    {
        zeileWaehlen(zeilen() / 3);
        MalMelder::einmalMalen(ansicht);
        EditorMalMelder melder;
        // Installed on the application, the filter sees every object's paint, including the
        // dialog's. It is removed right after trigger returns, before the stack object goes away.
        qApp->installEventFilter(&melder);
        QElapsedTimer uhr;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<DialogEingabe*>(QApplication::activeModalWidget());
            if (!dialog)
                qFatal("the entry editor did not open");
            // Lets the freshly shown dialog run its pending paint; if none came, repaint forces
            // one at once, so the time always ends with a painted editor.
            QCoreApplication::processEvents();
            if (!melder.gemalt)
                dialog->repaint();
            werte["oeffnen"].push_back(sekunden(uhr));
            // Cancelled, so opening leaves the data unchanged.
            dialog->buttonAbbrechen->click();
        });
        // Unlike mitDialog, the clock starts before the command, so construction and filling
        // count.
        uhr.start();
        fenster->ActionBearbeitenBearbeiten->trigger();
        qApp->removeEventFilter(&melder);
        MalMelder::einmalMalen(ansicht);
    }

    std::unique_ptr<WidgetMain> fenster;
    QTableView* ansicht = nullptr;
    QLineEdit* suche = nullptr;
};

} // namespace

int BefehleBench::messen(int runden)
{
    QTemporaryDir wurzel;
    const QString vorher = QDir::currentPath();
    const QString datei = wurzel.filePath(QStringLiteral("befehle.kbx"));
    if (!wurzel.isValid() || !Testdaten().dateiSchreiben(QFile::encodeName(datei).toStdString()))
        qFatal("cannot write the data file for the commands");
    QFile zeiger(wurzel.filePath(QStringLiteral("Kolibrax.dat")));
    if (!zeiger.open(QIODevice::WriteOnly) || zeiger.write(QFile::encodeName(datei)) < 0)
        qFatal("cannot write the pointer file for the commands");
    zeiger.close();

    // Declared after wurzel, so the window is destroyed before the temporary directory is removed.
    Messung messung(wurzel.path());
    const int zeilen = messung.zeilen();
    // Clearing werte drops this round's times; treffer is overwritten in later rounds anyway.
    messung.runde(); // pays for the dialogs' first construction
    messung.werte.clear();
    for (int i = 0; i < runden; ++i)
        messung.runde();
    QDir::setCurrent(vorher);

    const double taste = mittelwert(messung.werte["tastendruck"]);
    const double eng = mittelwert(messung.werte["tastendruck_eng"]);
    std::printf("\n== Entry and category commands with %d entries (medians of %d)\n", zeilen,
                runden);
    std::printf("  %-58s %9.3f ms (%d rows)\n",
                "keystroke 'e' into the empty search field, to the paint", taste * 1e3,
                messung.treffer["tastendruck"]);
    std::printf("  %-58s %9.3f ms (%d rows, %.1f %%)\n",
                "selective keystroke: \"Birn\" + 'e', to the paint", eng * 1e3,
                messung.treffer["tastendruck_eng"],
                zeilen > 0 ? 100.0 * messung.treffer["tastendruck_eng"] / zeilen : 0.0);
    struct Ziel
    {
        const char* name;
        const char* text;
        double grenze;
    };
    const Ziel ziele[] = {
        {"einfuegen", "insert: editor's OK to the repainted table", 1.5},
        {"aendern", "change: editor's OK to the repainted table", 1.5},
        {"loeschen", "delete: command to the repainted table", 1.5},
        {"kategorien", "category editor's OK to the repainted table", 1.5},
        {"oeffnen", "editor opened on an entry, filled, to its first paint", 4.0},
    };
    int verfehlt = 0;
    for (const Ziel& z : ziele) {
        const double wert = mittelwert(messung.werte[z.name]);
        // The limit is measured against the keystroke into the empty field; the selective ratio is
        // only printed. With 2 ms per keystroke, 3 ms gives 1.5 and meets a limit of 1.5, while
        // 3.1 ms gives 1.55 and misses it.
        const double verhaeltnis = taste > 0 ? wert / taste : 0;
        // A command with no samples has the median -1 and always counts as missed.
        const bool erfuellt = wert >= 0 && verhaeltnis <= z.grenze;
        verfehlt += erfuellt ? 0 : 1;
        std::printf("  %-58s %9.3f ms  %.2f x selective keystroke, %.2f x keystroke (<= %.1f) %s\n",
                    z.text, wert * 1e3, eng > 0 ? wert / eng : 0, verhaeltnis, z.grenze,
                    erfuellt ? "met" : "MISSED");
    }
    return verfehlt;
}
