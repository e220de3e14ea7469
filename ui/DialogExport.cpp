#include "DialogExport.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "Dateiname.h"
#include "Formteil.h"
#include "Rueckfrage.h"
#include "WidgetMain.h"
#include "images/MimeSourceRegistry.h"

namespace {

// Without a window to ask through (a dialog used on its own) the real
// dialogs and questions are asked.
Rueckfrage& fragenDurch(WidgetMain* fenster)
{
    static Rueckfrage echt;
    return fenster ? fenster->aktuelleRueckfrage() : echt;
}

} // namespace

DialogExport::DialogExport(QWidget* parent, const char* name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    setObjectName(QString::fromLatin1(name ? name : "DialogExport"));
    setModal(modal);

    const QSizePolicy fest(QSizePolicy::Fixed, QSizePolicy::Fixed);

    buttonGroupExportArt_2 =
        formteil<QGroupBox>(this, "buttonGroupExportArt_2", QRect(10, 0, 380, 70));

    lineDateiname =
        formteil<QLineEdit>(buttonGroupExportArt_2, "lineDateiname", QRect(20, 30, 300, 20));
    lineDateiname->setFrame(true);
    lineDateiname->setReadOnly(true);

    toolSuchen =
        formteil<QToolButton>(buttonGroupExportArt_2, "toolSuchen", QRect(335, 25, 30, 30));
    toolSuchen->setIcon(
        QIcon(MimeSourceRegistry::fromMimeSource(QString::fromLatin1("eject-k.png"))));

    buttonGroupExportArt =
        formteil<QGroupBox>(this, "buttonGroupExportArt", QRect(10, 70, 380, 80));
    exportArtKnoepfe = new QButtonGroup(buttonGroupExportArt);

    radioExportArtCSV =
        formteil<QRadioButton>(buttonGroupExportArt, "radioExportArtCSV", QRect(10, 20, 240, 31));
    radioExportArtCSV->setChecked(true);
    exportArtKnoepfe->addButton(radioExportArtCSV, 1);

    radioExportArtXML =
        formteil<QRadioButton>(buttonGroupExportArt, "radioExportArtXML", QRect(10, 50, 131, 20));
    radioExportArtXML->setChecked(false);
    exportArtKnoepfe->addButton(radioExportArtXML);

    buttonOk = formteil<QPushButton>(this, "buttonOk", QRect(290, 150, 101, 32));
    buttonOk->setEnabled(false);
    buttonOk->setSizePolicy(fest);
    buttonOk->setDefault(true);
    buttonOk->setAutoDefault(false);

    buttonAbbrechen = formteil<QPushButton>(this, "buttonAbbrechen", QRect(190, 150, 101, 32));
    buttonAbbrechen->setSizePolicy(fest);

    languageChange();
    resize(QSize(398, 181).expandedTo(minimumSizeHint()));

    connect(buttonAbbrechen, &QPushButton::clicked, this, &DialogExport::close);
    connect(buttonOk, &QPushButton::clicked, this, &DialogExport::exitWithOk);
    connect(toolSuchen, &QToolButton::clicked, this, &DialogExport::sucheDatei);
    connect(exportArtKnoepfe, &QButtonGroup::buttonClicked, this, &DialogExport::changeArt);

    setTabOrder(lineDateiname, radioExportArtCSV);
    setTabOrder(radioExportArtCSV, buttonOk);
    setTabOrder(buttonOk, buttonAbbrechen);
}

DialogExport::~DialogExport() = default;

void DialogExport::setParent(WidgetMain* parent)
{
    hauptfenster = parent;
}

void DialogExport::languageChange()
{
    setWindowTitle(tr("Export"));
    buttonGroupExportArt_2->setTitle(tr("Dateiname"));
    toolSuchen->setText(QString());
    buttonGroupExportArt->setTitle(tr("Exportart"));
    radioExportArtCSV->setText(tr("kommaseparierte Datei (Windows)"));
    radioExportArtXML->setText(tr("XML-Datei"));
    buttonOk->setText(tr("OK"));
    buttonAbbrechen->setText(tr("Abbrechen"));
}

QString DialogExport::artUebernehmen()
{
    if (radioExportArtCSV->isChecked()) {
        exportArt = kCsv;
        return QString::fromLatin1(".CSV");
    }
    if (radioExportArtXML->isChecked()) {
        exportArt = kXml;
        return QString::fromLatin1(".xml");
    }
    return QString();
}

void DialogExport::sucheDatei()
{
    const QString endung = artUebernehmen();
    Rueckfrage& frage = fragenDurch(hauptfenster);
    const QString name = mitEndung(frage.exportnameSpeichern(QLatin1Char('*') + endung), endung);
    if (name.isEmpty())
        return;
    if (QFileInfo::exists(name) && frage.ueberschreiben(name) != Rueckfrage::Speichern)
        return;
    lineDateiname->setText(name);
    buttonOk->setEnabled(true);
}

void DialogExport::changeArt()
{
    // Every slot leaves exportArt naming the checked kind, so before the
    // click it is the kind that the name in the field belongs to.
    const int vorher = exportArt;
    const QString endung = artUebernehmen();
    QString name = lineDateiname->text();
    if (name.isEmpty())
        return;
    // The field always holds a name with an extension, so at least four
    // characters; the last three are replaced whatever they are.
    name.replace(name.size() - 3, 3, endung.mid(1));

    Rueckfrage& frage = fragenDurch(hauptfenster);
    bool abgebrochen = false;
    while (QFileInfo::exists(name)) {
        const Rueckfrage::Antwort antwort = frage.ueberschreiben(name);
        if (antwort == Rueckfrage::Speichern)
            break;
        if (antwort == Rueckfrage::Abbrechen) {
            abgebrochen = true;
            break;
        }
        name.insert(name.size() - 4, QString::fromLatin1("_1"));
    }
    if (!abgebrochen) {
        lineDateiname->setText(name);
        return;
    }
    // Cancelled: the name stays as it was, and so must its kind. A click on
    // the kind already checked changed nothing; a switch goes back to the
    // other kind. Checking a button from here is no click, so this slot
    // does not run again.
    if (exportArt == vorher)
        return;
    if (radioExportArtCSV->isChecked()) {
        exportArt = kXml;
        radioExportArtXML->setChecked(true);
    } else if (radioExportArtXML->isChecked()) {
        exportArt = kCsv;
        radioExportArtCSV->setChecked(true);
    }
}

void DialogExport::exitWithOk()
{
    // The name goes to the window as chosen; the window hands it to the
    // store in the file system's encoding.
    const QString name = lineDateiname->text();
    if (hauptfenster && exportArt == kCsv)
        hauptfenster->startExportCsv(name);
    else if (hauptfenster && exportArt == kXml)
        hauptfenster->startExportXml(name);
    close();
}
