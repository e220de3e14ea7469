/*
 * Paints each cell in three layers: the style's item panel, then the cached single-line glyphs,
 * then the focus frame. The palette group comes from the option's enabled and active state.
 * gesetzt lays a text out once per width and settings and returns a reference into the cache
 * vorrat, which paint uses straight away. einzeilig and setzen are its helpers: one flattens
 * control characters, the other lays out a single line.
 */
#include "EintragZeichner.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

#include <algorithm>

namespace {

// One line: line breaks, tabs and other control characters become blanks.
QString einzeilig(const QString& text)
{
    // Code units below 0x20 cover newline, carriage return and tab; the two Unicode separators
    // would start a new line in the layout as well.
    auto trennt = [](QChar c) {
        return c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    };
    // Most texts hold none of these, so the text is returned unchanged without the per-character
    // pass.
    if (std::none_of(text.cbegin(), text.cend(), trennt))
        return text;
    QString zeile = text;
    for (QChar& c : zeile) {
        if (trennt(c))
            c = QLatin1Char(' ');
    }
    return zeile;
}

// The text on one line of that width, laid out as the style lays out an
// item's text.
QTextLine setzen(QTextLayout& satz, const QTextOption& art, int breite)
{
    satz.setTextOption(art);
    satz.beginLayout();
    // Only one line is created; with ManualWrap and no separators left, the whole text goes onto
    // it however wide it is.
    QTextLine zeile = satz.createLine();
    // An invalid line is returned as it is; every caller checks isValid before using it.
    if (zeile.isValid()) {
        zeile.setLineWidth(breite);
        zeile.setPosition(QPointF(0, 0));
    }
    satz.endLayout();
    return zeile;
}

} // namespace

EintragZeichner::EintragZeichner(QObject* parent) : QStyledItemDelegate(parent) {}

EintragZeichner::~EintragZeichner() = default;

void EintragZeichner::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    QStyleOptionViewItem zelle(option);
    zelle.text = index.data(Qt::DisplayRole).toString();
    // Set only for a non-empty text, matching the check before the text is drawn below.
    if (!zelle.text.isEmpty())
        zelle.features |= QStyleOptionViewItem::HasDisplay;
    const QWidget* ansicht = option.widget;
    // Without a view widget the application's style draws the cell.
    QStyle* stil = ansicht ? ansicht->style() : QApplication::style();

    // The panel goes first so that the text and the focus frame are drawn over it.
    stil->drawPrimitive(QStyle::PE_PanelItemViewItem, &zelle, painter, ansicht);

    const bool gewaehlt = zelle.state & QStyle::State_Selected;
    QPalette::ColorGroup gruppe =
        zelle.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    // Disabled wins over inactive: an enabled cell in a window without focus takes the Inactive
    // colours, a disabled one keeps Disabled.
    if (gruppe == QPalette::Normal && !(zelle.state & QStyle::State_Active))
        gruppe = QPalette::Inactive;

    if (!zelle.text.isEmpty()) {
        // The same margins as the style's own item text.
        const int rand = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ansicht) + 1;
        // Example: a 100-pixel cell with a margin of 3 on each side leaves a 94-pixel text area.
        const QRect feld = zelle.rect.adjusted(rand, 0, -rand, 0);
        // The reference points into the cache and stays valid here because nothing is inserted
        // into it before paint returns.
        const Zeile& zeile = gesetzt(zelle, zelle.text, feld.width());
        // The line's top as the style places it; only its height counts.
        const int oben = QStyle::alignedRect(Qt::LeftToRight, zelle.displayAlignment,
                                             QSize(feld.width(), zeile.hoehe), feld)
                             .top();
        // save and restore keep this cell's pen and clip from reaching the next cell's painting.
        painter->save();
        painter->setPen(
            zelle.palette.color(gruppe, gewaehlt ? QPalette::HighlightedText : QPalette::Text));
        // Only text that is not cut (no elide mode) or a row lower than a
        // line can leave its cell.
        if (zeile.breite > feld.width() || zeile.hoehe > feld.height())
            painter->setClipRect(zelle.rect, Qt::IntersectClip);
        // The cached runs are placed relative to the area's left edge and the line's top, so this
        // one offset places all of them.
        const QPointF ursprung(feld.left(), oben);
        for (const QGlyphRun& glyphen : zeile.glyphen)
            painter->drawGlyphRun(ursprung, glyphen);
        painter->restore();
    }

    if (zelle.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect rahmen;
        rahmen.QStyleOption::operator=(zelle);
        rahmen.rect = stil->subElementRect(QStyle::SE_ItemViewItemFocusRect, &zelle, ansicht);
        rahmen.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        // Unlike the text colour, the frame's background ignores the inactive state.
        const QPalette::ColorGroup rahmenGruppe =
            zelle.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        rahmen.backgroundColor =
            zelle.palette.color(rahmenGruppe, gewaehlt ? QPalette::Highlight : QPalette::Window);
        stil->drawPrimitive(QStyle::PE_FrameFocusRect, &rahmen, painter, ansicht);
    }
}

const EintragZeichner::Zeile& EintragZeichner::gesetzt(const QStyleOptionViewItem& option,
                                                       const QString& text, int breite) const
{
    // Checked before the lookup, so a hit is never served from layouts made for other settings.
    if (vorratSchrift != option.font || vorratKuerzung != option.textElideMode ||
        vorratRichtung != option.direction || vorratAusrichtung != option.displayAlignment ||
        vorrat.size() >= kVorratGrenze) {
        vorrat.clear();
        vorratSchrift = option.font;
        vorratKuerzung = option.textElideMode;
        vorratRichtung = option.direction;
        vorratAusrichtung = option.displayAlignment;
    }
    // The width is part of the key: a resized column lays its texts out again, once for each new
    // width.
    const QPair<int, QString> schluessel(breite, text);
    const auto gefunden = vorrat.constFind(schluessel);
    if (gefunden != vorrat.constEnd())
        return *gefunden;

    QTextOption art;
    art.setWrapMode(QTextOption::ManualWrap);
    art.setTextDirection(option.direction);
    // visualAlignment turns leading and trailing into left and right for the text direction.
    art.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));

    const QString ganz = einzeilig(text);
    QTextLayout satz(ganz, option.font);
    QTextLine zeile = setzen(satz, art, breite);
    Zeile ergebnis;
    // The line's place comes from the whole text, also when it is cut.
    ergebnis.hoehe = satz.boundingRect().size().toSize().height();
    // Only an overlong line is elided; when elidedText gives the text back unchanged, the first
    // layout is kept.
    if (zeile.isValid() && zeile.naturalTextWidth() > breite) {
        const QString gekuerzt = option.fontMetrics.elidedText(ganz, option.textElideMode, breite);
        if (gekuerzt != ganz) {
            satz.setText(gekuerzt);
            zeile = setzen(satz, art, breite);
        }
    }
    // Without a valid line the entry keeps width 0 and no glyphs, so paint draws nothing but still
    // places by the height.
    if (zeile.isValid()) {
        ergebnis.breite = zeile.naturalTextWidth();
        ergebnis.glyphen = satz.glyphRuns();
    }
    // insert returns an iterator to the stored value, so the reference points into the cache, not
    // at the local ergebnis.
    return *vorrat.insert(schluessel, ergebnis);
}
