// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/Startup.h"

#include "appearance/ColorScheme.h"
#include "mainwindow/DailyBackup.h"
#include "mainwindow/FirstRun.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SplashWindow.h"
#include "platform/DataFolder.h"
#include "platform/DatabaseKey.h"
#include "platform/WorkFiles.h"
#include "platform/widgets/ErrorBoundary.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/PassphraseDialog.h"
#include "store/DBLib.h"
#include "store/ProtectedRecipes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

// The context of these texts for translators.
struct Texts {
    // The macro gives Texts a static tr() whose translation context is "Startup".
    Q_DECLARE_TR_FUNCTIONS(Startup)
};

} // namespace

// The destructor is defined here, where the member types are complete, because the header only
// declares them. Members are destroyed in reverse order: the backup, the window, the database and
// the run lock last.
RunningProgram::~RunningProgram() = default;

namespace {

QString couldNotStart()
{
    return Texts::tr("Pourwell could not start.");
}

void showStartupFailure(const QString &reason)
{
    // The box has no parent window and an empty title, with the reason under the fixed first
    // sentence.
    MessageBox::show(
        nullptr, couldNotStart() + QStringLiteral("\n\n") + reason, QString(), QMessageBox::Ok, QMessageBox::Critical);
}

} // namespace

std::unique_ptr<RunningProgram> startPourwell(const DataFolder &folder)
{
    // The splash lives on the stack until this function returns; processEvents lets it paint
    // before the blocking work below starts.
    SplashWindow splash;
    splash.show();
    QCoreApplication::processEvents();

    // The first-run defaults are written before the color scheme is read, so a first start reads
    // the defaults it has just written.
    writeFirstRunDefaults(QApplication::palette());
    ColorScheme::current() = ColorScheme::readFromSettings();

    QString error;
    if (!folder.fillFromStarter(&error)) {
        showStartupFailure(error);
        return nullptr;
    }

    auto program = std::make_unique<RunningProgram>();
    // The run lock is taken before the database is opened; returning null from here on drops the
    // program and lets the lock go.
    program->runLock = WorkFiles::startRun(folder.path(), folder.databaseFile());
    // The splash stays on top, so it is hidden before each prompt. Attempt 1 asks plainly; attempt
    // 2 reads "try 2 of" ProtectedRecipes::kTries.
    const auto askPassphrase = [&splash](int attempt) {
        splash.hide();
        return PassphraseDialog::ask(nullptr, QStringLiteral("Pourwell"),
            attempt == 1 ? Texts::tr("Your recipes are protected. Passphrase:")
                         : Texts::tr("That passphrase did not open the recipes (try %1 of %2). Passphrase:")
                               .arg(attempt)
                               .arg(ProtectedRecipes::kTries));
    };
    // ErrorBoundary::run gives false when the open threw; the error is shown under the given
    // heading and startup stops.
    const bool opened = ErrorBoundary::run(
        nullptr, [&] { program->db = ProtectedRecipes::open(folder.databaseFile(), databaseKey(), askPassphrase); },
        couldNotStart() + Texts::tr(" The recipe database could not be opened:"));
    if (!opened)
        return nullptr;
    // The splash is shown again, since a passphrase prompt may have hidden it.
    splash.show();

    program->window = std::make_unique<MainWindow>(*program->db, folder.path());
    // The window's load gets the splash while it runs; a failure there also ends startup with
    // nothing returned.
    if (!ErrorBoundary::run(
            nullptr, [&] { program->window->load(&splash); }, couldNotStart()))
        return nullptr;
    program->window->show();
    // The conversion notice goes to standard error as well as to the window.
    if (const std::optional<QString> notice = ProtectedRecipes::conversionNotice(*program->db)) {
        std::fprintf(stderr, "Pourwell: %s\n", qPrintable(*notice));
        program->window->showNotice(*notice);
    }
    // The day's first start keeps a copy of the recipes as they were, made beside the open window.
    program->dailyBackup = std::make_unique<DailyBackup>(program->db->database());
    // The window is the connection's context, so the report stops being delivered once the window
    // is gone.
    QObject::connect(program->dailyBackup.get(), &DailyBackup::failed, program->window.get(),
        [window = program->window.get()](const QString &reason) {
            ErrorBoundary::report(window,
                Texts::tr("The day's backup of the recipes could not be written:") + QStringLiteral("\n\n") + reason);
        });
    return program;
}
