#include "mainwindow/Startup.h"

#include "appearance/ColorScheme.h"
#include "store/DBLib.h"
#include "platform/DataFolder.h"
#include "platform/DatabaseError.h"
#include "platform/DatabaseKey.h"
#include "mainwindow/FirstRun.h"
#include "mainwindow/MainWindow.h"
#include "platform/widgets/MessageBox.h"
#include "mainwindow/SplashWindow.h"

#include <QApplication>
#include <QDir>

RunningProgram::~RunningProgram() = default;

namespace {

void showStartupFailure(const QString &reason)
{
    MessageBox::show(nullptr, QStringLiteral("Pourwell could not start.\n\n") + reason, QString(), QMessageBox::Ok,
                     QMessageBox::Critical);
}

} // namespace

std::unique_ptr<RunningProgram> startPourwell(const DataFolder &folder)
{
    SplashWindow splash;
    splash.show();
    QCoreApplication::processEvents();

    writeFirstRunDefaults(QApplication::palette());
    ColorScheme::current() = ColorScheme::readFromSettings();

    QString error;
    if (!folder.fillFromStarter(&error)) {
        showStartupFailure(error);
        return nullptr;
    }

    auto program = std::make_unique<RunningProgram>();
    try {
        program->db = DBLib::OpenDrinkDatabase(folder.databaseFile(), databaseKey());
    } catch (const DatabaseError &failure) {
        showStartupFailure(QStringLiteral("The recipe database %1 could not be opened: %2")
                               .arg(QDir::toNativeSeparators(failure.file()), failure.message()));
        return nullptr;
    }

    program->window = std::make_unique<MainWindow>(*program->db, folder.path());
    try {
        program->window->load(&splash);
    } catch (const DatabaseError &failure) {
        showStartupFailure(failure.describe());
        return nullptr;
    }
    program->window->show();
    return program;
}
