#pragma once

#include "store/DrinkListEntry.h"
#include "mainwindow/LetterIndex.h"
#include "store/ViewFlag.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class DBLib;
class DrinkListModel;
class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QTimer;
class Slideshow;
class SplashWindow;

// frmMain: the drink list with its five views and search box, the recipe of the selected drink,
// and the menu bar that reaches every other window.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The view numbers the settings remember (value saveDrinkListSelection).
    enum View { AllDrinks = 1, CurrentStock = 2, NonAlcoholic = 3, CurrentStockNonAlcoholic = 4, Favorites = 5 };

    MainWindow(DBLib &db, const QString &dataFolder, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The load step: colors, saved view, first fill (progress on the splash when given).
    void load(SplashWindow *splash);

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

    QString selectedDrinkName() const { return m_selectedName; }
    qint32 selectedDrinkId() const { return m_selectedId; }
    // The id of the last shown drink that has not been submitted yet.
    static qint32 SubmitDrinkID;

    QString progressCount() const { return m_progressCount; }
    DrinkListModel *drinkListModel() const { return m_model; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWidgets();
    void buildMenus();
    QAction *addEntry(QMenu *menu, const char *objectName, const QString &caption,
                      const QKeySequence &shortcut = {});
    void applyColors();
    void RefreshViewChecks();
    void toggleSaveDrinkListOnExit();
    void runViewMenu(void (MainWindow::*view)(bool));

    using Fill = std::function<DrinkList(const std::function<void(int)> &progress)>;
    void runView(View view, bool outputToSplashScreen, bool longRunning, bool availability, const Fill &fill);
    DrinkList fillAvailability(ViewFlag flag, const std::function<void(int)> &progress);
    void setProgressMaximum(double count, int extra);

    void showSelectedDrink();
    int selectedRow() const;
    void deleteSelectedDrink();
    void addSelectedToShoppingList();
    void setSelectedFavorite(bool favorite);
    void searchDrinks();
    void popupEditMenu();
    void openColorWindow();
    void openSlideshowWindow();
    void openAboutBox();
    void reportError(const QString &message);

    DBLib &m_db;
    QString m_dataFolder;
    DrinkListModel *m_model;
    LetterIndex m_letterIndex;
    QString m_progressCount;
    QString m_selectedName;
    qint32 m_selectedId = 0;
    QPointer<SplashWindow> m_splash;

    // Controls, named as the rest of the program and the tests know them.
    QListView *m_lstDrinks = nullptr;
    QLineEdit *m_txtSearch = nullptr;
    QLabel *m_lblDrink = nullptr;
    QListWidget *m_lstIngredients = nullptr;
    QPlainTextEdit *m_lblDescription = nullptr;
    QLabel *m_lblGlassType = nullptr;
    QLabel *m_picglass = nullptr;
    QLabel *m_image1 = nullptr;
    QLabel *m_statusPanels[3] = {};
    QProgressBar *m_progressBar = nullptr;
    QTimer *m_timerClearPerformance = nullptr;
    QMenu *m_editMenu = nullptr;
    Slideshow *m_slideshow = nullptr;
    QList<QAction *> m_lockedDuringViews;
};
