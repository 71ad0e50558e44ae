// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/DBLib.h"
#include "store/TextEncoding.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A fresh recipe database in a temporary folder, with small helpers that write rows directly,
// so a test states exactly the data it needs.
class StoreFixture
{
public:
    static QByteArray key() { return QByteArrayLiteral("test-key"); }

    StoreFixture()
    {
        QVERIFY2(m_dir.isValid(), "no temporary folder");
        db = DBLib::createDrinkDatabase(file(), key());
    }

    QString file() const { return m_dir.filePath(QStringLiteral("Pourwell.dat")); }
    QString dir() const { return m_dir.path(); }

    void addIngredient(qint32 id, const QString &name, bool nonAlcohol = false, bool inStock = false)
    {
        db->ExecuteSql("INSERT INTO Ingredients (ID, Ingredient, NonAlcohol, CurrentStock) VALUES (?, ?, ?, ?)", id,
            name, nonAlcohol, inStock);
    }

    void addDrink(qint32 id, const QString &name, std::initializer_list<qint32> ingredientIds)
    {
        db->ExecuteSql("INSERT INTO Drinks (ID, Name, GlassType) VALUES (?, ?, 1)", id, EncodeText(name));
        for (const qint32 ingredient : ingredientIds)
            db->ExecuteSql("INSERT INTO DrinkInfo (DrinkID, IngID, Amount) VALUES (?, ?, ?)", id, ingredient,
                EncodeText(QStringLiteral("1 oz")));
    }

    void setInStock(qint32 ingredientId, bool inStock)
    {
        db->ExecuteSql("UPDATE Ingredients SET CurrentStock = ? WHERE ID = ?", inStock, ingredientId);
    }

    // Takes away what layout 9 added beside the tables (its triggers): a test that makes a file of an older layout
    // starts from here, as such a file has none of them; newer engines refuse to rename a table while a trigger names
    // one that is gone.
    void dropLayout9Triggers()
    {
        db->database().executeScript(
            "DROP TRIGGER DrinkStrengthsAfterInsert; DROP TRIGGER DrinkStrengthsAfterUpdate; DROP TRIGGER "
            "DrinkStrengthsAfterDelete; DROP TRIGGER DrinkStrengthsAfterIngredient; DROP TRIGGER "
            "DrinkTagsAfterDrinkDelete;");
    }

    qint64 scalar(const char *sql)
    {
        SqlQuery query = db->OpenReadRecordset(sql);
        return query.next() ? query.int64(0) : -1;
    }

    std::unique_ptr<DBLib> db;

private:
    QTemporaryDir m_dir;
};

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
