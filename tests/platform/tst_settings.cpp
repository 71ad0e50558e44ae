// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FileMode.h"
#include "platform/DatabaseKey.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The typed settings read the text values older settings files hold, and fall back to their defaults.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    // umask 0 makes the later permission checks depend on the modes the settings code sets itself.
    // Test paths and a temporary settings folder keep the user's real settings out of the run.
    void initTestCase()
    {
        ::umask(0);
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    }

    // Each test starts from no stored values, so the defaults apply unless a row stores one.
    void init() { Settings::clearAll(); }

    // A switch reads true only for "1" once blanks are trimmed; other text or a missing value is
    // false. A colour keeps its low 24 bits: 4294967295 is 0xFFFFFFFF, which becomes 0xFFFFFF,
    // 16777215. Text that is not a number reads as 0.
    void storedTextReadsAsItsType_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("read");
        QTest::newRow("switch on") << u"saveDrinkListInExit"_s << QVariant(u"1"_s) << u"true"_s;
        QTest::newRow("switch with blanks") << u"saveDrinkListInExit"_s << QVariant(u" 1 "_s) << u"true"_s;
        QTest::newRow("switch other text") << u"saveDrinkListInExit"_s << QVariant(u"yes"_s) << u"false"_s;
        QTest::newRow("switch missing") << u"saveDrinkListInExit"_s << QVariant() << u"false"_s;
        QTest::newRow("view number") << u"saveDrinkListSelection"_s << QVariant(u"4"_s) << u"4"_s;
        QTest::newRow("view missing") << u"saveDrinkListSelection"_s << QVariant() << u"0"_s;
        QTest::newRow("color") << u"Title"_s << QVariant(u"8388608"_s) << u"8388608"_s;
        QTest::newRow("color too large keeps 24 bits") << u"Title"_s << QVariant(u"4294967295"_s) << u"16777215"_s;
        QTest::newRow("color no number is black") << u"Title"_s << QVariant(u"navy"_s) << u"0"_s;
        QTest::newRow("key default") << u"databaseKey"_s << QVariant() << QString::fromUtf8(defaultDatabaseKey());
        QTest::newRow("key set") << u"databaseKey"_s << QVariant(u"s3cret"_s) << u"s3cret"_s;
    }

    void storedTextReadsAsItsType()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, read);
        // An invalid QVariant means nothing is stored, so the typed default is read.
        if (stored.isValid())
            Settings::writeStored(key, stored);
        QString value;
        // Each key goes to its typed getter and the result is turned into text for one comparison;
        // the database key is read through databaseKey().
        if (key == Settings::SaveDrinkListOnExit.key())
            value = Settings::SaveDrinkListOnExit.get() ? u"true"_s : u"false"_s;
        else if (key == Settings::DrinkListSelection.key())
            value = QString::number(Settings::DrinkListSelection.get());
        else if (key == Settings::Title.key())
            value = QString::number(Settings::Title.get());
        else
            value = QString::fromUtf8(databaseKey());
        QCOMPARE(value, read);
    }

    // The settings file may hold a key: whatever the umask, only the user can read it or list its folder.
    void settingsAreTheUsersAlone()
    {
        // Setting a value makes the file exist before its mode and its folder's mode are checked.
        Settings::DrinkListSelection.set(2);
        QCOMPARE(fileMode(Settings::fileName()), 0600);
        QCOMPARE(fileMode(QFileInfo(Settings::fileName()).path()), 0700);
    }

    // Values are written as the decimal text older settings files hold.
    void valuesAreWrittenAsText()
    {
        Settings::SaveDrinkListOnExit.set(true);
        Settings::DrinkListSelection.set(5);
        Settings::Background.set(0x2f6b55);
        QCOMPARE(Settings::readStored(u"saveDrinkListInExit"_s).toString(), u"1"_s);
        QCOMPARE(Settings::readStored(u"saveDrinkListSelection"_s).toString(), u"5"_s);
        // 0x2f6b55 is stored as its decimal text, 3107669.
        QCOMPARE(Settings::readStored(u"Background"_s).toString(), QString::number(0x2f6b55));
    }

    // The first start writes the defaults once; a later start keeps what the user chose.
    void firstRunDefaultsAreWrittenOnce()
    {
        // The first call returns true and writes every default. The first argument goes to
        // Background and Button and the second to Text, while TextListBox and Title get fixed
        // values (16777215 and 0x800000).
        QVERIFY(Settings::writeFirstRunDefaults(0xF0F0F0, 0x000000));
        QCOMPARE(Settings::SaveDrinkListOnExit.get(), false);
        QCOMPARE(Settings::DrinkListSelection.get(), 1);
        QCOMPARE(Settings::Background.get(), 0xF0F0F0u);
        QCOMPARE(Settings::Button.get(), 0xF0F0F0u);
        QCOMPARE(Settings::Text.get(), 0u);
        QCOMPARE(Settings::TextListBox.get(), 16777215u);
        QCOMPARE(Settings::Title.get(), 8388608u);

        Settings::DrinkListSelection.set(3);
        // Once defaults exist, the call returns false and changes nothing, including the user's
        // choice of 3.
        QVERIFY(!Settings::writeFirstRunDefaults(0x123456, 0x654321));
        QCOMPARE(Settings::DrinkListSelection.get(), 3);
        QCOMPARE(Settings::Background.get(), 0xF0F0F0u);
    }

private:
    // Kept as a member so the folder lasts for every test and is removed with the test object.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
