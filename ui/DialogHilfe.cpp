/*
 * Shows a fixed German help page in a rich-text browser inside a group box, with a single button
 * that closes the dialog. The constructor places the widgets at fixed positions, then
 * languageChange sets every visible text, the page included, so retranslating the dialog also
 * replaces the page. The page itself is one raw string of HTML that uses named entities for every
 * character outside ASCII. hilfeSeite hands out the same page untranslated and needs no dialog,
 * being static.
 */
#include "DialogHilfe.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTextBrowser>

#include "Formteil.h"

namespace {

// ASCII only: umlauts, "ß", quotes and "®" are named entities.
const char kSeite[] = R"seite(<h3>Programm das erste Mal gestartet</h3>
Haben Sie Kolibrax das erste Mal gestartet, m&uuml;ssen Sie zuerst eine pers&ouml;nliche Datendatei anlegen, in der alle Ihre Notizen und Adressen gespeichert werden.<br>
W&auml;hlen Sie dazu im Men&uuml; &quot;<i>Datei</i>&quot; den Eintrag &quot;<i>Neu...</i>&quot;.<br>
Bestimmen Sie im folgenden Fenster den Ort (zum Beispiel Ihren pers&ouml;nlichen Ordner f&uuml;r Dokumente) und den Namen der Datendatei. Ein Name ohne die Endung &quot;.kbx&quot; erh&auml;lt sie von selbst.<br>
Beim n&auml;chsten Start &ouml;ffnet das Programm die zuletzt gespeicherte Datendatei wieder.<br>
Best&auml;tigen Sie mit <i>OK</i>.<br><br>

<h3>Eine neue Notiz/Adresse anlegen</h3>
W&auml;hlen Sie im Men&uuml; &quot;<i>Bearbeiten</i>&quot; den Eintrag &quot;<i>Eintrag erstellen...</i>&quot;, dr&uuml;cken Sie <b>Strg+N</b> oder klicken Sie im Hauptfenster auf den Knopf mit dem Plus.<br>
Es &ouml;ffnet sich ein Fenster, in dem Sie unter &quot;<i>Typ</i>&quot; zwischen einer Notiz und einer Adresse w&auml;hlen.<br>
Eine Notiz besteht aus Titel und Text, eine Adresse aus Namen, Stra&szlig;e, Postleitzahl und Ort. Jeder Eintrag geh&ouml;rt zu einer Kategorie, die Sie im selben Fenster ausw&auml;hlen.<br>
Geben Sie die Daten ein und best&auml;tigen Sie mit <i>OK</i>.<br><br>

<h3>Einen Eintrag anzeigen/bearbeiten</h3>
W&auml;hlen Sie zuerst im Hauptfenster einen Eintrag aus. Mit den beiden Auswahlfeldern &uuml;ber der Tabelle zeigen Sie nur die Eintr&auml;ge einer Kategorie oder nur Notizen oder Adressen an, mit dem Feld &quot;<i>Suchen</i>&quot; nur die Eintr&auml;ge mit dem gesuchten Text.<br>
W&auml;hlen Sie dann im Men&uuml; &quot;<i>Bearbeiten</i>&quot; den Eintrag &quot;<i>Eintrag bearbeiten...</i>&quot;, dr&uuml;cken Sie <b>Strg+I</b>, klicken Sie auf den Knopf mit dem i oder doppelklicken Sie auf den Eintrag.<br>
Der Typ des Eintrags l&auml;sst sich nicht mehr &auml;ndern.<br>
&Auml;ndern Sie die Daten und best&auml;tigen Sie mit <i>OK</i>.<br><br>

<h3>Einen Eintrag l&ouml;schen</h3>
W&auml;hlen Sie zuerst im Hauptfenster einen Eintrag aus.<br>
W&auml;hlen Sie dann im Men&uuml; &quot;<i>Bearbeiten</i>&quot; den Eintrag &quot;<i>Eintrag l&ouml;schen...</i>&quot;, dr&uuml;cken Sie <b>Strg+L</b> oder klicken Sie im Hauptfenster auf den 'Parkverbot'-Knopf.<br>
Der ausgew&auml;hlte Eintrag wird gel&ouml;scht. Aus der Datendatei verschwindet er beim n&auml;chsten Speichern.<br><br>

<h3>Kategorien bearbeiten</h3>
W&auml;hlen Sie im Men&uuml; &quot;<i>Bearbeiten</i>&quot; den Eintrag &quot;<i>Kategorien...</i>&quot; oder dr&uuml;cken Sie <b>Strg+K</b>.<br>
Im unteren Teil des Fensters stehen alle Kategorien. Um eine Kategorie zu l&ouml;schen, w&auml;hlen Sie sie aus und dr&uuml;cken den 'Parkverbot'-Knopf daneben.<br>
Um eine Kategorie hinzuzuf&uuml;gen, schreiben Sie ihren Namen in das Textfeld dar&uuml;ber und dr&uuml;cken den Knopf mit dem Plus daneben.<br>
Best&auml;tigen Sie Ihre &Auml;nderungen mit <i>OK</i>.<br><br>

<h3>&Auml;nderungen der pers&ouml;nlichen Datendatei speichern</h3>
W&auml;hlen Sie im Men&uuml; &quot;<i>Datei</i>&quot; den Eintrag &quot;<i>Speichern</i>&quot; oder dr&uuml;cken Sie <b>Strg+S</b>, um Ihre &Auml;nderungen zu speichern.<br>
Wurde die Datendatei an anderer Stelle ge&auml;ndert (zum Beispiel in einem zweiten Fenster), seit das Programm sie gelesen oder gespeichert hat, fragt es vor dem &Uuml;berschreiben nach; mit &quot;<i>Abbrechen</i>&quot; bleibt die Datei, wie sie ist, und Ihre &Auml;nderungen bleiben ungespeichert.<br>
Beenden Sie das Programm mit ungespeicherten &Auml;nderungen, fragt es, ob diese gespeichert werden sollen.<br>
Mit dem Eintrag &quot;<i>Speichern unter...</i>&quot; im Men&uuml; &quot;<i>Datei</i>&quot; speichern Sie Ihre Eintr&auml;ge in einer neuen Datendatei, die danach die ge&ouml;ffnete ist. W&auml;hlen Sie im folgenden Fenster den neuen Namen und Ort; vor dem &Uuml;berschreiben einer bestehenden Datei fragt das Programm nach.<br>
Best&auml;tigen Sie mit <i>OK</i>.<br><br>

<h3>Exportieren</h3>
Sie k&ouml;nnen Ihre Eintr&auml;ge in zwei Formaten exportieren: CSV und XML.<br>
CSV-Dateien werden nach der Konvention von Windows geschrieben und lassen sich zum Beispiel in Microsoft&reg; Outlook&reg; importieren; sie enthalten nur die Notizen, einen Datensatz je Notiz mit Titel und Text sowie der Kategorie.<br>
XML-Dateien enthalten Notizen und Adressen. Ihre Datendatei bleibt beim Exportieren unver&auml;ndert.<br>
W&auml;hlen Sie im Men&uuml; &quot;<i>Datei</i>&quot; den Eintrag &quot;<i>Exportieren...</i>&quot; oder dr&uuml;cken Sie <b>Strg+E</b>.<br>
Im folgenden Fenster w&auml;hlen Sie mit dem Knopf rechts den Ort und den Namen der Exportdatei und danach die Exportart. Die Endung &quot;.CSV&quot; oder &quot;.xml&quot; wird angeh&auml;ngt, wenn der Name sie nicht enth&auml;lt. Best&auml;tigen Sie mit <i>OK</i>.
)seite";

} // namespace

DialogHilfe::DialogHilfe(QWidget* parent, const char* name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    setObjectName(QString::fromLatin1(name ? name : "DialogHilfe"));
    setModal(modal);
    // The layout uses fixed rectangles, so no resize grip is offered.
    setSizeGripEnabled(false);

    groupBox2 = formteil<QGroupBox>(this, "groupBox2", QRect(10, 1, 370, 260));

    // Its rectangle is relative to the group box, so it sits 10 pixels in from the box's left edge
    // and 20 below its top, below the title.
    textBrowser1 = formteil<QTextBrowser>(groupBox2, "textBrowser1", QRect(10, 20, 351, 231));

    buttonOK = formteil<QPushButton>(this, "buttonOK", QRect(150, 260, 101, 32));
    // Enter anywhere in the dialog presses this button and so closes it.
    buttonOK->setDefault(true);

    // All texts are set before the first resize, so the size hint is taken with them in place.
    languageChange();
    // expandedTo keeps 390 by 291 unless the hint is larger in a direction; a hint of 400 by 250
    // would give 400 by 291.
    resize(QSize(390, 291).expandedTo(minimumSizeHint()));

    // There is nothing to accept: the button only closes the dialog.
    connect(buttonOK, &QPushButton::clicked, this, &DialogHilfe::close);
}

DialogHilfe::~DialogHilfe() = default;

// Because the page is pure ASCII, decoding it as Latin-1 gives exactly its characters; the
// entities are left for the browser to resolve.
QString DialogHilfe::hilfeSeite()
{
    return QString::fromLatin1(kSeite);
}

// Runs once from the constructor and again whenever texts must be redone. Each run reloads the
// page, so the browser returns to its top.
void DialogHilfe::languageChange()
{
    setWindowTitle(tr("Hilfe"));
    groupBox2->setTitle(tr("Kolibrax Hilfe"));
    // The whole page is the translation key, so a translation has to supply a complete replacement
    // page; without one, tr returns the ASCII text unchanged.
    textBrowser1->setHtml(tr(kSeite));
    // The ampersand marks O as the button's mnemonic.
    buttonOK->setText(tr("&OK"));
}
