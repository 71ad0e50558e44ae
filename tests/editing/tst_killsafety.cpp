// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/EditingFixture.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

// A program killed at any moment of a save leaves each recipe whole or absent: no stray recipe lines, no drink
// missing a line, no line without its ingredient.
class TestKillSafety : public QObject
{
    Q_OBJECT

private slots:
    void killedSavesLeaveWholeRecipes()
    {
        QString file;
        auto store = std::make_unique<StoreFixture>();
        fillEditingBar(*store);
        file = store->file();
        store->db.reset(); // the writer has the file to itself

        QRandomGenerator random(20261213);
        for (int run = 0; run < 12; ++run) {
            QProcess writer;
            writer.start(QStringLiteral(KILLSAFETY_WRITER), { file, QString::fromUtf8(StoreFixture::key()) });
            QVERIFY2(writer.waitForReadyRead(20000), writer.readAllStandardError().constData());
            QTest::qSleep(int(random.bounded(5, 60)));
            writer.kill();
            QVERIFY(writer.waitForFinished(20000));
        }

        auto db = DBLib::OpenDrinkDatabase(file, StoreFixture::key());
        const auto scalar = [&db](const char *sql) {
            SqlQuery query = db->OpenReadRecordset(sql);
            return query.next() ? query.int64(0) : -1;
        };
        SqlQuery integrity = db->database().prepare("PRAGMA integrity_check");
        QVERIFY(integrity.next());
        QCOMPARE(integrity.text(0), QStringLiteral("ok"));
        QVERIFY2(scalar("SELECT COUNT(*) FROM Drinks") > 0, "no save finished: the test proves nothing");
        QCOMPARE(scalar("SELECT COUNT(*) FROM DrinkInfo WHERE DrinkID NOT IN (SELECT ID FROM Drinks)"), 0);
        QCOMPARE(scalar("SELECT COUNT(*) FROM Drinks WHERE (SELECT COUNT(*) FROM DrinkInfo WHERE DrinkID = Drinks.ID) "
                        "<> 3"),
            0);
        QCOMPARE(scalar("SELECT COUNT(*) FROM DrinkInfo WHERE IngID NOT IN (SELECT ID FROM Ingredients)"), 0);
        // Ingredients are created only with the drink that names them.
        QCOMPARE(scalar("SELECT COUNT(*) FROM Ingredients WHERE ID NOT IN (SELECT IngID FROM DrinkInfo)"), 3);
    }
};

QTEST_GUILESS_MAIN(TestKillSafety)
#include "tst_killsafety.moc"
