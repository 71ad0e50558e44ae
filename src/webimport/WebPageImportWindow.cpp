// SPDX-License-Identifier: GPL-3.0-or-later
#include "webimport/WebPageImportWindow.h"

#include "exchange/DrinkFileReader.h"
#include "exchange/WebPageRecipes.h"
#include "exchange/WebRecipeStore.h"
#include "platform/widgets/ErrorBoundary.h"
#include "platform/widgets/FileDialog.h"
#include "platform/widgets/MessageBox.h"
#include "store/DBLib.h"
#include "store/RecipeBackups.h"
#include "store/TextNormalization.h"
#include "windows/ConflictQuestion.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The same title names the window, the file dialog and every message box.
QString title()
{
    return WebPageImportWindow::tr("Import from Web Page");
}

// A recipe page answers in seconds; one that dawdles or grows past any page's size is not waited for.
HttpClient::Limits pageLimits(const HttpCancel *cancel)
{
    HttpClient::Limits limits;
    limits.idleTimeoutMs = 15000;
    limits.totalTimeoutMs = 60000;
    limits.maxBytes = WebPageRecipes::kLargestPage;
    // The cancel object lets reject() stop a page under way; redirects may lead to any web
    // address.
    limits.cancel = cancel;
    limits.redirectsToAnyWebAddress = true;
    return limits;
}

QString describe(const WebRecipe &recipe)
{
    const qsizetype lines = recipe.drink.lines.size();
    const QString name = shownText(recipe.drink.name);
    // One ingredient has its own text; other counts go through tr's %n plural forms.
    return lines == 1 ? WebPageImportWindow::tr("%1 (1 ingredient)").arg(name)
                      : WebPageImportWindow::tr("%1 (%n ingredients)", nullptr, int(lines)).arg(name);
}

QString linesOf(const WebRecipe &recipe)
{
    QStringList lines;
    // The tooltip shows the recipe's ingredient lines, one per line.
    for (const ExchangedDrink::Line &line : recipe.drink.lines)
        lines.append(ingredientLineText(line));
    return lines.join(u'\n');
}

} // namespace

WebPageImportWindow::WebPageImportWindow(DBLib &db, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_address(new QLineEdit(this))
    , m_recipes(new QListWidget(this))
    , m_status(new QLabel(this))
    , m_read(new QPushButton(tr("&Read Page"), this))
    , m_import(nullptr)
    , m_cancel(new HttpCancel)
{
    // m_cancel is created in the initializer list without a parent and is parented to the window
    // here.
    m_cancel->setParent(this);
    setObjectName(QStringLiteral("frmImportWebPage"));
    setWindowTitle(title());
    m_address->setObjectName(QStringLiteral("txtAddress"));
    m_address->setPlaceholderText(QStringLiteral("https://"));
    m_recipes->setObjectName(QStringLiteral("lstRecipes"));
    m_recipes->setAccessibleName(tr("Recipes on the page"));
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setWordWrap(true);
    m_read->setObjectName(QStringLiteral("cmdRead"));
    auto *savedPage = new QPushButton(tr("&Saved Page..."), this);
    savedPage->setObjectName(QStringLiteral("cmdSavedPage"));
    auto *addressCaption = new QLabel(tr("&Address of a recipe page:"), this);
    addressCaption->setBuddy(m_address);
    auto *recipesCaption = new QLabel(tr("Re&cipes on the page:"), this);
    recipesCaption->setBuddy(m_recipes);

    auto *buttons = new QDialogButtonBox(this);
    // m_import starts as null and exists only from here; updateButtons(), at the end of the
    // constructor, relies on it.
    m_import = buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole);
    m_import->setObjectName(QStringLiteral("cmdImport"));
    QPushButton *cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cmdCancel"));

    // Each action runs inside ErrorBoundary::run, as importChosen and chooseSavedPage do.
    connect(m_read, &QPushButton::clicked, this, [this] { ErrorBoundary::run(this, [this] { readPage(); }); });
    // Enter in the address box reads the page.
    connect(m_address, &QLineEdit::returnPressed, m_read, &QPushButton::click);
    connect(m_address, &QLineEdit::textChanged, this, &WebPageImportWindow::updateButtons);
    connect(
        savedPage, &QPushButton::clicked, this, [this] { ErrorBoundary::run(this, [this] { chooseSavedPage(); }); });
    connect(m_import, &QPushButton::clicked, this, [this] { ErrorBoundary::run(this, [this] { importChosen(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Checking or unchecking a recipe enables or disables Import.
    connect(m_recipes, &QListWidget::itemChanged, this, &WebPageImportWindow::updateButtons);

    auto *addressRow = new QHBoxLayout;
    addressRow->addWidget(m_address, 1);
    addressRow->addWidget(m_read);
    addressRow->addWidget(savedPage);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(addressCaption);
    layout->addLayout(addressRow);
    layout->addWidget(recipesCaption);
    layout->addWidget(m_recipes, 1);
    layout->addWidget(m_status);
    layout->addWidget(buttons);
    resize(560, 420);
    // At first the address is empty and there are no recipes, so Read and Import are both
    // disabled.
    updateButtons();
}

void WebPageImportWindow::reject()
{
    // A page under way stops at once; the window closes without waiting for it.
    m_cancel->cancel();
    QDialog::reject();
}

void WebPageImportWindow::chooseSavedPage()
{
    const QString file
        = FileDialog::getOpenFileName(this, title(), QDir::homePath(), tr("Web pages (*.html *.htm);;All files (*)"));
    if (file.isEmpty())
        return;
    // The native separators are only for display; fetch() turns the path back into a file URL.
    m_address->setText(QDir::toNativeSeparators(file));
    readPage();
}

QByteArray WebPageImportWindow::fetch(const QString &address, QString &sourceName)
{
    // A saved page that exists is read from the disk; anything else is a web address, "https://" or not.
    const QUrl typed = QUrl::fromUserInput(address, QDir::currentPath());
    if (typed.isLocalFile()) {
        sourceName = typed.toLocalFile();
        return readWholeFile(sourceName, tr("a web page"), WebPageRecipes::kLargestPage);
    }
    // Any other scheme, such as ftp, is refused.
    if (typed.scheme() != u"http" && typed.scheme() != u"https")
        throw DrinkFileError(tr("%1 is not a web address (http or https) or a saved page.").arg(address));
    // RemoveUserInfo keeps a user name or password out of the status and the messages.
    sourceName = typed.toDisplayString(QUrl::RemoveUserInfo);
    const HttpResponse answer = HttpClient::get(typed, pageLimits(m_cancel));
    // arrived() false means no answer came, and answer.error says why; succeeded() false means the
    // site answered with a status that is not success, and that status is shown.
    if (!answer.arrived())
        throw DrinkFileError(tr("%1 could not be read: %2").arg(sourceName, answer.error));
    if (!answer.succeeded())
        throw DrinkFileError(tr("%1 could not be read: the site answered %2.").arg(sourceName).arg(answer.status));
    return answer.body;
}

void WebPageImportWindow::readPage()
{
    const QString address = m_address->text().trimmed();
    // An empty address, or a read already under way, returns at once rather than starting another
    // read.
    if (address.isEmpty() || m_reading)
        return;
    m_reading = true;
    // The old results are dropped before reading, so a read that fails leaves nothing to import.
    m_found.clear();
    m_recipes->clear();
    m_status->setText(tr("Reading %1...").arg(address));
    updateButtons();
    try {
        QString sourceName;
        const QByteArray page = fetch(address, sourceName);
        const WebPageRecipes read = readWebPageRecipes(page, sourceName);
        showRecipes(read.recipes);
        QString status = read.recipes.size() == 1 ? tr("1 recipe found.")
                                                  : tr("%n recipes found.", nullptr, int(read.recipes.size()));
        if (!read.unreadBlocks.isEmpty())
            status += u' ' + tr("Part of the page could not be read: %1").arg(read.unreadBlocks.join(u' '));
        m_status->setText(status);
    } catch (const std::exception &error) {
        // Errors go to the status line, not to a message box; either way m_reading is reset and
        // the buttons updated below.
        m_status->setText(QString::fromUtf8(error.what()));
    }
    m_reading = false;
    updateButtons();
}

void WebPageImportWindow::showRecipes(const QList<WebRecipe> &recipes)
{
    // Rows of m_found and of the list match one to one; importChosen pairs them by row.
    m_found = recipes;
    // Setting each check state would fire itemChanged and updateButtons for every item; readPage
    // updates the buttons once afterwards.
    const QSignalBlocker quiet(m_recipes);
    for (const WebRecipe &recipe : recipes) {
        auto *item = new QListWidgetItem(describe(recipe), m_recipes);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        item->setToolTip(linesOf(recipe));
    }
    m_recipes->setCurrentRow(recipes.isEmpty() ? -1 : 0);
}

void WebPageImportWindow::importChosen()
{
    QList<WebRecipe> chosen;
    for (int row = 0; row < m_recipes->count(); ++row) {
        if (m_recipes->item(row)->checkState() == Qt::Checked)
            chosen.append(m_found.value(row));
    }
    if (chosen.isEmpty())
        return;
    try {
        QList<ExchangedDrink> drinks;
        for (const WebRecipe &recipe : std::as_const(chosen))
            drinks.append(recipe.drink);
        // Asks only about names already taken; a cancel returns before any backup or change.
        const ConflictAnswer conflict = askOnConflict(this, DrinkFileImport(m_db).namesTaken(drinks), title());
        if (conflict.cancelled)
            return;
        // A page may bring many drinks: the recipes as they were stay in Backups.
        RecipeBackups(m_db.database()).make();
        // The backup above comes first, so the recipes as they were are kept before any is added
        // or replaced.
        const DrinkFileImport::Result result = WebRecipeStore::addRecipes(m_db, chosen, conflict.onConflict);
        // Counts every recipe that was stored, whether as new, under a new name, or in place of
        // another.
        m_added = result.added + result.renamed + result.replaced;
        MessageBox::show(this, DrinkFileImport::summary(result), title());
        // Closes only after a successful import; after an error the window stays open and the
        // choices remain.
        accept();
    } catch (const std::exception &error) {
        MessageBox::show(this, tr("Nothing was imported. %1").arg(QString::fromUtf8(error.what())), title(),
            QMessageBox::Ok, QMessageBox::Warning);
    }
}

void WebPageImportWindow::updateButtons()
{
    m_read->setEnabled(!m_reading && !m_address->text().trimmed().isEmpty());
    bool anyChosen = false;
    // Stops at the first checked recipe.
    for (int row = 0; row < m_recipes->count() && !anyChosen; ++row)
        anyChosen = m_recipes->item(row)->checkState() == Qt::Checked;
    m_import->setEnabled(!m_reading && anyChosen);
    // Enter reads the page while there is nothing to import and imports once any recipe is
    // checked.
    m_read->setDefault(!m_import->isEnabled());
    m_import->setDefault(m_import->isEnabled());
}
