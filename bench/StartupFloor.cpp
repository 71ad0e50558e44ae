// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt program does to show the drink list: open the file with the key, count the drinks (no further than
// tells whether there are more than the program reads at once), read every drink's id and name in order (on a file
// larger than that, the first screen of them, as the program shows first), decode the names, and show them in a list in
// a window. The benchmark times the real program's start against this one's, each up to the first paint of the filled
// list.
//
// Usage: pourwell-bench-startup-floor DATABASE (the key in the environment variable POURWELL_BENCH_KEY)
#include "mainwindow/FirstScreen.h"

#include <QApplication>
#include <QListView>
#include <QStringListModel>
#include <QTimer>

#include <sqlite3.h>

#include <cstdio>

namespace {

// Stored names are shifted by five within the codes 1 to 255.
QString decoded(const char *utf8, int bytes)
{
    QString name = QString::fromUtf8(utf8, bytes);
    for (QChar &ch : name) {
        const int code = ch.unicode();
        if (code >= 1 && code <= 255)
            ch = QChar(code - 5 < 1 ? code - 5 + 255 : code - 5);
    }
    return name;
}

QStringList readNames(const char *path, const QByteArray &key)
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *stmt = nullptr;
    QStringList names;
    qint64 drinks = 0;
    if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
        && sqlite3_key(db, key.constData(), int(key.size())) == SQLITE_OK
        && sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM (SELECT 1 FROM Drinks LIMIT ?)", -1, &stmt, nullptr)
            == SQLITE_OK
        && sqlite3_bind_int64(stmt, 1, FirstScreen::kReadAtOnceUpTo + 1) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        drinks = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    stmt = nullptr;
    const qint64 limit = drinks > FirstScreen::kReadAtOnceUpTo ? FirstScreen::kRows : -1;
    if (db
        && sqlite3_prepare_v2(db, "SELECT ID, Name FROM Drinks ORDER BY Name LIMIT ?", -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_bind_int64(stmt, 1, limit) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            sqlite3_column_int64(stmt, 0);
            const auto *name = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1));
            names.append(decoded(name, sqlite3_column_bytes(stmt, 1)));
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return names;
}

// Says on standard output when the list's first paint is done, and quits.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(int listed)
        : m_listed(listed)
    { }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [this] {
                std::printf("first paint: %d drinks listed\n", m_listed);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    int m_listed;
    bool m_seen = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pourwell-bench-startup-floor DATABASE\n");
        return 2;
    }
    QStringListModel model(readNames(argv[1], qgetenv("POURWELL_BENCH_KEY")));
    QListView list;
    list.setUniformItemSizes(true);
    list.setModel(&model);
    FirstPaint firstPaint(model.rowCount());
    list.viewport()->installEventFilter(&firstPaint);
    list.resize(1000, 700);
    list.show();
    return app.exec();
}
