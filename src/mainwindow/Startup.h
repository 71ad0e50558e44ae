// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class DailyBackup;
class DataFolder;
class DBLib;
class MainWindow;
namespace WorkFiles {
class RunLock;
}

// What a started program consists of: the open recipe store, the main window showing it, and the day's backup
// while it is being made (it goes first, waiting for the backup to end).
struct RunningProgram {
    // Declared first, so it is let go last: the folder is this run's until everything else has ended.
    std::unique_ptr<WorkFiles::RunLock> runLock;
    std::unique_ptr<DBLib> db;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<DailyBackup> dailyBackup;
    ~RunningProgram();
};

// The start of the program: splash, first-run settings and colors, data folder, database,
// first fill of the drink list, main window. When something is missing or unreadable it shows
// the reason (naming the file) and returns nothing; nothing has been written then.
std::unique_ptr<RunningProgram> startPourwell(const DataFolder &folder);
