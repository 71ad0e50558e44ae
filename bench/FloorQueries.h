#pragma once

#include "store/ViewFlag.h"

#include <QList>
#include <QString>

class SqlDatabase;

// The same questions the store answers, put to the engine directly with a single statement each and
// without decoding: the least any implementation on this engine could spend.
namespace FloorQueries {

// Every drink name, read as text.
qint64 readAllNames(SqlDatabase &db);
// The drinks a view can make, worked out in one set-based query; returns their ids when asked.
qint64 computeView(SqlDatabase &db, ViewFlag flag, QList<qint32> *ids = nullptr);
// The drinks whose cached flag of the view is set.
qint64 readCachedView(SqlDatabase &db, ViewFlag flag);
// The drinks whose stored name (or directions) match a LIKE pattern that escapes with a backslash; returns their ids
// when asked.
qint64 findLike(SqlDatabase &db, bool directions, const QString &pattern, QList<qint32> *ids = nullptr);

} // namespace FloorQueries
