#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>

// Answers modal dialogs from a timer while the code under test runs their
// loops: each new modal widget goes to the next handler in line. A modal
// widget without a handler is counted and rejected, so no test can hang.
class BoxBeantworter
{
public:
    using Handler = std::function<void(QWidget*)>;

    BoxBeantworter()
    {
        uhr.setInterval(10);
        QObject::connect(&uhr, &QTimer::timeout, [this] { pruefen(); });
        uhr.start();
    }

    void dann(Handler handler) { handler_.append(std::move(handler)); }

    int beantwortet() const { return beantwortet_; }
    int unerwartet() const { return unerwartet_; }
    bool fertig() const { return handler_.isEmpty(); }

    // The buttons of a box from left to right.
    static QList<QAbstractButton*> knoepfe(QWidget* box)
    {
        QList<QAbstractButton*> liste = box->findChildren<QAbstractButton*>();
        liste.erase(std::remove_if(liste.begin(), liste.end(),
                                   [](QAbstractButton* k) { return !k->isVisible(); }),
                    liste.end());
        std::sort(liste.begin(), liste.end(), [box](QAbstractButton* a, QAbstractButton* b) {
            return a->mapTo(box, QPoint()).x() < b->mapTo(box, QPoint()).x();
        });
        return liste;
    }

    static QStringList knopfTexte(QWidget* box)
    {
        QStringList texte;
        for (QAbstractButton* knopf : knoepfe(box))
            texte << QString(knopf->text()).remove(QLatin1Char('&'));
        return texte;
    }

    static void klicken(QWidget* box, const QString& text)
    {
        for (QAbstractButton* knopf : knoepfe(box)) {
            if (QString(knopf->text()).remove(QLatin1Char('&')) == text) {
                knopf->click();
                return;
            }
        }
    }

private:
    void pruefen()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == zuletzt)
            return;
        zuletzt = modal;
        if (handler_.isEmpty()) {
            ++unerwartet_;
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            return;
        }
        Handler handler = handler_.takeFirst();
        ++beantwortet_;
        handler(modal);
        // A handler that failed a check must still leave no box open.
        if (modal->isVisible())
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
    }

    QTimer uhr;
    QList<Handler> handler_;
    QPointer<QWidget> zuletzt;
    int beantwortet_ = 0;
    int unerwartet_ = 0;
};
