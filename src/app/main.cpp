// Pourwell: starts the program on its data folder.
#include "DBLib.h"
#include "DataFolder.h"
#include "DatabaseError.h"
#include "DatabaseKey.h"
#include "SettingsLocation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(SettingsLocation::organization());
    QCoreApplication::setApplicationName(SettingsLocation::application());
    QCoreApplication::setApplicationVersion(QStringLiteral(POURWELL_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A bartender's companion: recipes, bar stock and shopping list."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const DataFolder folder = DataFolder::forThisProgram();
    QString error;
    if (!folder.fillFromStarter(&error)) {
        err << "Pourwell: " << error << Qt::endl;
        return 1;
    }
    try {
        auto store = DBLib::OpenDrinkDatabase(folder.databaseFile(), databaseKey());
        out << "Pourwell " << QCoreApplication::applicationVersion() << ": "
            << qint64(store->GetCount(QStringLiteral("Drinks"), QString())) << " drinks in "
            << QDir::toNativeSeparators(folder.databaseFile()) << Qt::endl;
    } catch (const DatabaseError &e) {
        err << "Pourwell could not open its recipe database.\n" << e.describe() << Qt::endl;
        return 1;
    }
    return 0;
}
