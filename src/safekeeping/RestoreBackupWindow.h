// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class DBLib;
class QListWidget;
class QPushButton;

// File > Restore from Backup: the backups there are, newest first, by date with their drink counts; the chosen one
// replaces the recipes after a confirmation (the recipes it replaces are backed up first).
class RestoreBackupWindow : public QDialog
{
    Q_OBJECT

public:
    explicit RestoreBackupWindow(DBLib &db, QWidget *parent = nullptr);

    void load();
    bool restored() const { return m_restored; }

private:
    void restoreChosen();

    DBLib &m_db;
    QListWidget *m_list;
    QPushButton *m_restore;
    bool m_restored = false;
};
