#include "DialogAbout.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "Formteil.h"
#include "images/MimeSourceRegistry.h"

namespace {

// The picture is drawn scaled (smoothly) to the label's size; its
// transparent parts stay transparent, the label fills no background.
QLabel* bild(QWidget* eltern, const char* name, const QRect& lage, const char* bildname)
{
    QLabel* label = formteil<QLabel>(eltern, name, lage);
    label->setPixmap(MimeSourceRegistry::fromMimeSource(QString::fromLatin1(bildname)));
    label->setScaledContents(true);
    return label;
}

} // namespace

DialogAbout::DialogAbout(QWidget* parent, const char* name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    setObjectName(QString::fromLatin1(name ? name : "DialogAbout"));
    setModal(modal);
    setSizeGripEnabled(true);

    groupBox1 = formteil<QGroupBox>(this, "groupBox1", QRect(10, 0, 370, 260));

    labelAboutText = formteil<QLabel>(groupBox1, "labelAboutText", QRect(10, 20, 180, 230));
    labelAboutText->setTextFormat(Qt::RichText);
    // A rich-text label of this width must break its lines itself.
    labelAboutText->setWordWrap(true);

    // Created after the text and the group box, so they lie above them.
    imageOmbr = bild(groupBox1, "imageOmbr", QRect(120, 113, 80, 40), "ombraco-k.png");
    imageKbx = bild(this, "imageKbx", QRect(210, 40, 161, 191), "kbx.png");

    buttonOK = formteil<QPushButton>(this, "buttonOK", QRect(145, 260, 101, 32));
    buttonOK->setDefault(true);

    languageChange();
    resize(QSize(390, 291).expandedTo(minimumSizeHint()));

    connect(buttonOK, &QPushButton::clicked, this, &DialogAbout::close);
}

DialogAbout::~DialogAbout() = default;

void DialogAbout::languageChange()
{
    setWindowTitle(tr("About Kolibrax"));
    groupBox1->setTitle(tr("Kolibrax v1.0"));
    // The logo lies over the right part of the label, level with the
    // developers' names: those lines are kept short enough to end before it.
    labelAboutText->setText(
        tr("Plattformunabhängige High End Profi-Notizverwaltung mit Kolibri Kolibrax.<br><br>"
           "<font color=\"#999999\"><b>Entwickelt von:</b></font><br>"
           "(das<br>Kolibrax-Team<br>&amp; seine<br>Mitwirkenden)<br><br>"
           "<font color=\"#999999\"><b>Initiiert durch:</b></font><br>"
           "das Kolibrax-Team<br><br>"
           "<a href=\"http://www.example.org/\">http://www.example.org/</a>"));
    // Setting the same empty text keeps the pictures in place.
    imageOmbr->setText(QString());
    imageKbx->setText(QString());
    buttonOK->setText(tr("&OK"));
}
