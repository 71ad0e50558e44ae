// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDevice>
#include <QString>

// Files and folders only the user may read: the recipe file, its backups, the settings and every file written on the
// way to them. Permissions are set outright after creation, so the user's umask neither loosens nor breaks them.
namespace PrivateFiles {

inline constexpr QFileDevice::Permissions kFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
inline constexpr QFileDevice::Permissions kFolder = kFile | QFileDevice::ExeOwner;

// Creates the folder and its missing parents; the folder itself (not the parents) becomes 0700. False when it
// cannot be created or restricted.
bool makeFolder(const QString &path);
// Creates an empty file readable by the user alone. False when it exists already or cannot be made.
bool createFile(const QString &path);
// Restricts an existing file to 0600. False when it is absent or cannot be changed.
bool restrictFile(const QString &path);
// Restricts an open file (for QSaveFile, the temporary file that will take the name) to 0600.
bool restrict(QFileDevice &file);

} // namespace PrivateFiles
