#pragma once

#include "store/DrinkListEntry.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>

class DBLib;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

// frmPrintList ("Drink Print Selection"): the drinks of the main window's view; the selected ones print as recipes
// (through the print queue file) or as 3x5 index cards (drawn from the main window's recipe pane).
class PrintSelectionWindow : public QDialog
{
    Q_OBJECT

public:
    // What the recipe pane shows once a drink of the list is selected in the main window.
    struct PaneText {
        QStringList ingredientLines;
        QString directions;
        QString glassName;
    };
    // Selects the drink of that row of the main list (so the pane shows it) and returns what the pane shows.
    using ShowDrink = std::function<std::optional<PaneText>(int row)>;

    PrintSelectionWindow(
        DBLib &db, const DrinkList &drinks, const QString &dataFolder, ShowDrink showDrink, QWidget *parent = nullptr);

    QListWidget *drinkList() const { return m_lstPrintDrinks; }

    // The directions of a card cut into pieces: a piece ends at the first space that stands 76 or more characters
    // after its first character.
    static QStringList cardPieces(const QString &directions);

private:
    void refreshEnabled();
    void printRegular();
    void printCards();
    QList<int> selectedRows() const;

    DBLib &m_db;
    DrinkList m_drinks;
    QString m_queueFile;
    ShowDrink m_showDrink;
    QListWidget *m_lstPrintDrinks;
    QPushButton *m_cmdPrintRegular;
    QPushButton *m_cmdPrintIndex;
    QRadioButton *m_optionLeft;
    QRadioButton *m_optionRight;
    QTimer *m_timer1;
};
