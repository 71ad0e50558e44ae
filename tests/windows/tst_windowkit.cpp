// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ProgressReport.h"
#include "windows/WindowKit.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

namespace {

// A window with data of its own to load.
class LoadingWindow : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;
    void load() { ++loads; }
    int loads = 0;
};

} // namespace

// One way to open a window: its data loaded by the opening call, one of a kind when it stays open.
class TestWindowKit : public QObject
{
    Q_OBJECT

private slots:
    void runLoadsThenRunsUntilClosed()
    {
        LoadingWindow window;
        QTimer::singleShot(0, &window, [&window] {
            QCOMPARE(window.loads, 1);
            window.accept();
        });
        QCOMPARE(WindowKit::run(window), int(QDialog::Accepted));
        QCOMPARE(window.loads, 1);
    }

    void showOneBringsTheOpenWindowForward()
    {
        QWidget owner;
        int made = 0;
        const auto make = [&] {
            ++made;
            return new LoadingWindow(&owner);
        };
        LoadingWindow *first = WindowKit::showOne<LoadingWindow>(&owner, make);
        LoadingWindow *second = WindowKit::showOne<LoadingWindow>(&owner, make);
        QCOMPARE(second, first);
        QCOMPARE(made, 1);
        QCOMPARE(first->loads, 1);
        QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
        first->close();
        QCOMPARE(WindowKit::showOne<LoadingWindow>(&owner, make) == first, false);
        QCOMPARE(made, 2);
    }

    // A report reaches the bar and status it is shown on, and finishing puts both away.
    void progressReportsReachTheirDisplay()
    {
        QProgressBar bar;
        QLabel status;
        ProgressReport report;
        report.showOn(&bar, &status);
        report.start(QStringLiteral("Loading Please Wait....."), 1, 15);
        QCOMPARE(status.text(), QStringLiteral("Loading Please Wait....."));
        QCOMPARE(bar.maximum(), 15);
        QVERIFY(!bar.isHidden());
        report.advance(7);
        QCOMPARE(bar.value(), 7);
        report.finish();
        QVERIFY(bar.isHidden());
        QCOMPARE(status.text(), QString());
        reportAdvance(nullptr, 3); // no display, no harm
    }
};

QTEST_MAIN(TestWindowKit)
#include "tst_windowkit.moc"
