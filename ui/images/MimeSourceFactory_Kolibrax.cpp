#include "MimeSourceFactory_Kolibrax.h"

#include "EmbeddedImage.h"
#include "MimeSourceRegistry.h"

#include <QByteArray>
#include <QRgb>

namespace {

MimeSourceFactory_Kolibrax* factory = nullptr;
int scans = 0;
int dekodierungen = 0;

} // namespace

MimeSourceFactory_Kolibrax::~MimeSourceFactory_Kolibrax() = default;

const QImage* MimeSourceFactory_Kolibrax::data(const QString& name) const
{
    auto it = bilder.find(name);
    if (it != bilder.end())
        return &it->second;
    if (name.isNull())
        return nullptr;

    const QImage bild = uic_findImage(name);
    if (bild.isNull())
        return nullptr;
    // The store is only a cache of what the table holds; filling it through
    // the virtual setImage leaves the factory's answers as they were.
    const_cast<MimeSourceFactory_Kolibrax*>(this)->setImage(name, bild);

    it = bilder.find(name);
    return it != bilder.end() ? &it->second : nullptr;
}

void MimeSourceFactory_Kolibrax::setImage(const QString& name, const QImage& image)
{
    bilder[name] = image;
}

QImage bildDekodieren(const unsigned char* data, unsigned long len, int w, int h, bool alpha)
{
    if (!data || len < 4 || w <= 0 || h <= 0)
        return QImage();
    const qint64 rohLaenge = qint64(w) * h * 4;

    // Check the announced length first: a damaged prefix must not make
    // qUncompress allocate gigabytes or inflate what we would throw away.
    const quint32 angekuendigt = (quint32(data[0]) << 24) | (quint32(data[1]) << 16) |
                                 (quint32(data[2]) << 8) | quint32(data[3]);
    if (qint64(angekuendigt) != rohLaenge)
        return QImage();

    ++dekodierungen;
    const QByteArray roh = qUncompress(data, qsizetype(len));
    if (roh.size() != rohLaenge)
        return QImage();

    QImage bild(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (bild.isNull())
        return QImage();
    const auto* p = reinterpret_cast<const unsigned char*>(roh.constData());
    for (int y = 0; y < h; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < w; ++x, p += 4)
            zeile[x] = qRgba(p[1], p[2], p[3], alpha ? p[0] : 255);
    }
    return bild;
}

QImage uic_findImage(const QString& name)
{
    ++scans;
    for (const EmbeddedImage* e = embed_image_vec; e->data; ++e) {
        if (QString::fromUtf8(e->name) != name)
            continue;
        // Only the form the generator writes is understood: 32-bit pixels
        // without a colour table.
        if (e->depth != 32 || e->numColors != 0 || e->colorTable)
            return QImage();
        return bildDekodieren(e->data, e->compressed, e->width, e->height, e->alpha);
    }
    return QImage();
}

int uic_findImageScans()
{
    return scans;
}

int bildDekodierungen()
{
    return dekodierungen;
}

void qInitImages_Kolibrax()
{
    if (factory)
        return;
    factory = new MimeSourceFactory_Kolibrax;
    MimeSourceRegistry::addFactory(factory);
}

void qCleanupImages_Kolibrax()
{
    if (!factory)
        return;
    MimeSourceRegistry::removeFactory(factory);
    delete factory;
    factory = nullptr;
}
