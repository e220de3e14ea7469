#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <memory>

#include "ResultatShort.h"
#include "tKategorie.h"

// The rows of the main window's entry table: a snapshot of one result list
// and of the category names, both taken at the last rebuild. The five cell
// texts are made only when the view asks for them, so a rebuild of 32000
// rows costs one model reset and no per-cell work.
class EintragTabelle : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kSpaltenAnzahl = 5;

    explicit EintragTabelle(QObject* parent = nullptr);
    ~EintragTabelle() override;

    // Takes over the result list (ended by the record whose id is 0) and
    // copies the category names; the table shows exactly these rows until
    // the next call.
    void neuAufbauen(std::unique_ptr<ResultatShort[]> liste, const tKategorie* kategorien);

    // The text of one cell, as the table shows it.
    QString text(int zeile, int spalte) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::unique_ptr<ResultatShort[]> zeilen;
    int zeilenAnzahl = 0;
    QString kategorieNamen[kKategorieAnzahl];
};
