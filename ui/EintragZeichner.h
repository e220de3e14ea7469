#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStyledItemDelegate>

class QPainter;

// Draws the cells of the entry table as Qt's stock item delegate draws a
// single-line text cell: the style's item background (selection, hover), the
// text in the palette's colours, cut with the view's elide mode, and the
// style's focus frame. The stock delegate lays each text out anew on every
// paint, several times over; here a text is laid out once and its glyphs are
// kept, so repainting the same rows after a rebuild of the table only draws
// them. The table's model gives display texts only, so no other role is read.
class EintragZeichner : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit EintragZeichner(QObject* parent = nullptr);
    ~EintragZeichner() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    // One cell text laid out on one line of a text area's width: its glyphs
    // placed from the area's left edge and the line's top.
    struct Zeile
    {
        QList<QGlyphRun> glyphen;
        qreal breite = 0; // of the glyphs drawn; wider than the area when not cut
        int hoehe = 0;    // of the line, in whole pixels as the style rounds it
    };

    const Zeile& gesetzt(const QStyleOptionViewItem& option, const QString& text, int breite) const;

    // Holds far more than a screenful of cells and stays small; when full,
    // it starts over.
    static constexpr int kVorratGrenze = 2048;

    // Key: text area width and cell text. Laid out for the font, elide mode,
    // direction and alignment below; a change of any of them empties it.
    mutable QHash<QPair<int, QString>, Zeile> vorrat;
    mutable QFont vorratSchrift;
    mutable Qt::TextElideMode vorratKuerzung = Qt::ElideRight;
    mutable Qt::LayoutDirection vorratRichtung = Qt::LeftToRight;
    mutable Qt::Alignment vorratAusrichtung;
};
