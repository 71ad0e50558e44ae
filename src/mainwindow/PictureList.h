// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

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
