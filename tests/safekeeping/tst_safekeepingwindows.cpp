// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/GuiTestSupport.h"
#include "common/StoreFixture.h"
#include "platform/DatabaseError.h"
#include "safekeeping/ProtectRecipesWindow.h"
#include "safekeeping/RestoreBackupWindow.h"
#include "store/ProtectedRecipes.h"
#include "store/RecipeBackups.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kInstallationKey = StoreFixture::key();

// Fills the window's fields (a null text leaves a field as it is) and presses OK.
void submit(ProtectRecipesWindow &window, const QString &current, const QString &next, const QString &repeat)
{
    const std::pair<const char *, QString> fields[]
        = { { "txtCurrentPassphrase", current }, { "txtNewPassphrase", next }, { "txtRepeatPassphrase", repeat } };
    for (const auto &[name, text] : fields)
        window.findChild<QLineEdit *>(QLatin1StringView(name))->setText(text);
    window.findChild<QPushButton *>(u"cmdOK"_s)->click();
}

bool opensWith(const QString &file, const QByteArray &key)
{
    try {
        DBLib::OpenDrinkDatabase(file, key);
        return true;
    } catch (const DatabaseError &) {
        return false;
    }
}

} // namespace

class TestSafekeepingWindows : public QObject
{
    Q_OBJECT

private slots:
    void init() { GuiTestEnvironment::reset(); }

    // A passphrase is set, changed and removed; each mistake is refused with a message and changes nothing.
    void passphraseIsSetChangedAndRemoved()
    {
        StoreFixture store;
        const auto attempt = [&](const QString &current, const QString &next, const QString &repeat,
                                 QMessageBox::StandardButton answer = QMessageBox::NoButton) {
            MessageBox::clearAsked();
            if (answer != QMessageBox::NoButton)
                MessageBox::setNextAnswer(answer);
            ProtectRecipesWindow window(*store.db, kInstallationKey);
            window.show();
            submit(window, current, next, repeat);
            return MessageBox::asked().isEmpty() ? QString() : MessageBox::asked().first().prompt;
        };
        QVERIFY(attempt({}, u"short"_s, u"short"_s).contains(u"at least 8"_s));
        QVERIFY(attempt({}, u"correct horse"_s, u"correct hors"_s).contains(u"differ"_s));
        QVERIFY(attempt({}, {}, {}).contains(u"Type the passphrase"_s));
        QVERIFY(opensWith(store.file(), kInstallationKey));

        QVERIFY(attempt({}, u"correct horse"_s, u"correct horse"_s).contains(u"protected with the new passphrase"_s));
        QVERIFY(!opensWith(store.file(), kInstallationKey));
        QVERIFY(opensWith(store.file(), ProtectedRecipes::keyOf(u"correct horse"_s)));

        QVERIFY(attempt(u"wrong horse"_s, u"battery staple"_s, u"battery staple"_s).contains(u"not right"_s));
        QVERIFY(opensWith(store.file(), ProtectedRecipes::keyOf(u"correct horse"_s)));
        attempt(u"correct horse"_s, u"battery staple"_s, u"battery staple"_s);
        QVERIFY(opensWith(store.file(), ProtectedRecipes::keyOf(u"battery staple"_s)));

        QVERIFY(attempt(u"battery staple"_s, {}, {}, QMessageBox::No).contains(u"Remove the passphrase"_s));
        QVERIFY(opensWith(store.file(), ProtectedRecipes::keyOf(u"battery staple"_s)));
        QVERIFY(attempt(u"battery staple"_s, {}, {}, QMessageBox::Yes).contains(u"Remove the passphrase"_s));
        QVERIFY(opensWith(store.file(), kInstallationKey));
        // Each change was backed up first, under the key it replaced.
        QCOMPARE(RecipeBackups(store.db->database()).list().size(), 3);
    }

    // A passphrase covers the copies kept before it, the one made just before the change included: none opens
    // without it. One that cannot be put under it is named, and deleted after a yes. Removing the passphrase opens
    // the backups again only when asked.
    void aPassphraseCoversEveryBackup()
    {
        StoreFixture store;
        store.addDrink(1, u"MOJITO"_s, {});
        RecipeBackups backups(store.db->database());
        for (int i = 0; i < 3; ++i)
            backups.make();
        // A copy under a key long gone: it cannot be put under the passphrase.
        const QString stranger = QDir(backups.folder()).filePath(u"Pourwell-2020-01-01T00-00-00.000Z-1-drinks.dat"_s);
        DBLib::createDrinkDatabase(stranger, "a key long gone");

        MessageBox::clearAsked();
        MessageBox::setNextAnswer(QMessageBox::Yes); // delete what cannot be protected
        {
            ProtectRecipesWindow window(*store.db, kInstallationKey);
            window.show();
            submit(window, {}, u"correct horse"_s, u"correct horse"_s);
        }
        QVERIFY(MessageBox::asked().first().prompt.contains(u"Pourwell-2020-01-01T00-00-00.000Z-1-drinks.dat"_s));
        QVERIFY(MessageBox::asked().last().prompt.contains(u"So are its 4 backups."_s));
        QVERIFY(!QFile::exists(stranger));
        const QList<RecipeBackups::Backup> kept = backups.list();
        QCOMPARE(kept.size(), 4);
        for (const RecipeBackups::Backup &backup : kept) {
            QVERIFY2(!opensWith(backup.file, kInstallationKey), qPrintable(backup.file));
            QVERIFY(opensWith(backup.file, ProtectedRecipes::keyOf(u"correct horse"_s)));
        }

        MessageBox::clearAsked();
        MessageBox::setNextAnswer(QMessageBox::Yes); // remove the passphrase
        MessageBox::setNextAnswer(QMessageBox::Yes); // the backups too
        {
            ProtectRecipesWindow window(*store.db, kInstallationKey);
            window.show();
            submit(window, u"correct horse"_s, {}, {});
        }
        QVERIFY(MessageBox::asked().last().prompt.contains(u"Your backups open without it too."_s));
        for (const RecipeBackups::Backup &backup : backups.list())
            QVERIFY(opensWith(backup.file, kInstallationKey));
    }

    // The backups are listed newest first with their drink counts; the chosen one is restored after a yes.
    void backupIsChosenAndRestored()
    {
        StoreFixture store;
        store.addDrink(1, u"MOJITO"_s, {});
        RecipeBackups backups(store.db->database());
        backups.make();
        store.addDrink(2, u"MARTINI"_s, {});
        backups.make();
        store.db->ExecuteSql("DELETE FROM Drinks");

        RestoreBackupWindow window(*store.db);
        window.load();
        auto *list = window.findChild<QListWidget *>(u"lstBackups"_s);
        QCOMPARE(list->count(), 2);
        QVERIFY(list->item(0)->text().endsWith(u"2 drinks"_s));
        QVERIFY(list->item(1)->text().endsWith(u"1 drink"_s));
        list->setCurrentRow(1);
        MessageBox::setNextAnswer(QMessageBox::No);
        window.findChild<QPushButton *>(u"cmdRestore"_s)->click();
        QVERIFY(!window.restored());
        QCOMPARE(store.scalar("SELECT count(*) FROM Drinks"), 0);

        MessageBox::setNextAnswer(QMessageBox::Yes);
        window.findChild<QPushButton *>(u"cmdRestore"_s)->click();
        QVERIFY(window.restored());
        QCOMPARE(store.scalar("SELECT count(*) FROM Drinks"), 1);
        QCOMPARE(backups.list().size(), 3);
        QCOMPARE(backups.list().first().drinks, 0); // what the restore replaced
    }

private:
    GuiTestEnvironment m_environment;
};

QTEST_MAIN(TestSafekeepingWindows)
#include "tst_safekeepingwindows.moc"
