#include "MimeSourceRegistry.h"

#include "MimeSourceFactory_Kolibrax.h"

#include <QGuiApplication>
#include <algorithm>

namespace {

// Function-local, so that the image registration below may use it from any
// translation unit's static constructor, whatever the order of those.
std::vector<MimeSourceFactory_Kolibrax*>& fabriken()
{
    static std::vector<MimeSourceFactory_Kolibrax*> liste;
    return liste;
}

// Registers the images before main() runs and removes them after it has
// returned. It lives here rather than beside the factory because every user
// of the images links this object file, so the linker never drops it from
// the static library.
class StaticImages
{
public:
    StaticImages() { qInitImages_Kolibrax(); }
    ~StaticImages() { qCleanupImages_Kolibrax(); }
    StaticImages(const StaticImages&) = delete;
    StaticImages& operator=(const StaticImages&) = delete;
};

StaticImages staticImages;

} // namespace

void MimeSourceRegistry::addFactory(MimeSourceFactory_Kolibrax* factory)
{
    auto& liste = fabriken();
    if (factory && std::find(liste.begin(), liste.end(), factory) == liste.end())
        liste.push_back(factory);
}

void MimeSourceRegistry::removeFactory(MimeSourceFactory_Kolibrax* factory)
{
    auto& liste = fabriken();
    liste.erase(std::remove(liste.begin(), liste.end(), factory), liste.end());
}

const QImage* MimeSourceRegistry::data(const QString& name)
{
    for (const MimeSourceFactory_Kolibrax* f : fabriken()) {
        if (const QImage* bild = f->data(name))
            return bild;
    }
    return nullptr;
}

QPixmap MimeSourceRegistry::fromMimeSource(const QString& name)
{
    // A pixmap needs the GUI application; without one there is no picture
    // rather than a fatal toolkit warning.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QPixmap();
    const QImage* bild = data(name);
    return bild ? QPixmap::fromImage(*bild) : QPixmap();
}
