// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/IngredientFamilies.h"

#include <QDialog>

class DBLib;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class ProgressReport;
class QPushButton;
class QTableWidget;

// frmModifyIngredients: every ingredient in a grid; its non-alcoholic mark, strength, family ("Kind of:"), other
// names and always-on-hand mark can be changed, and an ingredient that no recipe uses can be deleted.
class IngredientEditorWindow : public QDialog
{
    Q_OBJECT

public:
    IngredientEditorWindow(DBLib &db, ProgressReport *progress, QWidget *parent = nullptr);

    // Whether a non-alcoholic mark, a family or an always-on-hand mark was stored while the window was open.
    bool marksChanged() const { return m_marksChanged; }

    void LoadIngredientGrid();
    void ShowIngredient(qint32 id, const QString &name, const QString &yesNoText);
    void RefreshDeleteButton(qint32 id);

private:
    void backUpOnce();
    void applyFilter(const QString &text);
    void chooseTopMatch();
    void showCurrentRow();
    void update();
    void remove();
    qint32 selectedId() const;
    void showFamily(qint32 id);
    IngredientFamilies::Marks familyMarks() const;

    DBLib &m_db;
    ProgressReport *m_progress;
    QTableWidget *m_grid;
    QLabel *m_lblIngredient;
    QLineEdit *m_strength = nullptr;
    QComboBox *m_nonAlcoholic;
    QComboBox *m_kindOf = nullptr;
    QLabel *m_lblKinds = nullptr;
    QCheckBox *m_anyKind = nullptr;
    QCheckBox *m_alwaysOnHand = nullptr;
    QLineEdit *m_otherNames = nullptr;
    QPushButton *m_update;
    QPushButton *m_delete;
    QLineEdit *m_txtID;
    QLineEdit *m_filter = nullptr;
    int m_currentRow = -1;
    bool m_marksChanged = false;
    bool m_backedUp = false;
};
