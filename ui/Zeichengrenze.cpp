#include "Zeichengrenze.h"

#include <QLineEdit>

#include "Latin1Texte.h"

Zeichengrenze::Zeichengrenze(int zeichen, QObject* eltern) : QValidator(eltern), zeichen(zeichen) {}

void Zeichengrenze::setzen(QLineEdit* feld, int zeichen)
{
    // Room for the most UTF-16 units that so many characters can take, so
    // the field's own cut never splits a pair before this one counts.
    feld->setMaxLength(2 * zeichen);
    feld->setValidator(new Zeichengrenze(zeichen, feld));
}

int Zeichengrenze::von(const QLineEdit* feld)
{
    const auto* grenze = qobject_cast<const Zeichengrenze*>(feld->validator());
    return grenze ? grenze->grenze() : -1;
}

QValidator::State Zeichengrenze::validate(QString& text, int& stelle) const
{
    qsizetype zuViel = zeichenZahl(text) - zeichen;
    if (zuViel <= 0)
        return Acceptable;
    qsizetype ende = qBound(qsizetype(0), qsizetype(stelle), text.size());
    if (ende > 0 && ende < text.size() && zeichenEnde(text, ende - 1) > ende)
        ++ende;
    const qsizetype anfang = zeichenZurueck(text, ende, 0, zuViel);
    text.remove(anfang, ende - anfang);
    // More than stood before the cursor: the field keeps its first ones.
    if (zuViel > 0)
        text = ersteZeichen(text, zeichen);
    stelle = int(qMin(anfang, text.size()));
    return Acceptable;
}
