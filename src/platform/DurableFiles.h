// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Steps for replacing a whole file so that a crash or a kill at any moment leaves the old file or the new one under
// its name, never neither and never a part: the new file is written under another name, forced to the disk, then
// renamed over the old one, and the rename itself forced to the disk. Files made here are the user's alone.
namespace DurableFiles {

// Forces a file's or a folder's contents to the disk.
bool sync(const QString &path);
// Gives `from` the name `to` in one step (replacing a file there) and makes the change durable.
bool replace(const QString &from, const QString &to);
// Copies a file's bytes into a new file `to`, the user's alone, not yet forced to the disk. False (leaving no `to`)
// when `to` exists already or a read or write fails.
bool copyBytes(const QString &from, const QString &to);
// Copies a file whole to `to` (replacing a file there) by way of a temporary name.
bool copy(const QString &from, const QString &to);

} // namespace DurableFiles
