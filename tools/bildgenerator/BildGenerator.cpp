// Paints Kolibrax's six embedded pictures and writes them, in the stored form
// the program decodes, as a C++ source for ui/images.
//
//   kolibrax_bildgenerator <KolibraxBilder.cpp> [preview directory]
//
// The stored form of one picture: 4-byte big-endian raw length, then one
// zlib stream (exactly what qCompress writes) of the raw pixels, four bytes
// a pixel in the order alpha, red, green, blue, rows top to bottom. Every
// alpha is forced to 0 or 255.

#include <QByteArray>
#include <QColor>
#include <QConicalGradient>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QTextStream>
#include <QTransform>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct Bild
{
    const char* name;
    QImage bild;
};

QImage leer(int w, int h)
{
    QImage bild(w, h, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    return bild;
}

// --- The four round buttons ------------------------------------------------

const QColor schwarz(0x14, 0x14, 0x14);

// A brushed-metal disc: a dark outline, a bevelled rim lit from the top left
// and a face shaded the other way, with a soft gloss on its upper half.
// Returns the face's centre and radius for the symbol.
QPointF knopfMalen(QPainter& p, const QSizeF& groesse, qreal* gesichtRadius)
{
    const qreal d = qMin(groesse.width(), groesse.height()) - 1.0;
    const QPointF mitte(groesse.width() / 2.0, groesse.height() / 2.0);
    const QRectF aussen(mitte.x() - d / 2, mitte.y() - d / 2, d, d);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x4a, 0x4e));
    p.drawEllipse(aussen);

    QLinearGradient rand(aussen.topLeft(), aussen.bottomRight());
    rand.setColorAt(0.0, QColor(0xfb, 0xfb, 0xfb));
    rand.setColorAt(0.5, QColor(0xb4, 0xb6, 0xba));
    rand.setColorAt(1.0, QColor(0x5c, 0x5e, 0x62));
    p.setBrush(rand);
    p.drawEllipse(aussen.adjusted(1.0, 1.0, -1.0, -1.0));

    const QRectF gesicht = aussen.adjusted(3.2, 3.2, -3.2, -3.2);
    QLinearGradient flaeche(gesicht.topLeft(), gesicht.bottomRight());
    flaeche.setColorAt(0.0, QColor(0xa6, 0xa9, 0xae));
    flaeche.setColorAt(1.0, QColor(0xf0, 0xf1, 0xf3));
    p.setBrush(flaeche);
    p.drawEllipse(gesicht);

    // Faint concentric rings give the face its turned-metal look.
    QConicalGradient schimmer(mitte, 45);
    schimmer.setColorAt(0.00, QColor(255, 255, 255, 70));
    schimmer.setColorAt(0.25, QColor(255, 255, 255, 0));
    schimmer.setColorAt(0.50, QColor(255, 255, 255, 70));
    schimmer.setColorAt(0.75, QColor(255, 255, 255, 0));
    schimmer.setColorAt(1.00, QColor(255, 255, 255, 70));
    p.setBrush(schimmer);
    p.drawEllipse(gesicht);

    QLinearGradient glanz(gesicht.topLeft(), QPointF(gesicht.left(), mitte.y()));
    glanz.setColorAt(0.0, QColor(255, 255, 255, 150));
    glanz.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(glanz);
    const QRectF glanzFlaeche(gesicht.left() + 2.5, gesicht.top() + 0.8, gesicht.width() - 5.0,
                              gesicht.height() * 0.52);
    p.drawEllipse(glanzFlaeche);

    *gesichtRadius = gesicht.width() / 2.0;
    return mitte;
}

QImage knopf(int w, int h, void (*symbol)(QPainter&, QPointF, qreal))
{
    QImage bild = leer(w, h);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    qreal r = 0;
    const QPointF mitte = knopfMalen(p, QSizeF(w, h), &r);
    symbol(p, mitte, r);
    return bild;
}

QPen symbolStift(qreal breite)
{
    QPen stift(schwarz, breite);
    stift.setCapStyle(Qt::FlatCap);
    stift.setJoinStyle(Qt::MiterJoin);
    return stift;
}

void verbot(QPainter& p, QPointF m, qreal r)
{
    const qreal ring = r * 0.62;
    p.setBrush(Qt::NoBrush);
    p.setPen(symbolStift(2.8));
    p.drawEllipse(m, ring, ring);
    const qreal k = ring * std::sqrt(0.5);
    p.drawLine(QPointF(m.x() - k, m.y() - k), QPointF(m.x() + k, m.y() + k));
}

void auswurf(QPainter& p, QPointF m, qreal r)
{
    const qreal hoehe = r * 0.58;
    p.setPen(Qt::NoPen);
    p.setBrush(schwarz);
    p.drawRect(QRectF(m.x() - r * 0.52, m.y() - hoehe, 3.0, 2 * hoehe));
    QPainterPath dreieck;
    dreieck.moveTo(m.x() - r * 0.18, m.y() - hoehe);
    dreieck.lineTo(m.x() + r * 0.62, m.y());
    dreieck.lineTo(m.x() - r * 0.18, m.y() + hoehe);
    dreieck.closeSubpath();
    p.drawPath(dreieck);
}

void buchstabeI(QPainter& p, QPointF m, qreal r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(schwarz);
    p.drawEllipse(QPointF(m.x() + 0.3, m.y() - r * 0.55), 2.3, 2.3);
    QPainterPath stamm;
    const qreal oben = m.y() - r * 0.22;
    const qreal unten = m.y() + r * 0.62;
    stamm.moveTo(m.x() - 3.4, oben); // upper serif
    stamm.lineTo(m.x() + 1.8, oben);
    stamm.lineTo(m.x() + 1.8, unten - 1.8);
    stamm.lineTo(m.x() + 4.0, unten - 1.8); // foot
    stamm.lineTo(m.x() + 4.0, unten);
    stamm.lineTo(m.x() - 4.0, unten);
    stamm.lineTo(m.x() - 4.0, unten - 1.8);
    stamm.lineTo(m.x() - 1.6, unten - 1.8);
    stamm.lineTo(m.x() - 1.6, oben + 1.8);
    stamm.lineTo(m.x() - 3.4, oben + 1.8);
    stamm.closeSubpath();
    p.drawPath(stamm);
}

void plus(QPainter& p, QPointF m, qreal r)
{
    const qreal arm = r * 0.6;
    const qreal halb = 1.8;
    p.setPen(Qt::NoPen);
    p.setBrush(schwarz);
    p.drawRect(QRectF(m.x() - arm, m.y() - halb, 2 * arm, 2 * halb));
    p.drawRect(QRectF(m.x() - halb, m.y() - arm, 2 * halb, 2 * arm));
}

// --- The maker's logo ------------------------------------------------------

// "Ombra Co": the O is a sun half taken by its shadow, the other letters
// are drawn as round strokes of one width.
QImage logo()
{
    QImage bild = leer(200, 100);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);

    const QColor tinte(0x2b, 0x2d, 0x42);
    const QColor sonne1(0xff, 0xd4, 0x4a);
    const QColor sonne2(0xf0, 0x7d, 0x22);
    const qreal basis = 66; // base line
    const qreal x = 22;     // x-height
    const qreal ober = 36;  // ascender height

    // The mark.
    const QPointF m(30, 48);
    const qreal r = 25;
    QRadialGradient glut(m - QPointF(8, 8), r * 1.5);
    glut.setColorAt(0.0, sonne1);
    glut.setColorAt(1.0, sonne2);
    p.setPen(Qt::NoPen);
    p.setBrush(glut);
    p.drawEllipse(m, r, r);
    QPainterPath scheibe;
    scheibe.addEllipse(m, r, r);
    QPainterPath schatten;
    schatten.addEllipse(m + QPointF(12, 6), r * 0.8, r * 0.8);
    QPainterPath kante;
    kante.addEllipse(m + QPointF(10, 5), r * 0.8 + 2.4, r * 0.8 + 2.4);
    p.setBrush(QColor(0xff, 0xf3, 0xd6));
    p.drawPath(scheibe.intersected(kante));
    p.setBrush(tinte);
    p.drawPath(scheibe.intersected(schatten));

    // The letters.
    QPen stift(tinte, 4.6);
    stift.setCapStyle(Qt::RoundCap);
    stift.setJoinStyle(Qt::RoundJoin);
    p.setPen(stift);
    p.setBrush(Qt::NoBrush);

    qreal lx = 62;
    // m
    {
        const qreal b = 8.5;
        QPainterPath pfad;
        pfad.moveTo(lx, basis);
        pfad.lineTo(lx, basis - x);
        pfad.moveTo(lx, basis - x + 7);
        pfad.arcTo(QRectF(lx, basis - x, b, 14), 180, -180);
        pfad.lineTo(lx + b, basis);
        pfad.moveTo(lx + b, basis - x + 7);
        pfad.arcTo(QRectF(lx + b, basis - x, b, 14), 180, -180);
        pfad.lineTo(lx + 2 * b, basis);
        p.drawPath(pfad);
        lx += 2 * b + 7.5;
    }
    // b
    {
        p.drawLine(QPointF(lx, basis - ober), QPointF(lx, basis));
        p.drawEllipse(QRectF(lx, basis - x, 15, x));
        lx += 15 + 7.5;
    }
    // r
    {
        QPainterPath pfad;
        pfad.moveTo(lx, basis);
        pfad.lineTo(lx, basis - x);
        pfad.moveTo(lx, basis - x + 7);
        pfad.arcTo(QRectF(lx, basis - x, 14, 14), 180, -110);
        p.drawPath(pfad);
        lx += 10 + 6;
    }
    // a
    {
        p.drawEllipse(QRectF(lx, basis - x, 15, x));
        p.drawLine(QPointF(lx + 15, basis - x), QPointF(lx + 15, basis));
        lx += 15 + 12;
    }
    const qreal wortEnde = lx;
    // C and o in the sun's colour
    stift.setColor(sonne2);
    p.setPen(stift);
    p.drawArc(QRectF(lx, basis - ober, 26, ober), 45 * 16, 270 * 16);
    lx += 26 + 3;
    p.drawEllipse(QRectF(lx, basis - x, 16, x));
    lx += 16;

    // The shadow the words throw: two thin rules under the letters.
    p.setPen(Qt::NoPen);
    p.setBrush(tinte);
    p.drawRect(QRectF(60, basis + 9, lx - 58, 2.4));
    p.setBrush(sonne2);
    p.drawRect(QRectF(60, basis + 14, wortEnde - 68, 2.4));
    return bild;
}

// --- The mascot ------------------------------------------------------------

QPainterPath feder(QPointF wurzel, qreal laenge, qreal breite, qreal winkelGrad)
{
    QPainterPath pfad;
    pfad.moveTo(0, 0);
    pfad.cubicTo(laenge * 0.3, -breite, laenge * 0.8, -breite * 0.8, laenge, 0);
    pfad.cubicTo(laenge * 0.8, breite * 0.8, laenge * 0.3, breite, 0, 0);
    QTransform t;
    t.translate(wurzel.x(), wurzel.y());
    t.rotate(winkelGrad);
    return t.map(pfad);
}

// Kolibri, the hummingbird: standing upright on two thin legs, one wing
// raised in greeting, the long beak pointing right.
QImage maskottchen()
{
    QImage bild = leer(181, 225);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);

    const QColor umriss(0x12, 0x2e, 0x22);
    const QColor gruenHell(0x5c, 0xd6, 0x8a);
    const QColor gruen(0x22, 0x9a, 0x5e);
    const QColor gruenDunkel(0x14, 0x66, 0x45);
    const QColor tuerkis(0x1f, 0x8a, 0x9b);
    const QColor rubin(0xd6, 0x1f, 0x45);
    const QColor bauch(0xee, 0xf6, 0xdc);
    const QColor bein(0xc2, 0x6b, 0x2a);
    QPen rand(umriss, 2.6);
    rand.setJoinStyle(Qt::RoundJoin);
    rand.setCapStyle(Qt::RoundCap);

    // Ground shadow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb9, 0xc2, 0xbd));
    p.drawEllipse(QPointF(92, 216), 50, 6.5);

    // Tail: three long feathers fanning down to the left.
    p.setPen(rand);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i == 1 ? tuerkis : gruenDunkel);
        p.drawPath(feder(QPointF(70, 168), 58 - i * 4, 9, 122 + i * 16));
    }

    // Back wing, behind the body, raised high.
    {
        p.setBrush(gruenDunkel);
        p.drawPath(feder(QPointF(68, 112), 78, 15, -140));
        p.setBrush(gruen);
        p.drawPath(feder(QPointF(68, 112), 64, 11, -124));
    }

    // Legs and feet.
    {
        QPen beinStift(bein, 3.4);
        beinStift.setCapStyle(Qt::RoundCap);
        p.setPen(beinStift);
        p.drawLine(QPointF(82, 180), QPointF(80, 212));
        p.drawLine(QPointF(104, 180), QPointF(106, 212));
        beinStift.setWidthF(2.8);
        p.setPen(beinStift);
        for (qreal fx : {80.0, 106.0}) {
            p.drawLine(QPointF(fx, 212), QPointF(fx + 12, 214));
            p.drawLine(QPointF(fx, 212), QPointF(fx + 9, 218));
            p.drawLine(QPointF(fx, 212), QPointF(fx - 8, 215));
        }
    }

    // Body: an upright egg, lit from the upper right.
    QPainterPath koerper;
    koerper.moveTo(94, 78);
    koerper.cubicTo(134, 80, 138, 150, 122, 172);
    koerper.cubicTo(108, 192, 76, 192, 64, 172);
    koerper.cubicTo(50, 148, 58, 80, 94, 78);
    {
        QRadialGradient licht(QPointF(110, 110), 90);
        licht.setColorAt(0.0, gruenHell);
        licht.setColorAt(0.55, gruen);
        licht.setColorAt(1.0, gruenDunkel);
        p.setPen(rand);
        p.setBrush(licht);
        p.drawPath(koerper);
    }
    // Pale belly.
    {
        QPainterPath b;
        b.moveTo(108, 118);
        b.cubicTo(126, 130, 126, 164, 112, 178);
        b.cubicTo(100, 186, 82, 184, 76, 172);
        b.cubicTo(84, 150, 92, 124, 108, 118);
        p.setPen(Qt::NoPen);
        p.setBrush(bauch);
        p.drawPath(b.intersected(koerper));
    }

    // Head.
    const QPointF kopf(102, 60);
    const qreal kr = 35;
    {
        QRadialGradient licht(kopf + QPointF(10, -14), kr * 1.6);
        licht.setColorAt(0.0, gruenHell);
        licht.setColorAt(0.6, gruen);
        licht.setColorAt(1.0, gruenDunkel);
        p.setPen(rand);
        p.setBrush(licht);
        p.drawEllipse(kopf, kr, kr);
    }
    // Ruby throat under the chin.
    {
        QPainterPath kehle;
        kehle.moveTo(80, 82);
        kehle.cubicTo(94, 96, 118, 96, 133, 74);
        kehle.cubicTo(134, 100, 116, 116, 100, 118);
        kehle.cubicTo(88, 110, 82, 98, 80, 82);
        p.setPen(rand);
        p.setBrush(rubin);
        p.drawPath(kehle);
    }

    // Beak: a long needle.
    {
        QPainterPath schnabel;
        schnabel.moveTo(133, 52);
        schnabel.lineTo(178, 59);
        schnabel.lineTo(134, 66);
        schnabel.closeSubpath();
        p.setPen(rand);
        p.setBrush(QColor(0x2a, 0x2a, 0x2a));
        p.drawPath(schnabel);
    }

    // Eye with a highlight, and a blush on the cheek.
    {
        p.setPen(rand);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(114, 50), 11, 13);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x10, 0x10, 0x10));
        p.drawEllipse(QPointF(118, 52), 6.5, 8);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(120.5, 48), 2.4, 2.8);
        p.setBrush(QColor(0xf2, 0x8f, 0xa6));
        p.drawEllipse(QPointF(120, 73), 6, 3.6);
    }
    // Crest: three little feathers on the crown.
    {
        p.setPen(rand);
        p.setBrush(gruenDunkel);
        p.drawPath(feder(QPointF(96, 27), 20, 4.5, -118));
        p.drawPath(feder(QPointF(100, 26), 22, 4.5, -100));
        p.drawPath(feder(QPointF(105, 27), 18, 4.5, -82));
    }

    // Front wing, raised in greeting, with its feather lines.
    {
        const QPointF schulter(104, 128);
        p.setPen(rand);
        p.setBrush(gruen);
        p.drawPath(feder(schulter, 62, 14, -28));
        p.setBrush(gruenHell);
        p.drawPath(feder(schulter, 44, 9, -22));
        QPen linie(gruenDunkel, 1.6);
        linie.setCapStyle(Qt::RoundCap);
        p.setPen(linie);
        QTransform t;
        t.translate(schulter.x(), schulter.y());
        t.rotate(-28);
        for (qreal s : {24.0, 36.0, 48.0})
            p.drawLine(t.map(QPointF(s, -6)), t.map(QPointF(s + 8, 2)));
    }
    return bild;
}

// --- Stored form and source ------------------------------------------------

// Straight alpha, then every alpha forced to 0 or 255: the program's pictures
// have no partial transparency. A pixel that becomes transparent drops its
// colour, which also helps the compression.
QImage ohneHalbtransparenz(const QImage& gemalt)
{
    QImage bild = gemalt.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            zeile[x] = qAlpha(zeile[x]) >= 128 ? (zeile[x] | 0xff000000u) : 0u;
    }
    return bild;
}

QByteArray gespeicherteForm(const QImage& bild)
{
    QByteArray roh;
    roh.reserve(bild.width() * bild.height() * 4);
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb px = bild.pixel(x, y);
            roh.append(char(qAlpha(px)));
            roh.append(char(qRed(px)));
            roh.append(char(qGreen(px)));
            roh.append(char(qBlue(px)));
        }
    }
    return qCompress(roh, 9);
}

QString quelltext(const std::vector<Bild>& bilder)
{
    QString s;
    QTextStream out(&s);
    out << "// Generated by tools/bildgenerator/BildGenerator.cpp; do not edit.\n"
           "// To paint the pictures afresh and rewrite this file:\n"
           "//   cmake --build <build dir> --target kolibrax_bilder_erzeugen\n"
           "// Each blob: 4-byte big-endian raw length, then one zlib stream of the\n"
           "// pixels, four bytes each (alpha, red, green, blue), rows top to bottom.\n"
           "\n#include \"EmbeddedImage.h\"\n";
    for (size_t i = 0; i < bilder.size(); ++i) {
        const QByteArray blob = gespeicherteForm(bilder[i].bild);
        out << "\n// " << bilder[i].name << ": " << bilder[i].bild.width() << " x "
            << bilder[i].bild.height() << ", " << blob.size() << " stored bytes\n";
        out << "static const unsigned char image_" << i << "_data[] = {";
        for (int k = 0; k < blob.size(); ++k) {
            out << (k % 12 == 0 ? "\n    " : " ");
            out << QString::asprintf("0x%02x,", unsigned(uchar(blob[k])));
        }
        out << "\n};\n";
    }
    out << "\nconst EmbeddedImage embed_image_vec[] = {\n";
    for (size_t i = 0; i < bilder.size(); ++i) {
        out << "    { " << bilder[i].bild.width() << ", " << bilder[i].bild.height()
            << ", 32, image_" << i << "_data, sizeof image_" << i << "_data, 0, nullptr, true, \""
            << bilder[i].name << "\" },\n";
    }
    out << "    { 0, 0, 0, nullptr, 0, 0, nullptr, false, nullptr }\n};\n";
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <output.cpp> [preview directory]\n", argv[0]);
        return 2;
    }

    std::vector<Bild> bilder = {
        {"delete-k.png", knopf(35, 34, verbot)},
        {"eject-k.png", knopf(35, 35, auswurf)},
        {"i-k.png", knopf(35, 35, buchstabeI)},
        {"plus-k.png", knopf(35, 35, plus)},
        {"ombraco-k.png", logo()},
        {"kbx.png", maskottchen()},
    };
    for (Bild& b : bilder)
        b.bild = ohneHalbtransparenz(b.bild);

    QFile datei(QString::fromLocal8Bit(argv[1]));
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    const QByteArray text = quelltext(bilder).toUtf8();
    if (datei.write(text) != text.size() || !datei.flush()) {
        std::fprintf(stderr, "writing %s failed\n", argv[1]);
        return 1;
    }
    datei.close();

    if (argc == 3) {
        const QDir vorschau(QString::fromLocal8Bit(argv[2]));
        if (!vorschau.mkpath(".")) {
            std::fprintf(stderr, "cannot create %s\n", argv[2]);
            return 1;
        }
        for (const Bild& b : bilder) {
            if (!b.bild.save(vorschau.filePath(QString::fromLatin1(b.name)), "PNG")) {
                std::fprintf(stderr, "cannot write the preview of %s\n", b.name);
                return 1;
            }
        }
    }
    return 0;
}
