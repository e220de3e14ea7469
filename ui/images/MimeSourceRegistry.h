#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <vector>

class MimeSourceFactory_Kolibrax;

// Process-wide look-up of images by name, standing in for the toolkit's
// default mime-source factory that Qt 6 no longer has. It asks each added
// factory in turn and takes the first answer.
class MimeSourceRegistry
{
public:
    static void addFactory(MimeSourceFactory_Kolibrax* factory);
    static void removeFactory(MimeSourceFactory_Kolibrax* factory);

    // The image of that exact name, or null when no factory has one.
    static const QImage* data(const QString& name);
    // Widgets fetch their pictures here; a null pixmap when the name is unknown.
    static QPixmap fromMimeSource(const QString& name);
};
