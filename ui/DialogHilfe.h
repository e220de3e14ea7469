#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;
class QTextBrowser;

// The program's help page in a text browser.
class DialogHilfe : public QDialog
{
    Q_OBJECT

public:
    explicit DialogHilfe(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                         Qt::WindowFlags fl = Qt::WindowFlags());
    ~DialogHilfe() override;

    // The page as the browser is given it: ASCII rich text, LF line ends.
    static QString hilfeSeite();

    QGroupBox* groupBox2;
    QTextBrowser* textBrowser1;
    QPushButton* buttonOK;

protected slots:
    virtual void languageChange();
};
