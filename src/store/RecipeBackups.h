// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class SqlDatabase;

// The backups of a recipe file: whole copies under its key, in the "Backups" folder beside it, named by the moment
// they were made (UTC) and the number of drinks they hold, e.g. "Pourwell-2026-12-13T10-15-30.123Z-152-drinks.dat".
// The newest ten are kept, and of older ones the newest of each calendar month for a year.
class RecipeBackups
{
public:
    struct Backup {
        QString file;
        QDateTime made; // UTC
        qint64 drinks = 0;
    };

    explicit RecipeBackups(SqlDatabase &db);

    static QString folderFor(const QString &databaseFile);
    QString folder() const { return m_folder; }

    // Writes a backup of the database as its last commit left it, then removes those the rule no longer keeps.
    // Returns the new file. Throws DatabaseError when it cannot be written; the database is only read.
    QString make();
    // Writes one unless a backup was made today (local date): the start-up's daily backup. True when it wrote one.
    bool makeDaily(const QDateTime &now = QDateTime::currentDateTime());
    // The backups there are, newest first.
    QList<Backup> list() const;
    // Backs the database up, then replaces its contents with the backup's (which opens with `key`, or the
    // database's own key when none is given) and brings the layout up to date. Throws DatabaseError, leaving the
    // contents as they were.
    void restore(const QString &backupFile, const std::optional<QByteArray> &key = std::nullopt);

    // Puts every backup that opens with `from` under `to`, each through a checked copy renamed into place. Returns
    // the backups that could not be (another key, an older format, a file that cannot be written), untouched.
    QStringList changeKeys(const QByteArray &from, const QByteArray &to) const;

    // Of backups made at the given moments, those the rule no longer keeps at `now`.
    static QList<QDateTime> beyondKeeping(QList<QDateTime> made, const QDateTime &now);

private:
    void prune();

    SqlDatabase &m_db;
    QString m_folder;
    QString m_baseName;
};
