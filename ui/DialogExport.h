#pragma once

#include <QDialog>
#include <QString>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class WidgetMain;

// Chooses the export file and its kind, CSV (notes only) or XML (notes and
// addresses). OK hands the name to the main window, which runs the export
// while this dialog is still open; the dialog closes after that call.
class DialogExport : public QDialog
{
    Q_OBJECT

public:
    // The values of exportArt.
    static constexpr int kCsv = 1;
    static constexpr int kXml = 2;

    explicit DialogExport(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                          Qt::WindowFlags fl = Qt::WindowFlags());
    ~DialogExport() override;

    QGroupBox* buttonGroupExportArt_2;
    QLineEdit* lineDateiname;
    QToolButton* toolSuchen;
    QGroupBox* buttonGroupExportArt;
    QRadioButton* radioExportArtCSV;
    QRadioButton* radioExportArtXML;
    QPushButton* buttonOk;
    QPushButton* buttonAbbrechen;

public slots:
    // The window to call back; it also asks the user for the dialog.
    virtual void setParent(WidgetMain* parent);

protected:
    WidgetMain* hauptfenster = nullptr;
    // 0 until sucheDatei or changeArt first reads the radio buttons.
    int exportArt = 0;

protected slots:
    virtual void languageChange();
    virtual void sucheDatei();
    virtual void exitWithOk();
    virtual void changeArt();

private:
    // Sets exportArt from the checked radio button; gives its extension.
    QString artUebernehmen();

    // Reports clicks on either radio button of "Exportart".
    QButtonGroup* exportArtKnoepfe;
};
