// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/client/SubmitWindow.h"

#include "appearance/SchemeRule.h"
#include "exchange/DrinkFileExport.h"
#include "exchange/client/ExchangeClient.h"
#include "exchange/client/ExchangeMessages.h"
#include "platform/Settings.h"
#include "platform/widgets/ErrorBoundary.h"
#include "platform/widgets/MessageBox.h"
#include "store/DBLib.h"
#include "store/ExchangeRecipes.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

// The window only asks and sends; whether it is shown at all is decided by the static offer
// functions through shouldAsk.
SubmitWindow::SubmitWindow(DBLib &db, qint32 drinkId, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_drinkId(drinkId)
    , m_question(new QLabel(this))
    , m_neverAskAgain(new QCheckBox(tr("Never Ask Again"), this))
    , m_yes(new QPushButton(tr("&Yes"), this))
    , m_no(new QPushButton(tr("&No"), this))
    , m_statusBar(new QStatusBar(this))
    , m_panel(new QLabel(m_statusBar))
{
    setObjectName(QStringLiteral("frmSubmit"));
    setWindowTitle(tr("Drink Submission"));
    setModal(true);

    m_question->setObjectName(QStringLiteral("Label2"));
    m_question->setText(
        tr("Would you like to submit this drink to be added in future drink database updates?  If not, you "
           "can always submit this drink later by right click on it and selecting \"Submit Drink\""));
    m_question->setWordWrap(true);
    m_neverAskAgain->setObjectName(QStringLiteral("chkNeverAskAgain"));
    m_neverAskAgain->setChecked(false);
    m_yes->setObjectName(QStringLiteral("OKButton"));
    m_no->setObjectName(QStringLiteral("CancelButton"));
    // Sending a drink to others is a choice made on purpose: Enter keeps it at home.
    m_no->setDefault(true);
    m_no->setAutoDefault(true);
    // Yes must not take the default when it gets focus, or Enter would send the drink after a Tab.
    m_yes->setAutoDefault(false);
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setSizeGripEnabled(false);
    m_statusBar->addWidget(m_panel, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_neverAskAgain);
    buttons->addStretch();
    buttons->addWidget(m_yes);
    buttons->addWidget(m_no);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_question);
    layout->addLayout(buttons);
    layout->addWidget(m_statusBar);
    resize(420, 150);

    applyColorScheme(this, ColorScheme::current());

    connect(m_yes, &QPushButton::clicked, this, [this] { ErrorBoundary::run(this, [this] { submit(); }); });
    // No, and the OK it turns into after a submission, both store the check box and close the
    // window as accepted.
    connect(m_no, &QPushButton::clicked, this, [this] {
        SavePreferences();
        accept();
    });
}

bool SubmitWindow::shouldAsk()
{
    // A missing or blank stored value is written as false, so a first run asks and the preference
    // exists from then on.
    if (Settings::readStored(Settings::NeverAsk.key()).toString().trimmed().isEmpty())
        Settings::NeverAsk.set(false);
    return !Settings::NeverAsk.get();
}

bool SubmitWindow::offerNewDrink(DBLib &db, qint32 drinkId, QWidget *parent)
{
    if (!shouldAsk())
        return false;
    SubmitWindow window(db, drinkId, parent);
    window.exec();
    return true;
}

void SubmitWindow::offerSelectedDrink(DBLib &db, qint32 drinkId, QWidget *parent)
{
    // Clearing the flag first makes offerNewDrink show the window; the check box then writes the
    // flag anew when the window closes through No or after sending.
    Settings::NeverAsk.set(false);
    offerNewDrink(db, drinkId, parent);
}

void SubmitWindow::reject()
{
    // While a submission runs, Escape and the close box are ignored; becomeClosable and the
    // unreachable path both clear m_busy first.
    if (!m_busy)
        QDialog::reject();
}

void SubmitWindow::SavePreferences()
{
    Settings::NeverAsk.set(m_neverAskAgain->isChecked());
}

void SubmitWindow::submit()
{
    QString addressError;
    const std::optional<ExchangeClient> client = ExchangeClient::fromSettings(&addressError);
    // A bad address leaves the window as it was, so the user can still answer No.
    if (!client) {
        MessageBox::show(this, addressError, windowTitle(), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    m_busy = true;
    // Yes is hidden for good: a drink is sent at most once per window.
    m_yes->hide();
    m_no->setEnabled(false);
    if (!client->isReachable()) {
        // m_busy is cleared, then QDialog::reject closes the window directly; the check box is not
        // saved on this path.
        m_busy = false;
        ExchangeMessages::showUnreachable(this, client->address());
        QDialog::reject();
        return;
    }

    setStatus(tr("Exporting drink to text file."));
    const std::optional<ExchangedDrink> drink = readExchangedDrink(m_db, m_drinkId);
    QString failure;
    if (!drink) {
        failure = tr("The drink is no longer in the recipe database.");
    } else if (drink->lines.isEmpty()) {
        // A drink without recipe lines is of no use to anyone: it is not sent, and not marked as sent.
        failure = tr("A drink without ingredients cannot be submitted.");
    } else {
        setStatus(tr("Sending File to ") + ExchangeMessages::kCompany);
        // The drink goes out as a drink document holding just this one drink.
        const QByteArray document = drinkFileOf({ *drink });
        // Kept before it is sent: a retry after an answer that never came is recognised as the same submission.
        const QString submissionId = submissionIdFor(m_db, m_drinkId, document);
        const HttpResponse answer = client->submit(document, submissionId);
        // arrived() separates a request that got no answer, reported by its error text, from an
        // answer with a refusing status.
        if (!answer.arrived())
            failure = answer.error;
        else if (!answer.succeeded())
            failure = tr("The drink exchange refused the drink (status %1).").arg(answer.status);
    }

    if (failure.isEmpty()) {
        // Only an accepted answer marks the drink submitted in the database and makes submitted()
        // true.
        markDrinkSubmitted(m_db, m_drinkId);
        m_submitted = true;
        setStatus(tr("Transfer Complete.  Thank you for your submission"));
    } else {
        setStatus(tr("The drink was not submitted."));
        MessageBox::show(this, tr("The drink was not submitted.\n\n") + failure, windowTitle(), QMessageBox::Ok,
            QMessageBox::Warning);
    }
    // The check box is saved whatever the outcome, then No turns into OK.
    SavePreferences();
    becomeClosable();
}

void SubmitWindow::becomeClosable()
{
    m_busy = false;
    // Clicking OK runs No's handler, so the preference is saved once more and the window is
    // accepted.
    m_no->setText(tr("OK"));
    m_no->setEnabled(true);
    m_no->setDefault(true);
    m_no->setFocus();
}

void SubmitWindow::setStatus(const QString &text)
{
    m_panel->setText(text);
    // repaint rather than update, so the text shows at once while submit still runs its requests
    // in the same call.
    m_panel->repaint();
}
