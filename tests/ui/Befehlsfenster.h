#pragma once

#include <QAction>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <functional>
#include <memory>

#include "Arbeitsordner.h"
#include "BoxBeantworter.h"
#include "Dateien.h"
#include "Fensterbedienung.h"
#include "PruefFenster.h"
#include "Testdatei.h"

// The main window reopened on a data file written for the test, with the
// entry commands opened up for the paths no enabled control reaches.
class Befehlsfenster : public PruefFenster
{
public:
    using WidgetMain::menueBearbeitenAendern;
    using WidgetMain::menueBearbeitenLoeschen;

    int zeilen() const { return tableHaupt->model()->rowCount(); }
    QString zelle(int zeile, int spalte) const
    {
        return tableHaupt->model()->index(zeile, spalte).data().toString();
    }

    void zeileWaehlen(int zeile) { ::zeileWaehlen(tableHaupt, zeile); }

    // The stored record; an empty one when the store has no such entry.
    ResultatBig eintrag(int id)
    {
        try {
            return *schreibblock.eintragAusgeben(id);
        } catch (int) {
            return ResultatBig();
        }
    }
};

// Runs what a user does while answering, in turn, each modal dialog or box
// that opens with the next handler; fails when one is left over or a modal
// window opens that no handler was meant for.
inline void beantwortet(const std::function<void()>& tun, QList<BoxBeantworter::Handler> handler)
{
    BoxBeantworter boxen;
    for (BoxBeantworter::Handler& h : handler)
        boxen.dann(std::move(h));
    tun();
    QVERIFY2(boxen.fertig(), "a dialog or box did not open");
    QCOMPARE(boxen.unerwartet(), 0);
}

// The same for the menu entry or shortcut of an action.
inline void beantwortet(QAction* aktion, QList<BoxBeantworter::Handler> handler)
{
    beantwortet([aktion] { ausloesen(aktion); }, std::move(handler));
}

// A handler that works on the dialog as its own class, then clicks the
// button named (none: leaves the dialog to the handler).
template <class Dialog>
BoxBeantworter::Handler als(std::function<void(Dialog*)> fuellen, const char* knopf = "buttonOk")
{
    return [fuellen, knopf](QWidget* modal) {
        auto* dialog = qobject_cast<Dialog*>(modal);
        QVERIFY2(dialog, "another window is modal");
        QCOMPARE(dialog->objectName(), QStringLiteral("dialog"));
        QVERIFY(dialog->isModal());
        QVERIFY(qobject_cast<WidgetMain*>(dialog->parentWidget()));
        fuellen(dialog);
        if (knopf)
            dialog->template findChild<QPushButton*>(QString::fromLatin1(knopf))->click();
    };
}
