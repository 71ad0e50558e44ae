// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/StoreFixture.h"
#include "starterdb/StarterDatabase.h"
#include "store/DBLib.h"
#include "store/ViewFlag.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <pugixml.hpp>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

// The starter content in data/ is edited by hand. These checks hold it to what the program relies on,
// and name every drink, ingredient or file at fault. POURWELL_SOURCE_DIR may point at a copy of the
// source folder to try the checks on deliberately broken content.

namespace {

// One recipe line as read from drinks.xml; the noAlcohol mark is kept as the raw element text, so
// namesAndMarksAgree can report a value that is neither Y nor N.
struct RecipeLine {
    QString ingredient;
    QString noAlcohol;
};

// The name is stored exactly as written, so blanks around it can still be found. The glass is
// trimmed text that is only turned into a number when it is checked.
struct Drink {
    QString name;
    QString glass;
    QList<RecipeLine> lines;

    // What the non-alcoholic view must show: a drink with lines, every one of them marked non-alcoholic.
    bool nonAlcoholic() const
    {
        // The match is case-sensitive, so a line marked "y" counts as alcoholic.
        const auto markedY = [](const RecipeLine &line) { return line.noAlcohol == u"Y"; };
        // The isEmpty test is needed because std::all_of is true on an empty range: without it, a
        // drink with no lines would count as non-alcoholic.
        return !lines.isEmpty() && std::all_of(lines.cbegin(), lines.cend(), markedY);
    }
};

// The id is kept as text, so a missing, non-numeric or repeated id can be named in a fault
// message.
struct SubstituteGroup {
    QString id;
    QStringList members;
};

// pugixml gives an empty string for a missing node or one without text, so an absent child reads
// as "" and the checks report it.
QString textOf(const pugi::xml_node &node)
{
    return QString::fromUtf8(node.text().get());
}

// Ingredient names a reader would take for the same thing: "Half-and-half" and "half and half".
QString looseKey(const QString &name)
{
    // For example, "Half-and-half" becomes "halfandhalf", and so does "half and half". Only spaces
    // and hyphens are removed; tabs and other punctuation still make keys differ.
    QString key = name.toLower();
    key.remove(u' ');
    key.remove(u'-');
    return key;
}

QString quoted(const QString &text)
{
    // Quotes make an empty name, or one with blanks at its edges, visible in a fault message.
    return u'"' + text + u'"';
}

} // namespace

// initTestCase reads the four XML files into the members and builds a database from them once.
// Each slot then gathers every fault into a list before it fails, so one run names all offending
// entries.
class TestStarterContent : public QObject
{
    Q_OBJECT

private:
    QString m_dataDir;
    QList<Drink> m_drinks;
    QMap<int, QString> m_glassTypes;
    // Every glass element is counted here, because the map keeps only one name per id and would
    // hide a repeated id.
    int m_glassEntries = 0;
    QList<std::pair<QString, QString>> m_tips;
    QList<SubstituteGroup> m_groups;
    QTemporaryDir m_dbDir;
    // Stays null when building or opening the database throws; the database checks then fail with
    // m_buildError.
    std::unique_ptr<DBLib> m_db;
    QString m_buildError;

    QString dataFile(const QString &relative) const { return QDir(m_dataDir).filePath(relative); }

    bool loadXml(pugi::xml_document &document, const QString &name)
    {
        // A file that cannot be read gives empty bytes, which do not parse, so a missing file
        // fails with a warning rather than loading as an empty list.
        const QByteArray text = fileBytes(dataFile(name));
        const pugi::xml_parse_result parsed = document.load_buffer(text.constData(), size_t(text.size()));
        if (!parsed)
            qWarning("%s: %s at byte %lld", qPrintable(name), parsed.description(), qlonglong(parsed.offset));
        return bool(parsed);
    }

    // Names are taken exactly as written, without trimming; substitute group members must match
    // one of these spellings.
    QSet<QString> usedIngredients() const
    {
        QSet<QString> names;
        for (const Drink &drink : m_drinks) {
            for (const RecipeLine &line : drink.lines)
                names.insert(line.ingredient);
        }
        return names;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("POURWELL_SOURCE_DIR"), "POURWELL_SOURCE_DIR names no source folder");
        // All starter files are read from the data folder of the named source tree, not from the
        // build folder.
        m_dataDir = qEnvironmentVariable("POURWELL_SOURCE_DIR") + QStringLiteral("/data");

        pugi::xml_document drinks;
        QVERIFY2(loadXml(drinks, QStringLiteral("drinks.xml")), qPrintable(m_dataDir));
        // Only children named drink are read; other elements under the root are ignored.
        for (const pugi::xml_node &node : drinks.document_element().children("drink")) {
            Drink drink { textOf(node.child("name")), textOf(node.child("glassType")).trimmed(), {} };
            for (const pugi::xml_node &line : node.child("ingredients").children("ingredient"))
                drink.lines.append({ textOf(line.child("type")), textOf(line.child("noAlcohol")) });
            m_drinks.append(drink);
        }

        pugi::xml_document glasses;
        QVERIFY(loadXml(glasses, QStringLiteral("glasstypes.xml")));
        for (const pugi::xml_node &glass : glasses.document_element().children("glass")) {
            // A missing or non-numeric id reads as 0 through as_int. A repeated id overwrites the
            // earlier name, and the entry count still grows.
            m_glassTypes.insert(glass.attribute("id").as_int(), textOf(glass).trimmed());
            ++m_glassEntries;
        }

        pugi::xml_document tips;
        QVERIFY(loadXml(tips, QStringLiteral("tips.xml")));
        for (const pugi::xml_node &tip : tips.document_element().children("tip"))
            m_tips.append({ textOf(tip.child("title")).trimmed(), textOf(tip.child("text")).trimmed() });

        pugi::xml_document substitutes;
        QVERIFY(loadXml(substitutes, QStringLiteral("substitutes.xml")));
        for (const pugi::xml_node &node : substitutes.document_element().children("group")) {
            // A missing id attribute gives an empty id, which then fails the number check.
            SubstituteGroup group { QString::fromUtf8(node.attribute("id").value()), {} };
            for (const pugi::xml_node &member : node.children("ingredient"))
                group.members.append(textOf(member).trimmed());
            m_groups.append(group);
        }

        // A build failure is reported by the database checks, so the file checks still run and say why.
        const QString file = m_dbDir.filePath(QStringLiteral("Pourwell.dat"));
        const QByteArray key = QByteArrayLiteral("starter-content-check");
        // Build and open share one key; an exception from either step leaves m_db null and keeps
        // its message.
        try {
            StarterDatabase::build(m_dataDir, file, key);
            m_db = DBLib::OpenDrinkDatabase(file, key);
        } catch (const std::exception &error) {
            m_buildError = QString::fromUtf8(error.what());
        }
    }

    void holdsEnoughContent()
    {
        QVERIFY2(m_drinks.size() >= 150, qPrintable(QStringLiteral("only %1 drinks").arg(m_drinks.size())));
        const auto nonAlcoholic = std::count_if(
            m_drinks.cbegin(), m_drinks.cend(), [](const Drink &drink) { return drink.nonAlcoholic(); });
        QVERIFY2(nonAlcoholic >= 20, qPrintable(QStringLiteral("only %1 non-alcoholic drinks").arg(nonAlcoholic)));

        QVERIFY2(m_tips.size() >= 30, qPrintable(QStringLiteral("only %1 tips").arg(m_tips.size())));
        QStringList faults;
        // The fault message numbers tips from 1, in file order.
        for (qsizetype i = 0; i < m_tips.size(); ++i) {
            if (m_tips[i].first.isEmpty() || m_tips[i].second.isEmpty())
                faults << QStringLiteral("tip %1 (%2) lacks a title or a text").arg(i + 1).arg(quoted(m_tips[i].first));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

        // Together the two checks rule out repeated ids, gaps and id 0. For example, 25 entries
        // with keys 1..24 plus 0 would fail the key list.
        QCOMPARE(m_glassEntries, 25);
        QCOMPARE(m_glassTypes.keys(),
            QList<int>({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25 }));
        for (auto glass = m_glassTypes.cbegin(); glass != m_glassTypes.cend(); ++glass)
            QVERIFY2(!glass.value().isEmpty(), qPrintable(QStringLiteral("glass %1 has no name").arg(glass.key())));
    }

    void everyDrinkHasLinesAndAKnownGlass()
    {
        QStringList faults;
        for (const Drink &drink : m_drinks) {
            if (drink.lines.isEmpty())
                faults << QStringLiteral("%1 has no recipe lines").arg(quoted(drink.name));
            bool isNumber = false;
            const int glass = drink.glass.toInt(&isNumber);
            // toInt fails on empty text or text such as "2a", and a number outside the map, such
            // as 26, also counts as an unknown glass.
            if (!isNumber || !m_glassTypes.contains(glass))
                faults << QStringLiteral("%1 uses glass %2, which is not a glass type")
                              .arg(quoted(drink.name), quoted(drink.glass));
            for (const RecipeLine &line : drink.lines) {
                if (line.ingredient.trimmed().isEmpty())
                    faults << QStringLiteral("%1 has a recipe line without an ingredient").arg(quoted(drink.name));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void everyPictureLoads()
    {
        QStringList pictures;
        // One picture per glass id, e.g. glass 7 needs Images/7.gif to load.
        for (const int glass : m_glassTypes.keys())
            pictures << QStringLiteral("Images/%1.gif").arg(glass);
        pictures << QStringLiteral("Images/filenotfound.jpg");

        // The slide show list is written with backslashes and a leading one, as in "\Images\slide1.jpg".
        int slides = 0;
        const QString list = QString::fromUtf8(fileBytes(dataFile(QStringLiteral("custom.dat"))));
        for (QString entry : list.split(u'\n')) {
            // Trimming also drops a trailing carriage return. For example, "\Images\slide1.jpg\r"
            // becomes "/Images/slide1.jpg", and the leading slash is then removed.
            entry = entry.trimmed().replace(u'\\', u'/');
            if (entry.isEmpty())
                continue;
            if (entry.startsWith(u'/'))
                entry.remove(0, 1);
            pictures << entry;
            ++slides;
        }
        QVERIFY2(slides >= 8, qPrintable(QStringLiteral("custom.dat lists only %1 pictures").arg(slides)));

        QStringList faults;
        for (const QString &picture : std::as_const(pictures)) {
            // QImage is null both when the file is missing and when its format cannot be read, so
            // either case is reported.
            if (QImage(dataFile(picture)).isNull())
                faults << QStringLiteral("%1 does not load as a picture").arg(picture);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void namesAndMarksAgree()
    {
        QStringList faults;
        QSet<QString> drinkNames;
        for (const Drink &drink : std::as_const(m_drinks)) {
            // "Mojito" fails, and so does " MOJITO"; only the trimmed upper-case form is accepted.
            if (drink.name.trimmed().isEmpty() || drink.name != drink.name.trimmed().toUpper())
                faults << QStringLiteral("drink name %1 is not upper case without surrounding blanks")
                              .arg(quoted(drink.name));
            // This catches exact repeats only; names that differ in case alone are caught by the
            // database check.
            if (drinkNames.contains(drink.name))
                faults << QStringLiteral("drink %1 appears twice").arg(quoted(drink.name));
            drinkNames.insert(drink.name);
        }

        QHash<QString, QMap<QString, QString>> drinkBySpelling; // loose key -> spelling -> first drink using it
        QHash<QString, QMap<QString, QString>> drinkByMark; // ingredient -> mark -> first drink carrying it
        for (const Drink &drink : std::as_const(m_drinks)) {
            for (const RecipeLine &line : drink.lines) {
                const QString ingredient = quoted(line.ingredient);
                if (line.ingredient != line.ingredient.trimmed())
                    faults << QStringLiteral("%1 in %2 has blanks around it").arg(ingredient, drink.name);
                // Spellings are grouped by their loose key. When a new spelling joins a group that
                // already has one, the message cites the alphabetically first known spelling (QMap
                // order) and the first drink that used it.
                QMap<QString, QString> &spellings = drinkBySpelling[looseKey(line.ingredient)];
                if (!spellings.contains(line.ingredient)) {
                    if (!spellings.isEmpty())
                        faults << QStringLiteral("%1 in %2 is spelt %3 in %4")
                                      .arg(ingredient, drink.name, quoted(spellings.firstKey()), spellings.first());
                    // Each new spelling is recorded, so every further drink using an
                    // already-reported spelling adds no new fault.
                    spellings.insert(line.ingredient, drink.name);
                }

                if (line.noAlcohol != u"Y" && line.noAlcohol != u"N")
                    faults << QStringLiteral("%1 in %2 has noAlcohol %3, not Y or N")
                                  .arg(ingredient, drink.name, quoted(line.noAlcohol));
                // The match ignores case and finds the word anywhere in the name, so "Orange
                // bitters" must be marked N as well.
                if (line.ingredient.contains(u"Bitters", Qt::CaseInsensitive) && line.noAlcohol != u"N")
                    faults << QStringLiteral("%1 in %2 is bitters, which carry alcohol, but is not marked N")
                                  .arg(ingredient, drink.name);
                // Marks are grouped by exact ingredient name. For example, "Y" in one drink and
                // then "N" in another is reported once, and later drinks repeating either mark add
                // nothing.
                QMap<QString, QString> &marks = drinkByMark[line.ingredient];
                if (!marks.contains(line.noAlcohol)) {
                    if (!marks.isEmpty())
                        faults << QStringLiteral("%1 is marked %2 in %3 but %4 in %5")
                                      .arg(ingredient, marks.firstKey(), marks.first(), line.noAlcohol, drink.name);
                    marks.insert(line.noAlcohol, drink.name);
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void databaseKeepsEveryDrinkAndTheNonAlcoholicView()
    {
        QVERIFY2(m_db, qPrintable(QStringLiteral("the starter database was not built: ") + m_buildError));
        // The import skips a drink whose name is already stored, comparing names in upper case.
        QStringList notStored;
        QHash<QString, int> timesNamed;
        for (const Drink &drink : std::as_const(m_drinks)) {
            // A name's second occurrence in upper case is listed once, and a third is not;
            // FindDrinkId returning -1 means the name was not found.
            if (++timesNamed[drink.name.toUpper()] == 2 || m_db->FindDrinkId(drink.name) == -1)
                notStored << drink.name;
        }
        // The count comes back as a double and is compared with the number of drinks parsed from
        // the XML.
        const double stored = m_db->GetCount(QStringLiteral("Drinks"), {});
        QVERIFY2(stored == double(m_drinks.size()),
            qPrintable(QStringLiteral("drinks.xml holds %1 drinks, the database %2; "
                                      "not stored as drinks of their own: %3")
                           .arg(m_drinks.size())
                           .arg(stored)
                           .arg(notStored.join(u", "))));

        QSet<QString> expected;
        for (const Drink &drink : std::as_const(m_drinks)) {
            if (drink.nonAlcoholic())
                expected.insert(drink.name.toUpper());
        }
        QSet<QString> listed;
        for (const DrinkListEntry &entry : m_db->computeView(ViewFlag::NonAlcoholic))
            listed.insert(entry.name);

        // Differences in both directions are sorted so the messages read in a stable order.
        QStringList missing = (expected - listed).values();
        QStringList extra = (listed - expected).values();
        missing.sort();
        extra.sort();
        QStringList faults;
        if (!missing.isEmpty())
            faults << QStringLiteral("non-alcoholic in drinks.xml but not in the view: ") + missing.join(u", ");
        if (!extra.isEmpty())
            faults << QStringLiteral("in the non-alcoholic view despite an alcoholic line: ") + extra.join(u", ");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Every alcoholic starter ingredient has a typical strength, every non-alcoholic one none.
    void everyIngredientHasItsStrength()
    {
        QVERIFY2(m_db, qPrintable(m_buildError));
        QStringList faults;
        SqlQuery ingredients = m_db->OpenReadRecordset("SELECT Ingredient, NonAlcohol, ABV FROM Ingredients");
        while (ingredients.next()) {
            const QString name = ingredients.text(0);
            // A null strength is reported apart from the rest. Otherwise the flag must agree with
            // a zero ABV: non-alcoholic with 0.0 passes, non-alcoholic with 5.0 fails, and
            // alcoholic with 0.0 fails.
            if (ingredients.isNull(2))
                faults << QStringLiteral("%1 has no strength").arg(quoted(name));
            else if (ingredients.boolean(1) != (ingredients.real(2) == 0.0))
                faults << QStringLiteral("%1 is %2 but %3% ABV")
                              .arg(quoted(name),
                                  ingredients.boolean(1) ? QStringLiteral("non-alcoholic")
                                                         : QStringLiteral("alcoholic"))
                              .arg(ingredients.real(2));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void substituteGroupsAreSound()
    {
        const QSet<QString> used = usedIngredients();
        QStringList faults;
        QHash<QString, QString> groupOf;
        QSet<QString> groupIds;
        for (const SubstituteGroup &group : std::as_const(m_groups)) {
            const QString name = QStringLiteral("substitute group %1").arg(quoted(group.id));
            bool isNumber = false;
            // toInt gives 0 on failure, so "abc", "0", "-3" and a repeated id all fail here. The
            // id is inserted anyway, so every further repeat is reported as well.
            if (group.id.toInt(&isNumber) <= 0 || !isNumber || groupIds.contains(group.id))
                faults << name + QStringLiteral(" needs an id of its own");
            groupIds.insert(group.id);
            if (group.members.size() < 2)
                faults << name + QStringLiteral(" has fewer than two members");
            for (const QString &member : group.members) {
                if (!used.contains(member))
                    faults << QStringLiteral("%1 in %2 is not an ingredient of any drink").arg(quoted(member), name);
                // After such a fault, groupOf points to the later group for that member, and that
                // is what the database comparison below uses.
                if (groupOf.contains(member))
                    faults << QStringLiteral("%1 is in %2 and in group %3")
                                  .arg(quoted(member), name, quoted(groupOf.value(member)));
                groupOf.insert(member, group.id);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

        // QVERIFY2 returns on failure, so the database is only compared once substitutes.xml
        // itself is sound.
        QVERIFY2(m_db, qPrintable(QStringLiteral("the starter database was not built: ") + m_buildError));
        SqlQuery rows = m_db->OpenReadRecordset("SELECT Ingredient, Substitute FROM Ingredients");
        while (rows.next()) {
            const QString ingredient = rows.text(0);
            // A null column and a blank one both mean no group. groupOf.value gives an empty id
            // for an ingredient in no group, so such ingredients must have no stored group either.
            const QString stored = rows.isNull(1) ? QString() : rows.text(1).trimmed();
            const QString listed = groupOf.value(ingredient);
            if (stored != listed)
                faults << QStringLiteral("%1 has substitute group %2 in the database but %3 in substitutes.xml")
                              .arg(quoted(ingredient), stored.isEmpty() ? QStringLiteral("none") : quoted(stored),
                                  listed.isEmpty() ? QStringLiteral("none") : quoted(listed));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

// Runs without a GUI application; the picture checks only load files into QImage.
QTEST_GUILESS_MAIN(TestStarterContent)
#include "tst_startercontent.moc"
