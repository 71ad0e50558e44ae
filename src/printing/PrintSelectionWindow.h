// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/RecipeCard.h"
#include "store/DrinkListEntry.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>

class DBLib;
class LinePrinter;
class QComboBox;
class QPrinter;
class QListWidget;
class QPushButton;
class QRadioButton;

// frmPrintList ("Drink Print Selection"): the drinks of the main window's view; the selected ones print as recipes
// (line by line through the print queue file, or as laid-out recipe cards, as chosen and remembered) or as 3x5
// index cards (drawn from the main window's recipe pane).
class PrintSelectionWindow : public QDialog
{
    Q_OBJECT

public:
    // What the recipe pane shows once a drink of the list is selected in the main window.
    struct PaneText {
        QStringList ingredientLines;
        QString directions;
        QString glassName;
        QString strength;
        QImage picture; // the drink's own, else its glass; null: none
    };
    // Selects the drink of that row of the main list (so the pane shows it) and returns what the pane shows.
    using ShowDrink = std::function<std::optional<PaneText>(int row)>;

    PrintSelectionWindow(
        DBLib &db, const DrinkList &drinks, const QString &dataFolder, ShowDrink showDrink, QWidget *parent = nullptr);

    QListWidget *drinkList() const { return m_lstPrintDrinks; }
    // Shows the selected recipes as they will print, in the preview window.
    void previewRecipes() { preview(Kind::Recipes); }

    // The directions of a card cut into pieces: a piece ends at the first space that stands 76 or more characters
    // after its first character.
    static QStringList cardPieces(const QString &directions);

private:
    enum class Kind { Recipes, Cards };

    void refreshEnabled();
    void printRegular();
    void printCards();
    void preview(Kind kind);
    void exportPdf(Kind kind);
    QList<int> selectedRows() const;
    // The queue of the selected recipes, written to the queue file and read back; nothing when there is none.
    std::optional<QStringList> queueSelected();
    // Draws one kind into a job (the cards one to a page); false when a card's drink is gone.
    void drawRecipes(LinePrinter &job, const QStringList &queue);
    bool drawCard(LinePrinter &job, int row);
    // The selected recipes as recipe cards; nothing when none is left.
    bool recipeCardsChosen() const;
    RecipeCard::Paper recipeCardPaper() const;
    std::optional<QList<RecipeCard::Content>> selectedRecipeCards();
    void rememberRecipeStyle();
    void drawSelection(LinePrinter &job, Kind kind, const QStringList &queue);
    enum class CardSide { Left, Right };
    // Where the card lies in the printer's feed, as the Left and Right Side Printing options say.
    static void setUpCardPage(QPrinter &printer, CardSide side);
    CardSide cardSide() const;

    DBLib &m_db;
    DrinkList m_drinks;
    QString m_queueFile;
    ShowDrink m_showDrink;
    QListWidget *m_lstPrintDrinks;
    QPushButton *m_cmdPrintRegular;
    QPushButton *m_cmdPrintIndex;
    QList<QWidget *> m_needSelection;
    QRadioButton *m_optionLeft;
    QRadioButton *m_optionRight;
    QComboBox *m_recipeStyle = nullptr;
    QComboBox *m_recipePaper = nullptr;
};
