// SPDX-License-Identifier: GPL-3.0-or-later
// The whole exchange on this machine: a drink submitted from one bar, published by the service, and
// arriving at another bar through its update, with every character intact.
#include "common/GuiTestSupport.h"
#include "common/StoreFixture.h"
#include "exchange-service/ExchangeData.h"
#include "exchange-service/ExchangeServer.h"
#include "exchange/ExchangeDates.h"
#include "exchange/client/SubmitWindow.h"
#include "exchange/client/UpdateWindow.h"
#include "store/ExchangeRecipes.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

class TestExchangeLoop : public QObject
{
    Q_OBJECT

    GuiTestEnvironment m_environment;

private slots:
    void aSubmittedDrinkReachesAnotherBar()
    {
        GuiTestEnvironment::reset();
        QTemporaryDir serviceFolder;
        ExchangeData data(serviceFolder.path());
        ExchangeServer server(data);
        const int port = server.bind("127.0.0.1", 0);
        QVERIFY(port > 0);
        std::thread serving([&server] { server.listen(); });
        const auto stopServing = qScopeGuard([&] {
            server.stop();
            serving.join();
        });
        Settings::ExchangeAddress.set(QStringLiteral("http://127.0.0.1:%1").arg(port));

        // The first bar submits its drink.
        StoreFixture first;
        first.addIngredient(1, QStringLiteral("Crème de cassis"));
        first.addIngredient(2, QStringLiteral("Peychaud’s Bitters"));
        first.addIngredient(3, QStringLiteral("Kahlúa"));
        first.addDrink(40, QStringLiteral("SEÑOR KIR & CO <NO. 1>"), { 1, 2, 3 });
        first.db->ExecuteSql("UPDATE Drinks SET Description = ? WHERE ID = 40",
            EncodeText(QStringLiteral("Stir & strain; “cold” < 5 °C.")));
        {
            SubmitWindow window(*first.db, 40);
            window.show();
            QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
            QVERIFY(window.submitted());
        }

        // The service publishes it.
        const QList<ExchangeData::Submission> pending = data.pendingSubmissions();
        QCOMPARE(pending.size(), 1);
        QCOMPARE(pending.front().drinkNames, QStringList { QStringLiteral("SEÑOR KIR & CO <NO. 1>") });
        data.publish({ pending.front().id }, QDate::currentDate());

        // The second bar updates and finds it as it was written.
        StoreFixture second;
        Settings::LastUpdate.set(QString());
        UpdateWindow window(*second.db, second.dir());
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(window.isFinished(), 20000);
        QVERIFY(window.mergedUpdates());
        QCOMPARE(Settings::LastUpdate.get(), ExchangeDates::format(QDate::currentDate()));

        const qint32 id = second.db->FindDrinkId(QStringLiteral("SEÑOR KIR & CO <NO. 1>"));
        QVERIFY(id != -1);
        const std::optional<ExchangedDrink> arrived = readExchangedDrink(*second.db, id);
        QVERIFY(arrived);
        QCOMPARE(arrived->directions, QStringLiteral("Stir & strain; “cold” < 5 °C."));
        // New ingredients are stored capitalised word by word, as every new ingredient is.
        QStringList ingredients;
        for (const ExchangedDrink::Line &line : arrived->lines)
            ingredients.append(line.type);
        QCOMPARE(ingredients,
            (QStringList {
                QStringLiteral("Crème De Cassis"), QStringLiteral("Peychaud’s Bitters"), QStringLiteral("Kahlúa") }));
    }
};

QTEST_MAIN(TestExchangeLoop)
#include "tst_exchangeloop.moc"
