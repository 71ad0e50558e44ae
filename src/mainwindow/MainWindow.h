// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainwindow/FirstScreen.h"
#include "mainwindow/LetterIndex.h"
#include "mainwindow/MainMenu.h"
#include "recipes/DrinkFilter.h"
#include "store/DrinkListEntry.h"
#include "store/DrinkViews.h"
#include "store/UndoSnapshots.h"

#include <QMainWindow>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

class DBLib;
class DrinkListModel;
class DrinkListView;
class QComboBox;
class QLabel;
class QLineEdit;
class ProgressReport;
class QProgressBar;
class QSplitter;
class QTimer;
class QUndoStack;
class RecipePane;
class Slideshow;
class SplashWindow;

// frmMain: the drink list with its five views and search box, the recipe of the selected drink,
// and the menu bar that reaches every other window.
//
// The list's selection is the one truth: the position counter, the recipe pane and the Edit entries that act on
// a drink all follow it. With nothing selected the pane is empty and those entries are disabled.
class AvailabilityIndexLoader;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(DBLib &db, const QString &dataFolder, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The load step: colors, window placement, saved view, first fill (progress on the splash when given).
    void load(SplashWindow *splash);
    // A word for the user in the status bar that stays until the bar has news of its own.
    void showNotice(const QString &text);

    void LoadDrinks(bool outputToSplashScreen);
    void ShowAllDrinks(bool outputToSplashScreen);
    void ShowFavorites(bool outputToSplashScreen);
    void ShowCurrentStock(bool outputToSplashScreen);
    void ShowNonAlcoholic(bool outputToSplashScreen);
    void ShowCurrentStockNonAlcoholic(bool outputToSplashScreen);
    void DisableMenus();
    void EnableMenus();
    void BuildLetterIndex();
    const LetterIndex &letterIndex() const { return m_letterIndex; }
    // Closes every open window from the last opened to the first; stops if one refuses.
    void UnloadForms();

    // The drink selected in the list, if any.
    std::optional<DrinkListEntry> selectedDrink() const;
    QString selectedDrinkName() const;
    qint32 selectedDrinkId() const;
    // Selects the drink of this id when the current view lists it, as a click in the list does; false otherwise.
    bool selectDrinkById(qint32 drinkId);
    // The id of the last shown drink that has not been submitted yet.
    static qint32 SubmitDrinkID;

    QString progressCount() const { return m_progressCount; }
    DrinkListModel *drinkListModel() const { return m_model; }
    const MainMenu &menu() const { return *m_menu; }

    // Connects a menu entry to its command, run inside the error boundary, and makes it available. An entry
    // without a command stays disabled rather than doing nothing.
    void setCommand(QAction *action, const std::function<void()> &command);

    // What happens after a new drink is saved: the offer to submit it (the submission window; tests record it).
    using SubmissionOffer = std::function<void(qint32 drinkId)>;
    void setSubmissionOffer(SubmissionOffer offer) { m_offerSubmission = std::move(offer); }

    // How many drinks a start reads in full before the first paint; with more, it shows a first screen of them and
    // reads the rest after that paint (FirstScreen).
    void setDrinksReadAtOnce(qint64 count) { m_drinksReadAtOnce = count; }

    // Keeps the window's size, place and splitter, as closing it does.
    void saveWindowPlacement() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWidgets();
    void connectCommands();
    void applyColors();
    void placeWindow();

    // Views.
    void RefreshViewChecks();
    void toggleSaveDrinkListOnExit();
    void runViewMenu(DrinkView view);
    // A fill that keeps what the list shows until the new drinks are read replaces a first screen without a blank.
    enum class WhileReading { Clear, KeepShown };
    void showView(DrinkView view, bool outputToSplashScreen, WhileReading whileReading = WhileReading::Clear);
    void showFirstScreen();
    void fillAfterFirstScreen();
    void quitWhenIdle();
    // Builds what answers the availability views from memory, beside the open window.
    void startAvailabilityIndex();
    QString emptyViewText(const ViewPlan &plan) const;
    // The drinks of a planned view, narrowed by the filter when one is set.
    CompactDrinkList readView(const ViewPlan &plan, const ProgressCallback &progress);
    // Strongest first; in name order among drinks of one strength, and after them those of no known strength.
    void orderByStrength(CompactDrinkList &drinks);

    // The filter beside the views: by tag, by rating, by strength.
    QWidget *buildFilterRow(QWidget *parent);
    void filterChanged();
    // Offers the tags in use; the chosen one stays chosen while some drink has it.
    void refreshTagFilter();
    // Back to every drink of the view, without filling it again.
    void clearFilter();
    void rateSelectedDrink(int stars);

    // Selection, recipe pane and the Edit entries that follow them.
    void showSelectedDrink();
    void selectRow(int row);
    static QString loadTimeText(qint64 milliseconds);
    void updateCommandStates();
    void searchDrinks();

    // Edit commands.
    void deleteSelectedDrink();
    void addSelectedToShoppingList();
    void setSelectedFavorite(bool favorite);
    void setSelectedDrinkPicture();
    void removeSelectedDrinkPicture();
    void changeSelectedDrinkPicture(const QString &undoText, const QByteArray &picture);
    void removeRowKeepingPlace(int row);
    void addDrink();
    void modifyDrink();
    void editIngredients();
    void editIngredientList(bool stock);
    // The print window with the shown drink chosen; for a preview, that recipe previewed at once.
    void openPrintWindow(bool preview);
    void reloadViewsBuiltOn(bool stock, bool nonAlcoholic);
    void showSavedDrink(const DrinkListEntry &drink, int replacedRow);
    void popupEditMenu();
    void openColorWindow();
    void openSlideshowWindow();
    void openAboutBox();
    void checkForUpdates();
    void submitSelectedDrink();
    void offerSubmission(qint32 drinkId);
    void openBuyNextWindow();
    void openPartyPlanner();
    void restoreFromBackup();
    void importRecipes();
    void exportRecipes();
    void importWebPage();
    void exportBar();
    void importBar();

    // Undo and redo, as many steps back as a session needs.
    static constexpr int kUndoSteps = 100;
    void connectUndo();
    void recordDrinkChange(const QString &text, const QList<UndoSnapshots::Drink> &before,
        const QList<UndoSnapshots::Drink> &after, qint32 shownAfter);
    void recordListsChange(const QString &text, const UndoSnapshots::Lists &before, const UndoSnapshots::Lists &after);
    void showAfterUndo(qint32 drinkId);
    void toggleCountSubstitutes();

    DBLib &m_db;
    DrinkViews m_views;
    // The view on show; the View menu's marks follow it.
    DrinkView m_view = DrinkView::AllDrinks;
    QString m_dataFolder;
    DrinkListModel *m_model;
    LetterIndex m_letterIndex;
    QString m_progressCount;
    // How many drinks the last view counted before reading them (all of them, for the all-drinks view).
    qint64 m_viewCount = 0;
    QPointer<SplashWindow> m_splash;
    bool m_viewRunning = false;
    qint64 m_drinksReadAtOnce = FirstScreen::kReadAtOnceUpTo;
    // Entries whose command exists; all others stay disabled.
    QSet<QAction *> m_available;
    SubmissionOffer m_offerSubmission;

    // Controls, named as the rest of the program and the tests know them.
    std::unique_ptr<MainMenu> m_menu;
    QUndoStack *m_undoStack;
    QSplitter *m_splitter = nullptr;
    DrinkListView *m_lstDrinks = nullptr;
    QLineEdit *m_txtSearch = nullptr;
    QComboBox *m_cboTagFilter = nullptr;
    QComboBox *m_cboRatingFilter = nullptr;
    QComboBox *m_cboStrengthFilter = nullptr;
    DrinkFilter m_filter;
    RecipePane *m_recipe = nullptr;
    QLabel *m_statusPanels[3] = {};
    QProgressBar *m_progressBar = nullptr;
    // Long work in the windows it opens, shown on the progress bar and the first status panel.
    ProgressReport *m_progressReport = nullptr;
    QTimer *m_timerClearPerformance = nullptr;
    QString m_loadTimeShown; // the load time on the status bar, until the timer clears it
    Slideshow *m_slideshow = nullptr;
    AvailabilityIndexLoader *m_indexLoader = nullptr;
};
