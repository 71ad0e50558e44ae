// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/RecipeBackups.h"

#include "platform/DatabaseError.h"
#include "platform/PrivateFiles.h"
#include "platform/SqlDatabase.h"
#include "store/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

#include <sqlite3.h>

#include <algorithm>

namespace {

// The context of these texts for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RecipeBackups)
};

// The newest ten are kept whatever month they fall in.
constexpr int kNewestKept = 10;
// A month counts while it is fewer than 12 months before the current one, so the current month
// plus the eleven before it.
constexpr int kMonthsKept = 12;
// Hyphens stand in for the time's colons, keeping the stamp usable in file names where colons are
// not allowed. T and Z are literal.
const QString kStampFormat = QStringLiteral("yyyy-MM-dd'T'HH-mm-ss.zzz'Z'");

// Captures the base name, the stamp and the drink count. The greedy `(.+)` backtracks, so a base
// name with hyphens still parses.
const QRegularExpression &backupName()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(.+)-(\d{4}-\d\d-\d\dT\d\d-\d\d-\d\d\.\d{3}Z)-(\d+)-drinks\.dat$)"));
    return pattern;
}

// Consecutive months differ by 1 across a year's end. December 2024 gives 2024*12+11 = 24299 and
// January 2025 gives 24300.
int monthIndex(const QDate &date)
{
    return date.year() * 12 + date.month() - 1;
}

} // namespace

// completeBaseName drops only the last suffix.
RecipeBackups::RecipeBackups(SqlDatabase &db)
    : m_db(db)
    , m_folder(folderFor(db.path()))
    , m_baseName(QFileInfo(db.path()).completeBaseName())
{ }

QString RecipeBackups::folderFor(const QString &databaseFile)
{
    return QFileInfo(databaseFile).dir().filePath(QStringLiteral("Backups"));
}

QString RecipeBackups::make()
{
    if (!PrivateFiles::makeFolder(m_folder))
        throw DatabaseError(SQLITE_CANTOPEN, Texts::tr("The backup folder could not be created."), m_folder);
    // The count is 0 when the query yields no row.
    const qint64 drinks = [&] {
        SqlQuery count = m_db.prepare("SELECT count(*) FROM Drinks");
        return count.next() ? count.int64(0) : 0;
    }();
    QDateTime now = QDateTime::currentDateTimeUtc();
    QString file;
    // Two backups within the same millisecond would share a name; the second waits for the next one.
    do {
        file = QDir(m_folder).filePath(
            QStringLiteral("%1-%2-%3-drinks.dat").arg(m_baseName, now.toString(kStampFormat), QString::number(drinks)));
        // The stamp is stepped 1 ms ahead for each name that is already taken.
        now = now.addMSecs(1);
    } while (QFileInfo::exists(file));
    m_db.backupTo(file);
    // Pruning runs after writing, so the new file counts among the newest ten.
    prune();
    return file;
}

bool RecipeBackups::makeDaily(const QDateTime &now)
{
    const QList<Backup> backups = list();
    // list() is newest first, so first() is the latest backup. Dates are compared in local time,
    // so a backup made late yesterday does not stop today's.
    if (!backups.isEmpty() && backups.first().made.toLocalTime().date() == now.toLocalTime().date())
        return false;
    make();
    return true;
}

QList<RecipeBackups::Backup> RecipeBackups::list() const
{
    QList<Backup> backups;
    const QStringList files = QDir(m_folder).entryList({ m_baseName + QStringLiteral("-*-drinks.dat") }, QDir::Files);
    for (const QString &name : files) {
        const QRegularExpressionMatch match = backupName().match(name);
        // The glob also matches another base that begins with this one plus a hyphen (for example
        // "Pourwell-old-…"), so the captured base name must equal this one exactly.
        if (!match.hasMatch() || match.captured(1) != m_baseName)
            continue;
        const QDateTime stamp = QDateTime::fromString(match.captured(2), kStampFormat);
        // fromString yields local time. Rebuilding from the date and time in UTC reads the stamp
        // as the UTC moment it was written in.
        const QDateTime made(stamp.date(), stamp.time(), QTimeZone::utc());
        if (made.isValid())
            backups.append({ QDir(m_folder).filePath(name), made, match.captured(3).toLongLong() });
    }
    std::sort(backups.begin(), backups.end(), [](const Backup &a, const Backup &b) { return a.made > b.made; });
    return backups;
}

QStringList RecipeBackups::changeKeys(const QByteArray &from, const QByteArray &to) const
{
    QStringList left;
    for (const Backup &backup : list()) {
        try {
            // A failure for one backup is collected, and the rest are still tried.
            SqlDatabase::changeKeyOfFile(backup.file, from, to);
        } catch (const DatabaseError &) {
            left.append(backup.file);
        }
    }
    return left;
}

void RecipeBackups::restore(const QString &backupFile, const std::optional<QByteArray> &key)
{
    // The contents being replaced are backed up first, and that backup also prunes.
    // Schema::upgrade then brings an older backup's layout up to date.
    make();
    if (key)
        m_db.restoreFrom(backupFile, *key);
    else
        m_db.restoreFrom(backupFile);
    Schema::upgrade(m_db);
}

QList<QDateTime> RecipeBackups::beyondKeeping(QList<QDateTime> made, const QDateTime &now)
{
    std::sort(made.begin(), made.end(), std::greater<>());
    QList<QDateTime> beyond;
    QSet<int> monthsKept;
    const int thisMonth = monthIndex(now.toUTC().date());
    for (qsizetype i = 0; i < made.size(); ++i) {
        const int month = monthIndex(made[i].toUTC().date());
        // Months are recorded even within the newest ten. For example, with now in June 2025, ten
        // June backups plus May 2025, an older May 2025 and May 2024: the newest May 2025 is kept
        // (1 month back), the older one is not the newest of its month, and May 2024 is 13 months
        // back, so both of those are beyond.
        const bool newestOfItsMonth = !monthsKept.contains(month);
        monthsKept.insert(month);
        if (i < kNewestKept || (newestOfItsMonth && thisMonth - month < kMonthsKept))
            continue;
        beyond.append(made[i]);
    }
    return beyond;
}

void RecipeBackups::prune()
{
    const QList<Backup> backups = list();
    QList<QDateTime> made;
    for (const Backup &backup : backups)
        made.append(backup.made);
    const QList<QDateTime> beyond = beyondKeeping(made, QDateTime::currentDateTimeUtc());
    for (const Backup &backup : backups) {
        // Backups are matched by moment, so every backup made at a moment listed in `beyond` is
        // removed.
        if (beyond.contains(backup.made))
            QFile::remove(backup.file);
    }
}
