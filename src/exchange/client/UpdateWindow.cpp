// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/client/UpdateWindow.h"

#include "appearance/SchemeRule.h"
#include "appearance/WindowParts.h"
#include "exchange/DrinkFileImport.h"
#include "exchange/DrinkPicture.h"
#include "exchange/ExchangeDates.h"
#include "exchange/ExchangeProtocol.h"
#include "exchange/client/DestroyFile.h"
#include "exchange/client/ExchangeMessages.h"
#include "platform/Settings.h"
#include "platform/network/DesktopBrowser.h"
#include "platform/widgets/ErrorBoundary.h"
#include "platform/widgets/MessageBox.h"
#include "store/DBLib.h"
#include "store/RecipeBackups.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Grid columns in display order; the file column holds the service's file name and is hidden.
enum Column { StatusColumn, DateColumn, CountColumn, FileColumn };

QString lastUpdateText()
{
    return Settings::LastUpdate.get().trimmed();
}

} // namespace

UpdateWindow::UpdateWindow(DBLib &db, QString dataFolder, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_dataFolder(std::move(dataFolder))
    , m_cancel(new HttpCancel)
    , m_grid(new QTableWidget(0, 4, this))
    , m_statusBar(new QStatusBar(this))
    , m_panel(new QLabel(m_statusBar))
    , m_ok(new QPushButton(tr("OK"), this))
    , m_cancelButton(new QPushButton(tr("Cancel"), this))
    , m_updateTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("frmUpdate"));
    setWindowTitle(tr("Pourwell Update"));
    setModal(true);

    // Without a stored date the window starts from the shipped data's date, so the first list asks
    // for everything since then.
    if (lastUpdateText().isEmpty())
        Settings::LastUpdate.set(QString::fromLatin1(ExchangeDates::kShippedDataDate));

    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    m_grid->setAccessibleName(tr("Drink updates"));
    m_grid->setHorizontalHeaderLabels({ tr("Status"), tr("Release Date"), tr("Drinks"), QString() });
    m_grid->setColumnWidth(StatusColumn, Twips::toPixelsAt96Dpi(2750));
    m_grid->setColumnWidth(DateColumn, Twips::toPixelsAt96Dpi(2000));
    m_grid->setColumnWidth(CountColumn, Twips::toPixelsAt96Dpi(700));
    m_grid->setColumnHidden(FileColumn, true);
    m_grid->horizontalHeader()->setStretchLastSection(false);
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);

    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setSizeGripEnabled(false);
    m_statusBar->addWidget(m_panel, 1);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);

    m_cancel->setParent(this);
    m_cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    m_cancelButton->setEnabled(false);
    // Cancel goes through reject(), which stops a running exchange instead of closing at once.
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { reject(); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_statusBar);
    resize(Twips::toPixelsAt96Dpi(2750 + 2000 + 700) + 40, 260);

    applyColorScheme(this, ColorScheme::current());

    m_updateTimer->setObjectName(QStringLiteral("UpdateTimer"));
    m_updateTimer->setInterval(1000);
    // The timer fires once, a second after checkReachable starts it, and runs the whole exchange
    // inside ErrorBoundary::run.
    m_updateTimer->setSingleShot(true);
    connect(m_updateTimer, &QTimer::timeout, this, [this] { ErrorBoundary::run(this, [this] { runExchange(); }); });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_ok->setEnabled(false);
        accept();
    });
}

UpdateWindow::~UpdateWindow()
{
    // Downloads left behind by an interrupted exchange go too.
    for (const Row &row : std::as_const(m_rows)) {
        // Rows that still have a local file hold downloads not yet merged or discarded; merged and
        // discarded rows have it cleared.
        if (!row.localFile.isEmpty())
            DestroyFile(row.localFile);
    }
}

bool UpdateWindow::isFinished() const
{
    return m_finished;
}

void UpdateWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The check runs on the first show only; later show events start nothing.
    if (m_started)
        return;
    m_started = true;
    // After the window has painted, so the user sees what is being checked.
    QTimer::singleShot(0, this, [this] { checkReachable(); });
}

void UpdateWindow::reject()
{
    // While the exchange runs, Cancel, Escape and the close box stop it: the request under way ends at once, nothing
    // is merged, and the window closes when the work has unwound.
    if (!m_running) {
        QDialog::reject();
        return;
    }
    // Only the flag and the cancel object are set here; the running work sees m_cancelled, skips
    // what is left, and finish or checkReachable closes the window.
    m_cancelled = true;
    m_cancelButton->setEnabled(false);
    setPanel(tr("Cancelling..."));
    m_cancel->cancel();
}

void UpdateWindow::checkReachable()
{
    QString addressError;
    m_client = ExchangeClient::fromSettings(&addressError);
    if (!m_client) {
        MessageBox::show(this, addressError, tr("Pourwell Update"), QMessageBox::Ok, QMessageBox::Warning);
        // The override calls QDialog::reject here, since m_running is still false.
        reject();
        return;
    }
    m_running = true;
    m_ok->setEnabled(false);
    // Every request of this window shares one deadline of kWholeUpdateMinutes from now and the
    // window's cancel object.
    m_client->limitWork(QDeadlineTimer(std::chrono::minutes(kWholeUpdateMinutes)), m_cancel);
    m_cancelButton->setEnabled(true);
    const bool reachable = m_client->isReachable();
    m_cancelButton->setEnabled(false);
    // reject() sets m_cancelled only while m_running is true, so a cancel during the check closes
    // the window without any message.
    if (m_cancelled) {
        m_running = false;
        QDialog::reject();
        return;
    }
    m_running = false;
    m_ok->setEnabled(true);
    if (!reachable) {
        ExchangeMessages::showUnreachable(this, m_client->address());
        reject();
        return;
    }
    // The exchange itself starts from the timer a second later, not from this call.
    m_updateTimer->start();
}

void UpdateWindow::runExchange()
{
    setPanel(tr("Checking for updates, please wait...."));
    m_updateTimer->stop();
    m_ok->setEnabled(false);
    m_running = true;
    m_cancelButton->setEnabled(true);

    // The version question is asked even when the list could not be read.
    const std::optional<QList<UpdateEntry>> entries = fetchUpdateList();
    offerNewerVersion();
    if (entries) {
        queueNewerFiles(*entries);
        // No row means every listed file was dated on or before the remembered date.
        if (m_rows.isEmpty()) {
            setPanel(tr("You have the latest update."));
        } else {
            downloadRows();
            mergeRows();
        }
    }
    finish();
}

std::optional<QList<UpdateEntry>> UpdateWindow::fetchUpdateList()
{
    // The request carries the installation token and the remembered update date as query items.
    const HttpResponse answer = m_client->updateList(ExchangeClient::GenerateHashCode(), lastUpdateText());
    if (!answer.arrived()) {
        showListProblem(answer.error);
        return std::nullopt;
    }
    if (!answer.succeeded()) {
        showListProblem(tr("The service answered with status %1.").arg(answer.status));
        return std::nullopt;
    }
    // A successful answer with an empty or blank body is reported as a problem rather than read as
    // a list with no files.
    if (answer.body.trimmed().isEmpty()) {
        showListProblem(tr("The update list is empty."));
        return std::nullopt;
    }
    try {
        return readUpdateList(answer.body);
    } catch (const UpdateListError &error) {
        showListProblem(error.message());
        return std::nullopt;
    }
}

void UpdateWindow::showListProblem(const QString &reason)
{
    setPanel(reason);
    MessageBox::show(this,
        tr("Please try again.  If you continue to have problems please contact ") + ExchangeMessages::kCompany
            + QStringLiteral(" Support at ") + Settings::SupportAddress.get() + QStringLiteral("."),
        tr("There was a problem downloading the update file"), QMessageBox::Ok | QMessageBox::Cancel);
}

void UpdateWindow::offerNewerVersion()
{
    const HttpResponse answer = m_client->versionText();
    // Only an answer can tell of a newer version; a failed request says nothing about one.
    if (!answer.succeeded() || QString::fromUtf8(answer.body) == ExchangeProtocol::currentVersionText())
        return;
    const auto choice
        = MessageBox::show(this, tr("There is a newer version of Pourwell available would you like to download it?"),
            tr("New version available"), QMessageBox::Yes | QMessageBox::No);
    if (choice != QMessageBox::Yes)
        return;
    DesktopBrowser::open(m_client->downloadPage());
    m_newVersionChosen = true;
}

void UpdateWindow::queueNewerFiles(const QList<UpdateEntry> &listed)
{
    // A stored date that cannot be read falls back to kShippedDataDate, parsed the same way.
    const QDate since = ExchangeDates::parse(lastUpdateText())
                            .value_or(*ExchangeDates::parse(QString::fromLatin1(ExchangeDates::kShippedDataDate)));
    // Oldest first, so the files left for the next update are the newest and the remembered date can stop short
    // of them.
    QList<UpdateEntry> entries = listed;
    std::stable_sort(entries.begin(), entries.end(), [](const UpdateEntry &a, const UpdateEntry &b) {
        return a.date.isValid() && b.date.isValid() && a.date < b.date;
    });
    // Counts only the rows actually queued, so refused rows do not use up the kMostFiles limit.
    int queued = 0;
    for (const UpdateEntry &entry : std::as_const(entries)) {
        const bool safeName = ExchangeProtocol::isSafeFileName(entry.file);
        // Entries whose date can't be read are shown, so a fault of the service does not pass unseen.
        if (entry.date.isValid() && entry.date <= since)
            continue;
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        m_grid->setItem(row, DateColumn, new QTableWidgetItem(entry.dateText.left(40)));
        m_grid->setItem(row, CountColumn, new QTableWidgetItem(QString::number(entry.count)));
        m_grid->setItem(row, FileColumn, new QTableWidgetItem(entry.file.left(100)));
        // A new row starts with no local file, no pictures and no missing pictures; whether it
        // failed is set just below.
        m_rows.append({ entry, QString(), {}, 0, false });
        if (!entry.date.isValid())
            setRowStatus(row, tr("Refused: the release date is not a date"));
        else if (!safeName)
            setRowStatus(row, tr("Refused: the file name is not a plain name"));
        else if (queued == kMostFiles)
            setRowStatus(row, tr("Left for the next update"));
        else
            setRowStatus(row, tr("Queued For Download"));
        // A left-over row is a valid one met after kMostFiles are queued; m_firstLeftOver keeps
        // the date of the first such row, which mergeRows uses to choose the remembered date.
        const bool leftOver = entry.date.isValid() && safeName && queued == kMostFiles;
        if (leftOver && !m_firstLeftOver)
            m_firstLeftOver = entry.date;
        // Refused and left-over rows count as failed, so downloadRows skips them and mergeRows
        // decides from them whether the date may advance.
        m_rows.last().failed = !entry.date.isValid() || !safeName || leftOver;
        if (!m_rows.last().failed)
            ++queued;
    }
}

void UpdateWindow::downloadRows()
{
    setPanel(tr("Downloading Drink Updates Please Wait"));
    for (int row = 0; row < m_rows.size(); ++row) {
        Row &current = m_rows[row];
        if (current.failed)
            continue;
        // After a cancel, each row still queued is marked Cancelled and failed instead of being
        // fetched.
        if (m_cancelled) {
            current.failed = true;
            setRowStatus(row, tr("Cancelled"));
            continue;
        }
        setRowStatus(row, tr("Downloading drink file"));
        const HttpResponse answer = m_client->drinkFile(current.entry.file);
        if (!answer.succeeded()) {
            current.failed = true;
            setRowStatus(
                row, tr("Download failed: ") + (answer.arrived() ? tr("status %1").arg(answer.status) : answer.error));
            continue;
        }
        // The service's name is only shown: the local copy gets a name of our own in the data folder.
        QTemporaryFile file(m_dataFolder + QStringLiteral("/drink-update-XXXXXX.xml"));
        // The file is kept after the QTemporaryFile object goes; the row's localFile holds it
        // until mergeRows, discardDownloads or the destructor destroys it.
        file.setAutoRemove(false);
        // A short write or a failed flush counts as failed too, so no partly written file reaches
        // the merge.
        if (!file.open() || file.write(answer.body) != answer.body.size() || !file.flush()) {
            current.failed = true;
            setRowStatus(row, tr("Download failed: ") + file.errorString());
            // The name is empty when opening failed, and then there is nothing to destroy.
            if (!file.fileName().isEmpty())
                DestroyFile(file.fileName());
            continue;
        }
        current.localFile = file.fileName();
        // Pictures are fetched only for a file that was stored, before the merge that needs them.
        fetchPictures(current, answer.body);
        setRowStatus(row, tr("Download complete"));
    }
}

void UpdateWindow::fetchPictures(Row &row, const QByteArray &file)
{
    // Most files name no picture: they are read once, when they are merged.
    if (!file.contains("<picture"))
        return;
    QList<ExchangedDrink> drinks;
    try {
        drinks = readDrinkFile(file, row.entry.file);
    } catch (const DrinkFileError &) {
        return; // the merge reports it
    }
    int &missing = row.missingPictures;
    int fetched = 0;
    for (const ExchangedDrink &drink : drinks) {
        const QString &name = drink.pictureName;
        // Drinks without a picture name, and names already fetched for this row, cost no request.
        if (name.isEmpty() || row.pictures.contains(name))
            continue;
        // Beyond the cap, or once cancelled, a drink comes without its picture rather than not at all.
        if (m_cancelled || fetched == kMostPictures) {
            ++missing;
            continue;
        }
        // fetched counts requests, not successes, so failed fetches also use up kMostPictures.
        ++fetched;
        const HttpResponse answer = m_client->picture(name);
        // A picture's name is the hash of its bytes: bytes that do not match it are not that picture.
        if (answer.succeeded() && DrinkPicture::isAcceptable(answer.body) && DrinkPicture::nameOf(answer.body) == name)
            row.pictures.insert(name, answer.body);
        else
            ++missing;
    }
}

void UpdateWindow::discardDownloads(const QString &status)
{
    for (int row = 0; row < m_rows.size(); ++row) {
        Row &current = m_rows[row];
        // Rows without a local file were refused, failed or already merged, and they keep their
        // status.
        if (current.localFile.isEmpty())
            continue;
        current.failed = true;
        // An empty status leaves the row's shown text as it was, as after a cancel.
        if (!status.isEmpty())
            setRowStatus(row, status);
        DestroyFile(current.localFile);
        current.localFile.clear();
    }
}

void UpdateWindow::mergeRows()
{
    // Nothing half-merged: a cancelled update merges none of what arrived.
    if (m_cancelled)
        return discardDownloads(QString());
    setPanel(tr("Adding Drink Updates Please Wait"));
    // The recipes as they were before the merge, kept in the Backups folder; without that copy nothing is merged.
    if (std::any_of(m_rows.cbegin(), m_rows.cend(), [](const Row &r) { return !r.localFile.isEmpty(); })) {
        try {
            // If the backup throws, discardDownloads marks every downloaded row failed and clears
            // its file, so the loop below merges nothing.
            RecipeBackups(m_db.database()).make();
        } catch (const std::exception &error) {
            discardDownloads(tr("Not added: ") + ErrorBoundary::describe(error));
        }
    }
    for (int row = 0; row < m_rows.size(); ++row) {
        Row &current = m_rows[row];
        if (current.localFile.isEmpty())
            continue;
        setRowStatus(row, tr("Adding drinks to database"));
        try {
            const DrinkFileImport::Result added
                = DrinkFileImport(m_db).AddNewRecordsToDatabase(current.localFile, current.pictures);
            // m_mergedUpdates turns true once any file has added at least one drink, and then
            // stays true.
            m_mergedUpdates = m_mergedUpdates || added.added > 0;
            setRowStatus(row,
                current.missingPictures == 0
                    ? tr("Drink Update Completed")
                    : tr("Drink Update Completed; pictures not fetched: %1").arg(current.missingPictures));
        } catch (const std::exception &error) {
            // A failed import leaves this row failed, but the loop goes on with the next file.
            current.failed = true;
            setRowStatus(row, tr("Not added: ") + ErrorBoundary::describe(error));
        }
        // The local copy is destroyed whether or not the import worked.
        DestroyFile(current.localFile);
        current.localFile.clear();
        current.pictures.clear();
    }
    // allMerged holds only when no row was refused, cancelled, failed or left over.
    const bool allMerged = std::none_of(m_rows.cbegin(), m_rows.cend(), [](const Row &r) { return r.failed; });
    const bool allButLeftOverMerged = std::none_of(m_rows.cbegin(), m_rows.cend(), [this](const Row &r) {
        // A failed row is tolerated here only when it is dated on or after the first left-over
        // date, since those files will be listed again.
        return r.failed && !(m_firstLeftOver && r.entry.date.isValid() && r.entry.date >= *m_firstLeftOver);
    });
    if (allMerged) {
        setPanel(tr("Drink Database Completed.  Enjoy!"));
        // With everything merged, today's date becomes the remembered date.
        Settings::LastUpdate.set(ExchangeDates::format(QDate::currentDate()));
    } else if (m_firstLeftOver && allButLeftOverMerged) {
        // The next update lists everything from the first file left over on (a file of that day merged now is
        // listed again and skipped, since its drinks are here).
        setPanel(tr(
            "Drink updates added; more wait for the next update (at most %n files at a time).", nullptr, kMostFiles));
        // For example, a first left-over file of day D stores day D minus one, so the next list
        // skips only files dated up to that day and lists those of day D again.
        Settings::LastUpdate.set(ExchangeDates::format(m_firstLeftOver->addDays(-1)));
    } else {
        // The remembered date is left unchanged, so the next update lists the same files again.
        setPanel(tr("Some drink updates could not be added; they are tried again next time."));
    }
}

void UpdateWindow::finish()
{
    m_running = false;
    m_finished = true;
    m_cancelButton->setEnabled(false);
    // A cancelled run closes the window here, once all work has returned; otherwise OK becomes the
    // way out.
    if (m_cancelled) {
        QDialog::reject();
        return;
    }
    m_ok->setEnabled(true);
    m_ok->setFocus();
}

void UpdateWindow::setPanel(const QString &text)
{
    m_panel->setText(text);
    // repaint paints the text at once, while runExchange still holds the call.
    m_panel->repaint();
}

void UpdateWindow::setRowStatus(int row, const QString &text)
{
    m_grid->setItem(row, StatusColumn, new QTableWidgetItem(text));
    // The viewport is repainted at once for each status change, while downloads and merges still
    // run in the same call.
    m_grid->viewport()->repaint();
}
