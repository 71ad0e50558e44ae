// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder that holds the recipe database and the files beside it (pictures, picture list,
// print queue). A build tree or portable copy keeps them next to the executable; an installed
// program keeps them in the user's application data folder, filled from the shipped starter files.
class DataFolder
{
public:
    static constexpr const char *kDatabaseFileName = "Pourwell.dat";
    static constexpr const char *kStarterFolderName = "starter";

    // Chooses the data folder and the starter folder for an executable living in executableDir.
    // userDataDir is where a per-user copy goes when the executable's folder can't hold one. An installed
    // program's starter files are looked for beside the executable's prefix first (so a moved or staged
    // installation finds its own), then in installedStarterDir.
    static DataFolder locate(const QString &executableDir, const QString &userDataDir,
        const QString &installedStarterDir = installedStarterPath());
    // The same, for this process.
    static DataFolder forThisProgram();
    // Where `cmake --install` puts the starter files for the prefix the program was configured with.
    static QString installedStarterPath();

    QString path() const { return m_path; }
    QString starterPath() const { return m_starterPath; }
    QString databaseFile() const;

    // Copies every starter file that the data folder lacks. Existing files are never replaced,
    // and a file is only ever seen complete (copied under a temporary name, then renamed). The copies and the
    // recipe file are made readable by the user alone, and so is the per-user folder.
    // Returns false with a message when the folder can't be made or a file can't be copied.
    bool fillFromStarter(QString *error) const;

private:
    QString m_path;
    QString m_starterPath;
    bool m_ownFolder = false; // the per-user folder, not one beside the executable
};
