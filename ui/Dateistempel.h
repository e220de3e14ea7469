#pragma once

#include <QString>
#include <sys/types.h>
#include <time.h>

// What the file system says of a data file at one moment, enough to see
// that it was written or replaced since: device, inode, size and the
// modification time to the nanosecond. A file that is not there has a
// stamp of its own. The path it was taken for goes with it.
class Dateistempel
{
public:
    Dateistempel() = default;

    // The stamp of the file at that path now: one stat, following links.
    static Dateistempel lesen(const QString& pfad);

    const QString& pfad() const { return pfad_; }
    bool vorhanden() const { return vorhanden_; }

    // The file of `anderer`: the same path, or the same device and inode.
    bool selbeDatei(const Dateistempel& anderer) const;
    // The file's state alone, whatever path it was taken for.
    bool operator==(const Dateistempel& anderer) const;
    bool operator!=(const Dateistempel& anderer) const { return !(*this == anderer); }

private:
    QString pfad_;
    bool vorhanden_ = false;
    dev_t geraet_ = 0;
    ino_t knoten_ = 0;
    off_t groesse_ = 0;
    timespec zeit_ = {};
};
