// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/client/ExchangeClient.h"
#include "exchange/client/UpdateList.h"

#include <QDialog>
#include <QHash>

#include <optional>

class DBLib;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableWidget;
class QTimer;

// frmUpdate: asks the drink exchange for a newer program and for the drink files published since the
// last update, downloads them into the data folder, merges each into the recipes and remembers the
// date. It runs by itself shortly after it opens; the user follows the grid and leaves with Ok.
// Requests never freeze it, and every one ends (time-outs, size limits); a file that fails to arrive
// or to merge is reported in its row and tried again next time. The whole update ends within ten minutes and takes
// at most a hundred files (the rest come with the next update); Cancel or closing the window stops it at once,
// merging nothing.
class UpdateWindow : public QDialog
{
    Q_OBJECT

public:
    UpdateWindow(DBLib &db, QString dataFolder, QWidget *parent = nullptr);
    ~UpdateWindow() override;

    // Drinks were added: the main window reloads its list.
    bool mergedUpdates() const { return m_mergedUpdates; }
    // The user chose to fetch the newer program: the program closes once this window has.
    bool newVersionChosen() const { return m_newVersionChosen; }
    // The exchange is over and Ok is the way out.
    bool isFinished() const;

    static constexpr int kMostFiles = 100;
    static constexpr int kWholeUpdateMinutes = 10;
    static constexpr int kMostPictures = 200;

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    struct Row {
        UpdateEntry entry;
        QString localFile;
        QHash<QString, QByteArray> pictures; // the file's drinks' pictures, by name, as far as they arrived
        int missingPictures = 0; // those that did not: their drinks come without them
        bool failed = false;
    };

    void checkReachable();
    void runExchange();
    std::optional<QList<UpdateEntry>> fetchUpdateList();
    void offerNewerVersion();
    void queueNewerFiles(const QList<UpdateEntry> &entries);
    void downloadRows();
    // Fetches the pictures a downloaded file names, as far as they can be had.
    void fetchPictures(Row &row, const QByteArray &file);
    void mergeRows();
    // Deletes every downloaded file not yet merged; its row fails, with this status when one is given.
    void discardDownloads(const QString &status);
    void finish();
    void setPanel(const QString &text);
    void setRowStatus(int row, const QString &text);
    void showListProblem(const QString &reason);

    DBLib &m_db;
    QString m_dataFolder;
    std::optional<ExchangeClient> m_client;
    QList<Row> m_rows;
    bool m_started = false;
    bool m_running = false;
    bool m_finished = false;
    bool m_mergedUpdates = false;
    bool m_newVersionChosen = false;
    bool m_cancelled = false;
    HttpCancel *m_cancel;
    std::optional<QDate> m_firstLeftOver; // release date of the first file left for the next update

    QTableWidget *m_grid;
    QStatusBar *m_statusBar;
    QLabel *m_panel;
    QPushButton *m_ok;
    QPushButton *m_cancelButton;
    QTimer *m_updateTimer;
};
