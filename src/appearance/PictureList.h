// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// The picture list "custom.dat": one picture file per line. An entry that begins with "\Images\" is relative to
// the data folder; any other entry is a path used as it is.

// Every non-empty field of the file, as stored. Each line holds comma-separated fields; double quotes keep a comma
// inside a field and are removed, and blanks around an unquoted field are dropped. A missing file gives no fields.
// The file may come from a system with another code page: it is read as UTF-8 when it is valid UTF-8, else as
// Latin-1.
QStringList readPictureFields(const QString &file);

// The slideshow's list: relative entries become the data folder path followed by the entry.
QStringList LoadPictureList(const QString &dataFolder, const QString &file);

// The file an entry names on this system. "\" separates folders; entries rooted at "\" (and other relative ones)
// live under the data folder. When that exact path does not exist, each folder and file name is matched ignoring
// case, since the list was written for a file system that ignores it. Returns the path as written when no file
// matches.
QString resolvePicturePath(const QString &dataFolder, const QString &entry);

// Replaces the file with the entries, in order, one per line ended by CR LF. Either the whole list is written
// or the old file stays; on failure returns false and describes why in error.
bool writePictureList(const QString &file, const QStringList &entries, QString *error);

// The picture list of the data folder ("custom.dat").
QString pictureListFile(const QString &dataFolder);

// The files of the slideshow's own pictures that exist on this system, in the list's order.
QStringList slideshowPictureFiles(const QString &dataFolder);

// The slideshow's own pictures of a bar being brought in, written in two steps so that nothing changes unless
// every picture could be written: stage() writes them beside their place ("Images/.incoming-…" in the data folder,
// under their final names), commit() moves them into "Images/Bar" (replacing files of the same name) and makes the
// picture list name them, the list as it was kept as "custom.dat.bak". What is staged and not committed goes when
// this object does.
class StagedSlideshow
{
public:
    explicit StagedSlideshow(QString dataFolder);
    ~StagedSlideshow();
    StagedSlideshow(const StagedSlideshow &) = delete;
    StagedSlideshow &operator=(const StagedSlideshow &) = delete;

    // False, with why in error, when a picture cannot be written; nothing in place has changed then.
    bool stage(const QList<std::pair<QString, QByteArray>> &pictures, QString *error);
    bool commit(QString *error);

private:
    QString m_dataFolder;
    QString m_staging;
    QStringList m_names;
};

// Makes the slideshow's own pictures exactly these (name and contents), staged and committed at once.
bool replaceSlideshowPictures(
    const QString &dataFolder, const QList<std::pair<QString, QByteArray>> &pictures, QString *error);
