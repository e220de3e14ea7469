/*
 * The about dialog: its constructor creates the public widgets as children, and languageChange
 * sets their texts.
 */
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

// The about text with the maker's logo and the mascot.
class DialogAbout : public QDialog
{
    Q_OBJECT

public:
    explicit DialogAbout(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                         Qt::WindowFlags fl = Qt::WindowFlags());
    ~DialogAbout() override;

    QGroupBox* groupBox1;
    QLabel* labelAboutText;
    QLabel* imageOmbr;
    QLabel* imageKbx;
    QPushButton* buttonOK;

protected slots:
    virtual void languageChange();
};
