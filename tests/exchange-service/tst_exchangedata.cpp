// SPDX-License-Identifier: GPL-3.0-or-later
#include "TemporaryPostgres.h"
#include "exchange-service/ExchangeData.h"
#include "exchange-service/PostgresExchangeStore.h"
#include "exchange/DrinkFileExport.h"
#include "exchange/DrinkFileReader.h"
#include "exchange/DrinkPicture.h"
#include "platform/SqlDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Every drink uses the same directions, glass type 2 and a single Vermouth row, so only the name
// tells drinks apart.
ExchangedDrink drink(const QString &name)
{
    return { name, QStringLiteral("Stir."), 2, { { QStringLiteral("1 oz"), QStringLiteral("Vermouth"), false, {} } } };
}

// Parses a published file back into drinks. The second argument is only a label for the file.
QStringList namesIn(const QByteArray &file)
{
    QStringList names;
    for (const ExchangedDrink &drink : readDrinkFile(file, QStringLiteral("published file")))
        names.append(drink.name);
    return names;
}

// Returns an empty path if the file cannot be opened.
QString writeFile(const QTemporaryDir &folder, const QString &name, const QByteArray &content)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(content);
    return file.fileName();
}

// This is the release date of every publish. The generated file names below are built from its
// digits.
const QDate kReleased(2026, 12, 13);

// Bytes the exchange takes for a picture: what counts is how they begin.
const QByteArray kPng = QByteArray("\x89PNG\r\n\x1A\n") + "a glass of red";
// Only the leading bytes of each picture matter; the text after them is filler.
const QByteArray kJpeg = QByteArray("\xFF\xD8\xFF\xE0") + "a coupe";

} // namespace

// Runs once on the embedded store and once on a PostgreSQL server: both keep the same rules.
class TestExchangeData : public QObject
{
    Q_OBJECT

public:
    // With no server, each store is embedded in a folder; with one, each store is a new database
    // on that server.
    explicit TestExchangeData(TemporaryPostgres *server = nullptr)
        : m_server(server)
    { }

private:
    // A new, empty store: in `folder`, or a new database on the server.
    std::unique_ptr<ExchangeData> open(const QString &folder)
    {
        // The embedded store is opened in the given folder, which may not exist yet: the first
        // test passes a nested path.
        if (!m_server)
            return std::make_unique<ExchangeData>(folder);
        // Every call gets a fresh database, so runs on the server share no data.
        return std::make_unique<ExchangeData>(std::make_unique<PostgresExchangeStore>(m_server->newDatabase()));
    }

    TemporaryPostgres *m_server;

private slots:
    void publishesSubmissionsTogetherInOneFile()
    {
        QTemporaryDir folder;
        const auto store = open(folder.filePath(u"new/exchange"_s));
        ExchangeData &data = *store;
        // Ids come back in the order the submissions were added.
        const qint64 first = data.addSubmission({ drink(u"MANHATTAN"_s) }, u"10.0.0.7"_s);
        const qint64 second = data.addSubmission({ drink(u"ROB ROY"_s), drink(u"AFFINITY"_s) }, u"::1"_s);
        const qint64 third = data.addSubmission({ drink(u"GIBSON"_s) }, u"10.0.0.8"_s);

        QList<ExchangeData::Submission> pending = data.pendingSubmissions();
        QCOMPARE(pending.size(), 3);
        QCOMPARE(pending[1].id, second);
        QCOMPARE(pending[1].address, u"::1"_s);
        QCOMPARE(pending[1].drinkNames, QStringList({ u"ROB ROY"_s, u"AFFINITY"_s }));
        // The received time is an ISO timestamp in UTC, ending in Z.
        QVERIFY(QDateTime::fromString(pending[1].received, Qt::ISODate).isValid());
        QVERIFY(pending[1].received.endsWith(u'Z'));

        // The submissions are given as second and then first, and the file holds their drinks in
        // that order: three drinks from two submissions. The name is "drinks-", the date's digits,
        // then "-1".
        const ExchangeData::PublishedFile file = data.publish({ second, first }, kReleased);
        QCOMPARE(file.name, u"drinks-20261213-1"_s);
        QCOMPARE(file.date, kReleased);
        QCOMPARE(file.count, 3);
        QCOMPARE(namesIn(*data.fileContent(file.name)), QStringList({ u"ROB ROY"_s, u"AFFINITY"_s, u"MANHATTAN"_s }));
        // The published submissions leave the pending list; only third remains.
        pending = data.pendingSubmissions();
        QCOMPARE(pending.size(), 1);
        QCOMPARE(pending[0].id, third);

        // A second file of the same day gets the next free name; the list goes by date, then name.
        QCOMPARE(data.publish({ third }, kReleased).name, u"drinks-20261213-2"_s);
        // With nullopt, filesAfter returns every file.
        const QList<ExchangeData::PublishedFile> files = data.filesAfter(std::nullopt);
        QCOMPARE(files.size(), 2);
        QCOMPARE(files[1].name, u"drinks-20261213-2"_s);
        QCOMPARE(files[1].count, 1);
        // filesAfter keeps only files released strictly after the given date. The release day
        // itself gives none, and the day before gives both.
        QVERIFY(data.filesAfter(kReleased).isEmpty());
        QCOMPARE(data.filesAfter(kReleased.addDays(-1)).size(), 2);
    }

    void refusesAnUnknownOrPublishedIdAndChangesNothing_data()
    {
        QTest::addColumn<bool>("publishFirst");
        QTest::addColumn<qint64>("badId");
        QTest::addColumn<QString>("message");
        // The unknown-id message quotes the id it was given.
        QTest::newRow("unknown") << false << qint64(99) << u"There is no submission 99."_s;
        QTest::newRow("published already") << true << qint64(1) << u"Submission 1 is published already"_s;
    }

    void refusesAnUnknownOrPublishedIdAndChangesNothing()
    {
        QFETCH(bool, publishFirst);
        QFETCH(qint64, badId);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const auto store = open(folder.path());
        ExchangeData &data = *store;
        // A new store numbers its submissions from 1.
        QCOMPARE(data.addSubmission({ drink(u"MARTINEZ"_s) }, u"10.0.0.7"_s), 1);
        QCOMPARE(data.addSubmission({ drink(u"BIJOU"_s) }, u"10.0.0.7"_s), 2);
        if (publishFirst)
            data.publish({ 1 }, kReleased);
        const int filesBefore = int(data.filesAfter(std::nullopt).size());
        const int pendingBefore = int(data.pendingSubmissions().size());

        try {
            data.publish({ 2, badId }, kReleased);
            QFAIL("publish accepted a bad id");
        } catch (const ExchangeDataError &error) {
            QVERIFY2(error.message().startsWith(message), qPrintable(error.message()));
        }
        QCOMPARE(data.filesAfter(std::nullopt).size(), filesBefore);
        QCOMPARE(data.pendingSubmissions().size(), pendingBefore);
        QCOMPARE(data.publish({ 2 }, kReleased).count, 1);
    }

    void addsAFileUnderItsOwnNameWhenItCan()
    {
        QTemporaryDir source;
        QTemporaryDir folder;
        const auto store = open(folder.path());
        ExchangeData &data = *store;
        // A windows-1252 file is stored as the canonical UTF-8 document.
        const QString summer = writeFile(source, u"summer-2026.xml"_s,
            "<?xml version=\"1.0\" encoding=\"windows-1252\"?><drinks><drink><name>Caf\xE9 \x93Royal\x94</name>"
            "<directions>Float.</directions><glassType>4</glassType><ingredients/></drink></drinks>");
        const ExchangeData::PublishedFile added = data.addFile(summer, kReleased);
        QCOMPARE(added.name, u"summer-2026"_s);
        QCOMPARE(added.count, 1);
        const QByteArray stored = *data.fileContent(added.name);
        QVERIFY(stored.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
        QCOMPARE(namesIn(stored), QStringList({ u"Café “Royal”"_s }));

        // Taken (in any letter case) or not a plain name: a generated one.
        QCOMPARE(data.addFile(summer, kReleased).name, u"drinks-20261213-1"_s);
        // A name that differs only in letter case counts as taken.
        const QString upper = writeFile(source, u"SUMMER-2026.xml"_s, drinkFileOf({ drink(u"A"_s) }));
        QCOMPARE(data.addFile(upper, kReleased).name, u"drinks-20261213-2"_s);
        // A name with a space is not a plain name, so it gets the next generated number.
        const QString spaced = writeFile(source, u"my drinks.xml"_s, drinkFileOf({ drink(u"B"_s) }));
        QCOMPARE(data.addFile(spaced, kReleased).name, u"drinks-20261213-3"_s);
    }

    void refusesABadFileAndStoresNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Each row is refused for a different reason: the content is not XML, a drink has no
        // glass, or there are no drinks at all.
        QTest::newRow("not XML") << QByteArray("drinks");
        QTest::newRow("missing glass") << QByteArray("<drinks><drink><name>X</name></drink></drinks>");
        QTest::newRow("no drink") << QByteArray("<drinks/>");
    }

    void refusesABadFileAndStoresNothing()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir source;
        QTemporaryDir folder;
        const auto store = open(folder.path());
        ExchangeData &data = *store;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, data.addFile(writeFile(source, u"bad.xml"_s, content), kReleased));
        QVERIFY(data.filesAfter(std::nullopt).isEmpty());
        // A refused file leaves nothing under its base name.
        QVERIFY(!data.fileContent(u"bad"_s));
    }

    void keyedDatabaseOpensOnlyWithItsKey()
    {
        // Only the embedded store takes a key.
        if (m_server)
            QSKIP("a server's store has no key of the exchange's");
        QTemporaryDir folder;
        {
            ExchangeData data(folder.path(), QByteArrayLiteral("s3cret"));
            data.addSubmission({ drink(u"SAZERAC"_s) }, u"10.0.0.7"_s);
        }
        QFile file(folder.filePath(u"exchange.db"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        // The file neither begins with the plain SQLite header nor holds a drink name in readable
        // form.
        QVERIFY(!content.startsWith("SQLite format 3"));
        QVERIFY(!content.contains("SAZERAC"));
        // Opening with another key throws.
        QVERIFY_THROWS_EXCEPTION(ExchangeDataError, ExchangeData(folder.path(), QByteArrayLiteral("other")));
        // Reopening with the same key reads the submission back.
        QCOMPARE(ExchangeData(folder.path(), QByteArrayLiteral("s3cret")).pendingSubmissions().size(), 1);
    }

    // Pictures are published beside the file that names them, each once however many drinks show it.
    void publishesPicturesBesideTheirFile()
    {
        QTemporaryDir folder;
        const auto store = open(folder.path());
        ExchangeData &data = *store;
        ExchangedDrink negroni = drink(u"NEGRONI"_s);
        negroni.picture = kPng;
        ExchangedDrink boulevardier = drink(u"BOULEVARDIER"_s);
        boulevardier.picture = kPng;
        ExchangedDrink martini = drink(u"MARTINI"_s);
        martini.picture = kJpeg;
        // NEGRONI and BOULEVARDIER share the same bytes, MARTINI has other bytes, and GIMLET has
        // none.
        const qint64 id = data.addSubmission({ negroni, boulevardier, martini, drink(u"GIMLET"_s) }, u"10.0.0.7"_s);
        const ExchangeData::PublishedFile file = data.publish({ id }, kReleased);

        // The published file carries only picture names; the bytes are stored beside it.
        const QList<ExchangedDrink> published = readDrinkFile(*data.fileContent(file.name), file.name);
        // The name comes from DrinkPicture::nameOf on the bytes, so drinks with the same bytes
        // share one stored picture.
        QCOMPARE(published[0].pictureName, DrinkPicture::nameOf(kPng));
        QCOMPARE(published[1].pictureName, DrinkPicture::nameOf(kPng));
        QVERIFY(published[2].pictureName.endsWith(u".jpg"_s));
        // A drink with no picture gets an empty name.
        QVERIFY(published[3].pictureName.isEmpty());
        for (const ExchangedDrink &drink : published)
            QVERIFY(drink.picture.isEmpty());
        // There are two pictures for four drinks: the shared one once, plus the other.
        QCOMPARE(data.pictureNames().size(), 2);
        QCOMPARE(data.picture(published[0].pictureName), kPng);
        QCOMPARE(data.picture(published[2].pictureName), kJpeg);
        // A name that reaches outside the picture store returns nothing.
        QVERIFY(!data.picture(u"../exchange.db"_s));
    }

    // A store made before pictures travelled gains them and the senders' ids, keeping what it holds.
    void aStoreFromBeforePicturesGainsThem()
    {
        QTemporaryDir folder;
        std::unique_ptr<ExchangeData> data;
        // The server branch builds the version 1 schema by hand. It has no picture or sender-id
        // columns, and it holds one submission.
        if (m_server) {
            const QByteArray address = m_server->newDatabase();
            PGconn *connection = PQconnectdb(address.constData());
            for (const char *statement :
                { "CREATE TABLE SchemaVersion (Version INTEGER NOT NULL)", "INSERT INTO SchemaVersion VALUES (1)",
                    "CREATE TABLE PublishedFiles (Name TEXT PRIMARY KEY, ReleaseDate TEXT NOT NULL, "
                    "DrinkCount INTEGER NOT NULL, Content TEXT NOT NULL)",
                    "CREATE UNIQUE INDEX PublishedFilesByFoldedName ON PublishedFiles (lower(Name))",
                    "CREATE TABLE Submissions (ID BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, Received TEXT "
                    "NOT NULL, Address TEXT NOT NULL, Document TEXT NOT NULL, PublishedAs TEXT)",
                    "INSERT INTO Submissions (Received, Address, Document) VALUES ('2026-01-01T00:00:00Z', "
                    "'10.0.0.1', '<drinks><drink><name>OLD</name><directions/><glassType>1</glassType>"
                    "<ingredients/></drink></drinks>')" })
                PQclear(PQexec(connection, statement));
            PQfinish(connection);
            data = std::make_unique<ExchangeData>(std::make_unique<PostgresExchangeStore>(address));
        } else {
            {
                const auto db = SqlDatabase::open(
                    folder.filePath(u"exchange.db"_s), "pourwell-exchange", SqlDatabase::OpenMode::CreateIfMissing);
                // The embedded branch writes the same older layout to exchange.db and marks it
                // user_version 1.
                db->executeScript(
                    "CREATE TABLE PublishedFiles (Name TEXT PRIMARY KEY COLLATE NOCASE, ReleaseDate TEXT NOT NULL, "
                    "DrinkCount INTEGER NOT NULL, Content TEXT NOT NULL);\n"
                    "CREATE TABLE Submissions (ID INTEGER PRIMARY KEY AUTOINCREMENT, Received TEXT NOT NULL, "
                    "Address TEXT NOT NULL, Document TEXT NOT NULL, PublishedAs TEXT);\n"
                    "INSERT INTO Submissions (Received, Address, Document) VALUES ('2026-01-01T00:00:00Z', "
                    "'10.0.0.1', '<drinks><drink><name>OLD</name><directions/><glassType>1</glassType>"
                    "<ingredients/></drink></drinks>');\n"
                    "PRAGMA user_version = 1;");
            }
            data = std::make_unique<ExchangeData>(folder.path());
        }
        // The old submission survives the upgrade as submission 1.
        QCOMPARE(data->pendingSubmissions().value(0).drinkNames, QStringList { u"OLD"_s });
        // ... and the senders' ids: a retry is kept once.
        const QString id = u"7d2c1e4a-3b5f-4a6e-8c9d-0e1f2a3b4c5d"_s;
        // The first submission under a sender id is kept. Sending the same id again reports
        // KeptBefore and adds nothing, so two submissions are pending, not three.
        QCOMPARE(data->addSubmission({ drink(u"RETRIED"_s) }, u"10.0.0.3"_s, id).outcome,
            ExchangeData::KeptSubmission::Kept);
        QCOMPARE(data->addSubmission({ drink(u"RETRIED"_s) }, u"10.0.0.3"_s, id).outcome,
            ExchangeData::KeptSubmission::KeptBefore);
        QCOMPARE(data->pendingSubmissions().size(), 2);
        ExchangedDrink pictured = drink(u"NEW"_s);
        pictured.picture = kPng;
        // Publishing the old submission together with a new one that has a picture shows that the
        // upgraded store can hold pictures.
        data->publish({ 1, data->addSubmission({ pictured }, u"10.0.0.2"_s) }, kReleased);
        QCOMPARE(data->picture(DrinkPicture::nameOf(kPng)), kPng);
    }

    // A server's schema made by a later version is left alone rather than misread.
    void refusesASchemaFromALaterVersion()
    {
        if (!m_server)
            QSKIP("the embedded file's layout is checked when it opens");
        // Opening the store once creates its schema. The stored version is then raised past the
        // one this code knows.
        const QByteArray address = m_server->newDatabase();
        PostgresExchangeStore { address };
        PGconn *connection = PQconnectdb(address.constData());
        PQclear(PQexec(connection, "UPDATE SchemaVersion SET Version = 99"));
        PQfinish(connection);
        // Reopening must throw an ExchangeDataError that mentions a newer version, instead of
        // reading a schema it cannot know.
        try {
            PostgresExchangeStore { address };
            QFAIL("a later schema was opened");
        } catch (const ExchangeDataError &error) {
            QVERIFY2(error.message().contains(u"newer version"_s), qPrintable(error.message()));
        }
    }
};

// Runs every test first on embedded stores and then on the server, and adds up the failures of
// both runs.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestExchangeData embedded;
    int failures = QTest::qExec(&embedded, argc, argv);
    // The server is started only after the embedded run. Its destructor stops it when main
    // returns.
    TemporaryPostgres server;
    // If no server can be started, only the embedded failures are returned, and a warning gives
    // the reason.
    if (!server.isRunning()) {
        qWarning("Not run on PostgreSQL: %s", qPrintable(server.problem()));
        return failures;
    }
    TestExchangeData onServer(&server);
    failures += QTest::qExec(&onServer, argc, argv);
    return failures;
}
#include "tst_exchangedata.moc"
