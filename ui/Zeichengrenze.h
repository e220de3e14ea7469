#pragma once

#include <QValidator>

class QLineEdit;

// A line field's limit in characters. The toolkit's maximum length counts
// UTF-16 units, so a character outside the 16-bit range would take two
// places of it and could be split at the limit. Beyond the limit the field
// loses what was just typed, pasted or set, from its end, never the text
// that was there before: what was put in always ends at the cursor.
class Zeichengrenze : public QValidator
{
    Q_OBJECT

public:
    Zeichengrenze(int zeichen, QObject* eltern);

    // Limits the field to this many characters; the limit belongs to it.
    static void setzen(QLineEdit* feld, int zeichen);
    // The field's limit in characters, -1 when it has none of ours.
    static int von(const QLineEdit* feld);

    int grenze() const { return zeichen; }

    State validate(QString& text, int& stelle) const override;

private:
    int zeichen;
};
