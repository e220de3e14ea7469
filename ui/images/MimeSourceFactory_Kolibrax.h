#pragma once

#include <QImage>
#include <QString>
#include <map>

// Answers the program's embedded images by name. Each image is decoded on
// its first request and kept until the factory is deleted.
class MimeSourceFactory_Kolibrax
{
public:
    MimeSourceFactory_Kolibrax() = default;
    virtual ~MimeSourceFactory_Kolibrax();

    virtual const QImage* data(const QString& name) const;
    virtual void setImage(const QString& name, const QImage& image);

private:
    std::map<QString, QImage> bilder;
};

// Decodes the embedded image of that exact name; a null image when there is none.
QImage uic_findImage(const QString& name);

// Turns one stored blob into an image of w x h pixels that owns its pixels;
// a null image when the blob does not hold exactly w x h pixels.
QImage bildDekodieren(const unsigned char* data, unsigned long len, int w, int h,
                      bool alpha = true);

// How often uic_findImage has scanned the table and how often a blob has
// been inflated in this process, so tests can see the cache at work.
int uic_findImageScans();
int bildDekodierungen();

// Registers the one factory with the registry (once) and removes it again.
void qInitImages_Kolibrax();
void qCleanupImages_Kolibrax();
