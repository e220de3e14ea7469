/*
 * Reads a path's stat into a stamp and compares stamps in two ways. selbeDatei asks whether two
 * stamps name one file, by device and inode when both files exist. operator== asks whether the
 * file's state is unchanged.
 */
#include "Dateistempel.h"

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

#include "Dateiname.h"

namespace {

// "x/../a.kbx" and "a.kbx" name one file; no call on the file system.
QString bereinigt(const QString& pfad)
{
    return QDir::cleanPath(QFileInfo(pfad).absoluteFilePath());
}

} // namespace

Dateistempel Dateistempel::lesen(const QString& pfad)
{
    Dateistempel stempel;
    stempel.pfad_ = pfad;
    struct stat info = {};
    // An empty path or a failed stat leaves every field zero, so two missing files compare equal.
    if (pfad.isEmpty() || ::stat(dateiname(pfad).constData(), &info) != 0)
        return stempel;
    stempel.vorhanden_ = true;
    stempel.geraet_ = info.st_dev;
    stempel.knoten_ = info.st_ino;
    stempel.groesse_ = info.st_size;
    stempel.zeit_ = info.st_mtim;
    return stempel;
}

bool Dateistempel::selbeDatei(const Dateistempel& anderer) const
{
    if (vorhanden_ && anderer.vorhanden_ && geraet_ == anderer.geraet_ &&
        knoten_ == anderer.knoten_)
        return true;
    // A missing file, or one replaced under its path, still matches by cleaned absolute path; an
    // empty own path never matches.
    return !pfad_.isEmpty() && bereinigt(pfad_) == bereinigt(anderer.pfad_);
}

bool Dateistempel::operator==(const Dateistempel& anderer) const
{
    if (vorhanden_ != anderer.vorhanden_)
        return false;
    return !vorhanden_ || (geraet_ == anderer.geraet_ && knoten_ == anderer.knoten_ &&
                           groesse_ == anderer.groesse_ && zeit_.tv_sec == anderer.zeit_.tv_sec &&
                           zeit_.tv_nsec == anderer.zeit_.tv_nsec);
}
