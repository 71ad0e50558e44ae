// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/AvailabilityIndex.h"

#include "platform/SqlDatabase.h"
#include "store/TextNormalization.h"

#include <QHash>
#include <QString>

#include <algorithm>

namespace {

// Drinks are counted in an array by id: ids handed out one after another fill it. A file whose ids lie further
// apart than this (none that the program writes) is left to the stored flags rather than cost memory for the gaps.
qint64 mostIdsFor(qint64 drinks)
{
    return std::max<qint64>(4 * drinks, 1 << 20);
}

// A read transaction of its own: the lines, the standings and the names are read as one commit left them.
class ReadTransaction
{
public:
    explicit ReadTransaction(SqlDatabase &db)
        : m_db(db)
        , m_own(!db.inTransaction())
    {
        if (m_own)
            m_db.executeScript("BEGIN");
    }
    ~ReadTransaction()
    {
        // Only read: ending it cannot lose anything, and a failure to end it is the next statement's to report.
        if (m_own) {
            try {
                m_db.executeScript("COMMIT");
            } catch (...) { }
        }
    }
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;

private:
    SqlDatabase &m_db;
    bool m_own;
};

} // namespace

bool AvailabilityIndex::lacks(Rule rule, quint8 standing, bool required)
{
    const bool onHand = standing & OnHand;
    const bool nonAlcoholic = standing & NonAlcoholic;
    const bool onHandOrStandIn = standing & (OnHand | GroupOnHand);
    switch (rule) {
    case Rule::Stock:
        return required && !onHand;
    case Rule::NonAlcoholic:
        return !nonAlcoholic;
    case Rule::Both:
        return (required && !onHand) || !nonAlcoholic;
    case Rule::StockWithSubstitutes:
        return required && !onHandOrStandIn;
    case Rule::BothWithSubstitutes:
        break;
    }
    return (required && !onHandOrStandIn) || !nonAlcoholic;
}

std::unordered_map<qint32, quint8> AvailabilityIndex::readStandings(SqlDatabase &db, QHash<qint32, QString> &names)
{
    names.clear();
    struct Row {
        qint32 id;
        quint8 standing;
        QString group;
    };
    std::vector<Row> rows;
    QHash<QString, bool> groupOnHand;
    SqlQuery query = db.cached("SELECT ID, OnHand IS 1, NonAlcohol IS 1, "
                               "CASE WHEN trim(Substitute) <> '' THEN Substitute END, Ingredient FROM Ingredients");
    while (query.next()) {
        names.insert(query.int32(0), query.text(4));
        Row row { query.int32(0), quint8((query.boolean(1) ? OnHand : 0) | (query.boolean(2) ? NonAlcoholic : 0)),
            query.text(3) };
        if (!row.group.isEmpty())
            groupOnHand[row.group] = groupOnHand.value(row.group) || (row.standing & OnHand);
        rows.push_back(std::move(row));
    }
    std::unordered_map<qint32, quint8> standings;
    standings.reserve(rows.size());
    for (const Row &row : rows)
        standings[row.id] = row.standing | (!row.group.isEmpty() && groupOnHand.value(row.group) ? GroupOnHand : 0);
    return standings;
}

bool AvailabilityIndex::addPosting(std::vector<quint32> &postings, qint32 drinkId, bool required)
{
    // Lines of one drink come in a row: a second line of the same ingredient only marks it required when it is.
    if (!postings.empty() && (postings.back() & ~kRequired) == quint32(drinkId)) {
        postings.back() |= required ? kRequired : 0;
        return false;
    }
    postings.push_back(quint32(drinkId) | (required ? kRequired : 0));
    return true;
}

AvailabilityIndex::Counts &AvailabilityIndex::countsOf(qint32 drinkId)
{
    if (size_t(drinkId) >= m_counts.size())
        m_counts.resize(size_t(drinkId) + 1);
    return m_counts[size_t(drinkId)];
}

AvailabilityIndex::Lacking AvailabilityIndex::lacking(quint8 standing)
{
    Lacking rules {};
    for (int rule = 0; rule < kRules; ++rule) {
        rules[0] |= quint8(lacks(Rule(rule), standing, false) ? 1u << rule : 0u);
        rules[1] |= quint8(lacks(Rule(rule), standing, true) ? 1u << rule : 0u);
    }
    return rules;
}

void AvailabilityIndex::move(const std::vector<quint32> &postings, qint32 ingredientId, Lacking was, Lacking is)
{
    // For garnishes and required lines apart: the rules whose counts go down, and up. Most changes move few.
    const std::array<quint8, 2> down { quint8(was[0] & ~is[0]), quint8(was[1] & ~is[1]) };
    const std::array<quint8, 2> up { quint8(is[0] & ~was[0]), quint8(is[1] & ~was[1]) };
    if ((down[0] | down[1] | up[0] | up[1]) == 0)
        return;
    constexpr quint8 kStock = 1u << int(Rule::Stock);
    for (const quint32 posting : postings) {
        const size_t required = (posting & kRequired) ? 1 : 0;
        const quint8 less = down[required];
        const quint8 more = up[required];
        if ((less | more) == 0)
            continue;
        Counts &counts = m_counts[posting & ~kRequired];
        for (int rule = 0; rule < kRules; ++rule) {
            const quint8 bit = quint8(1u << rule);
            if (less & bit)
                --counts.lacking[size_t(rule)];
            else if (more & bit)
                ++counts.lacking[size_t(rule)];
        }
        if (less & kStock)
            counts.lackingSum -= quint32(ingredientId);
        else if (more & kStock)
            counts.lackingSum += quint32(ingredientId);
    }
}

std::unique_ptr<AvailabilityIndex> AvailabilityIndex::build(SqlDatabase &db, const std::function<bool()> &cancelled)
{
    auto index = std::unique_ptr<AvailabilityIndex>(new AvailabilityIndex);
    ReadTransaction transaction(db);
    qint64 drinks = 0;
    qint64 largestId = 0;
    {
        SqlQuery query = db.cached("SELECT COUNT(*), coalesce(MAX(ID), 0) FROM Drinks");
        if (query.next()) {
            drinks = query.int64(0);
            largestId = query.int64(1);
        }
    }
    if (largestId > mostIdsFor(drinks))
        return nullptr;
    QHash<qint32, QString> ingredientNames;
    index->m_standings = readStandings(db, ingredientNames);
    index->takeNames(std::move(ingredientNames));
    index->m_counts.resize(size_t(largestId) + 1);
    {
        // In ingredient order, the index of recipe lines by ingredient read from end to end: each ingredient's
        // drinks come sorted, and a drink that uses it twice comes twice in a row.
        SqlQuery lines = db.prepare("SELECT IngID, DrinkID, Optional = 0 FROM DrinkInfo ORDER BY IngID, DrinkID");
        std::vector<quint32> *postings = nullptr;
        qint32 ingredient = 0;
        qint64 read = 0;
        while (lines.next()) {
            if (cancelled && ++read % 65536 == 0 && cancelled())
                return nullptr;
            const qint32 ingredientId = lines.int32(0);
            const qint32 drinkId = lines.int32(1);
            if (drinkId < 0 || drinkId > largestId)
                continue; // a line of no drink: no view lists it
            const bool required = lines.boolean(2);
            if (!postings || ingredientId != ingredient) {
                // An ingredient's drinks are all read: its array gives back what it grew beyond them, so the build
                // holds at most one array's spare room at a time.
                if (postings)
                    postings->shrink_to_fit();
                postings = &index->m_postings[ingredientId];
                ingredient = ingredientId;
            }
            if (addPosting(*postings, drinkId, required))
                ++index->m_counts[size_t(drinkId)].ingredients;
        }
    }
    for (auto &[ingredientId, postings] : index->m_postings) {
        postings.shrink_to_fit(); // the last one read
        const auto found = index->m_standings.find(ingredientId);
        index->move(postings, ingredientId, {}, lacking(found == index->m_standings.end() ? 0 : found->second));
    }
    {
        SqlQuery names = db.prepare("SELECT ID, Name FROM Drinks ORDER BY Name");
        // Room for the names as long as the first thousands say they are, rather than a buffer that doubles.
        constexpr qsizetype kSampled = 4096;
        index->m_byName.reserve(drinks, 0);
        qsizetype sampledBytes = 0;
        while (names.next()) {
            const QByteArrayView name = names.utf8(1);
            index->m_byName.appendStored(names.int32(0), name);
            if (index->m_byName.size() <= kSampled) {
                sampledBytes += name.size();
                if (index->m_byName.size() == kSampled && drinks > kSampled)
                    index->m_byName.reserve(drinks, sampledBytes * drinks / kSampled * 21 / 20);
            }
        }
        index->m_byName.setInListOrder(index->m_byName.namesArePlain());
        index->m_byName.putInListOrder();
        index->m_byName.setInListOrder(true);
        index->m_byName.squeeze();
    }
    return index;
}

void AvailabilityIndex::ingredientsChanged(SqlDatabase &db)
{
    m_listed = {};
    QHash<qint32, QString> names;
    std::unordered_map<qint32, quint8> standings = readStandings(db, names);
    takeNames(std::move(names));
    for (auto &[ingredientId, postings] : m_postings) {
        const auto before = m_standings.find(ingredientId);
        const auto after = standings.find(ingredientId);
        const quint8 was = before == m_standings.end() ? 0 : before->second;
        const quint8 is = after == standings.end() ? 0 : after->second;
        if (was == is)
            continue;
        move(postings, ingredientId, lacking(was), lacking(is));
    }
    m_standings = std::move(standings);
}

void AvailabilityIndex::drinksChanged(SqlDatabase &db, qint32 firstId, qint32 lastId)
{
    if (lastId < firstId || firstId < 0)
        return;
    m_listed = {};
    // The drinks' entries go from every ingredient's drinks, and their counts start again.
    for (auto &[ingredientId, postings] : m_postings) {
        const auto begin = std::lower_bound(postings.begin(), postings.end(), quint32(firstId),
            [](quint32 posting, quint32 id) { return (posting & ~kRequired) < id; });
        const auto end = std::upper_bound(begin, postings.end(), quint32(lastId),
            [](quint32 id, quint32 posting) { return id < (posting & ~kRequired); });
        postings.erase(begin, end);
    }
    for (qint64 id = firstId; id <= lastId && size_t(id) < m_counts.size(); ++id)
        m_counts[size_t(id)] = {};
    // Their lines now, in drink order, each ingredient's in one run.
    std::unordered_map<qint32, std::vector<quint32>> added;
    {
        SqlQuery lines = db.prepare("SELECT DrinkID, IngID, Optional = 0 FROM DrinkInfo WHERE DrinkID BETWEEN ? AND ? "
                                    "ORDER BY DrinkID, IngID");
        lines.bindAll(firstId, lastId);
        while (lines.next()) {
            const qint32 drinkId = lines.int32(0);
            std::vector<quint32> &postings = added[lines.int32(1)];
            if (addPosting(postings, drinkId, lines.boolean(2)))
                ++countsOf(drinkId).ingredients;
        }
    }
    // A recipe written with a bottle new to the file (an import adds its ingredients as it goes): every standing is
    // read again, as a new bottle in a substitute group can stand in for the others.
    for (const auto &[ingredientId, postings] : added) {
        if (!m_standings.contains(ingredientId)) {
            ingredientsChanged(db);
            break;
        }
    }
    for (const auto &[ingredientId, postings] : added) {
        std::vector<quint32> &all = m_postings[ingredientId];
        const auto at = std::lower_bound(all.begin(), all.end(), quint32(firstId),
            [](quint32 posting, quint32 id) { return (posting & ~kRequired) < id; });
        all.insert(at, postings.cbegin(), postings.cend());
        const auto found = m_standings.find(ingredientId);
        move(postings, ingredientId, {}, lacking(found == m_standings.end() ? 0 : found->second));
    }
    readNames(db, firstId, lastId);
}

void AvailabilityIndex::readNames(SqlDatabase &db, qint32 firstId, qint32 lastId)
{
    m_byName.removeIf([&](qint32 id) { return id >= firstId && id <= lastId; });
    CompactDrinkList named;
    SqlQuery names = db.prepare("SELECT ID, Name FROM Drinks WHERE ID BETWEEN ? AND ?");
    names.bindAll(firstId, lastId);
    while (names.next())
        named.appendStored(names.int32(0), names.utf8(1));
    named.putInListOrder();
    m_byName.mergeInListOrder(named);
}

CompactDrinkList AvailabilityIndex::drinks(Rule rule) const
{
    std::optional<CompactDrinkList> &listed = m_listed[size_t(rule)];
    if (!listed)
        listed = m_byName.keepingIf([&](qint32 id) { return canMake(id, rule); });
    return *listed;
}

qsizetype AvailabilityIndex::count(Rule rule) const
{
    return drinks(rule).size();
}

bool AvailabilityIndex::canMake(qint32 drinkId, Rule rule) const
{
    if (drinkId < 0 || size_t(drinkId) >= m_counts.size())
        return false;
    const Counts &counts = m_counts[size_t(drinkId)];
    return counts.ingredients > 0 && counts.lacking[size_t(rule)] == 0;
}

void AvailabilityIndex::takeNames(QHash<qint32, QString> names)
{
    // Names change far less often than stock: they are put in order only when they did.
    if (names == m_ingredientNames && !m_ingredientNameRank.isEmpty())
        return;
    m_ingredientNames = std::move(names);
    QList<std::pair<qint32, QString>> ordered;
    ordered.reserve(m_ingredientNames.size());
    for (auto name = m_ingredientNames.cbegin(); name != m_ingredientNames.cend(); ++name)
        ordered.append({ name.key(), name->trimmed() });
    std::sort(ordered.begin(), ordered.end()); // by id: equal names keep one order
    sortByName(ordered, [](const std::pair<qint32, QString> &entry) { return entry.second; });
    m_ingredientNameRank.clear();
    m_ingredientNameRank.reserve(ordered.size());
    for (qsizetype rank = 0; rank < ordered.size(); ++rank)
        m_ingredientNameRank.insert(ordered[rank].first, int(rank));
}

QHash<qint32, int> AvailabilityIndex::drinksCompletedByEach() const
{
    QHash<qint32, int> completes;
    for (const Counts &counts : m_counts) {
        if (counts.ingredients > 0 && counts.lacking[size_t(Rule::Stock)] == 1)
            ++completes[qint32(counts.lackingSum)];
    }
    return completes;
}

QList<qint32> AvailabilityIndex::drinksCompletedBy(qint32 ingredientId) const
{
    QList<qint32> drinks;
    const auto found = m_postings.find(ingredientId);
    if (found == m_postings.end())
        return drinks;
    for (const quint32 posting : found->second) {
        const Counts &counts = m_counts[posting & ~kRequired];
        if ((posting & kRequired) && counts.lacking[size_t(Rule::Stock)] == 1
            && qint32(counts.lackingSum) == ingredientId)
            drinks.append(qint32(posting & ~kRequired));
    }
    return drinks;
}

qsizetype AvailabilityIndex::memoryBytes() const
{
    qsizetype bytes = qsizetype(m_counts.capacity() * sizeof(Counts));
    for (const auto &[ingredientId, postings] : m_postings)
        bytes += qsizetype(postings.capacity() * sizeof(quint32) + sizeof(ingredientId) + sizeof(postings));
    bytes += qsizetype(m_standings.size() * (sizeof(qint32) + sizeof(quint8)));
    return bytes + m_byName.memoryBytes();
}
