// The recipe of the selected drink, the position counter, and the Edit entries that follow it.
#include "mainwindow/MainWindow.h"

#include "platform/DatabaseError.h"
#include "store/DrinkDetail.h"
#include "mainwindow/DrinkListModel.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>

void MainWindow::showSelectedDrink()
{
    const QModelIndex current = m_lstDrinks->currentIndex();
    const QString of = QStringLiteral(" Drink of ") + QString::number(m_model->rowCount());
    if (!current.isValid()) {
        m_statusPanels[2]->setText(QStringLiteral("0") + of);
        return;
    }
    m_statusPanels[2]->setText(QString::number(current.row() + 1) + of);

    const DrinkListEntry &entry = m_model->drinkAt(current.row());
    m_selectedName = entry.name;
    m_selectedId = entry.id;

    std::optional<DrinkDetail> detail;
    try {
        detail = readDrinkDetail(m_db, entry.id);
    } catch (const DatabaseError &error) {
        reportError(error.describe());
        return;
    }
    if (!detail)
        return; // removed meanwhile; the pane keeps what it showed

    findChild<QAction *>(QStringLiteral("mnuSubmitDrink"))->setVisible(!detail->submitted);
    if (!detail->submitted)
        SubmitDrinkID = detail->id;
    findChild<QAction *>(QStringLiteral("mnuMarkAsFavorite"))->setVisible(!detail->favorite);
    findChild<QAction *>(QStringLiteral("mnuRemoveFromFavorites"))->setVisible(detail->favorite);

    m_lstIngredients->clear();
    m_lblDrink->setText(entry.name);
    m_lblDescription->setPlainText(detail->directions);
    // A missing or unreadable picture leaves the frame empty.
    QPixmap glass;
    if (glass.load(QDir(m_dataFolder).filePath(QStringLiteral("Images/%1.gif").arg(detail->glassId))))
        m_picglass->setPixmap(glass);
    else
        m_picglass->clear();
    m_lblGlassType->setText(detail->glassName);
    m_lstIngredients->addItems(detail->lines);
}
