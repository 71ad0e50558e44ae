// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BenchReport.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <stdexcept>

namespace {

// A relative target: the operation's median may be at most factor times the median of its floor.
struct Target {
    const char *op;
    double factor;
};

// How much slower than the bare engine (or, for the start, the minimal program) each operation may be.
constexpr Target kTargets[] = {
    { "all_names", 1.5 },
    { "fill_all_drinks", 1.5 },
    { "view_stock_fresh", 2.0 },
    { "view_nonalc_fresh", 2.0 },
    { "view_stock_nonalc_fresh", 2.0 },
    { "view_stock_cached", 1.2 },
    { "find_ingredient", 2.0 },
    { "find_word", 2.0 },
    { "find_window", 1.5 },
    { "view_switch_stale", 1.5 },
    { "stock_change_view", 1.5 },
    { "buy_next", 1.5 },
    { "buy_next_after_stock_change", 1.5 },
    { "filter_tag", 1.5 },
    { "filter_rating", 1.5 },
    { "strength_all", 3.0 },
    { "strength_catch_up", 1.5 },
    { "open_stock_window", 1.5 },
    { "open_ingredient_editor", 1.5 },
    { "open_party_planner", 1.5 },
    { "open_buy_next_window", 1.5 },
    { "import_10k", 3.0 },
    { "import_jsonld_10k", 2.0 },
    { "export_jsonld_100k", 1.5 },
    { "export_csv_100k", 1.5 },
    { "startup", 1.5 },
    { "availability_index_build", 1.5 },
};

// Operations held to the least work (a bare loop over plain arrays) as well: at most this many times it, and at
// most an absolute time that depends on the size.
constexpr double kLimitFactor = 3.0;
// The absolute ceiling for operations that have a limit: 100 ms from kSessionPeakUpToDrinks drinks
// on, 20 ms below that.
constexpr double kLimitMsAtMillion = 100.0;
constexpr double kLimitMsBelowMillion = 20.0;

// A start on a large file may take at most this much longer than one on the starter database.
constexpr double kStartupFromStarter = 1.2;

// Operations with an absolute limit instead.
struct Limit {
    // The median in microseconds must stay strictly below this.
    const char *op;
    double microseconds;
};
// Listed here, these operations also count as having a target, so they are left out of the
// untargeted listing.
constexpr Limit kLimits[] = {
    { "search_keystroke", 1000.0 },
};

// The speed goals hold from this many drinks on; smaller databases are measured and shown all the same.
constexpr int kTargetsFromDrinks = 100000;

// The program's memory at its first paint, up to this many drinks.
constexpr double kPeakMiB = 64.0;
// The first-paint memory check counts only at or below this size. This is the opposite direction
// to the speed targets.
constexpr int kPeakUpToDrinks = 100000;
// The program's memory through a whole session (the day's backup, every view, a stock change, buy-next), up to a
// million drinks (the availability index held in memory among it), and at a tenth of that.
constexpr double kSessionPeakMiB = 200.0;
// Above this size a session-memory result is still printed, but it is never counted as a failure.
constexpr int kSessionPeakUpToDrinks = 1000000;
// At or below kSmallSessionUpToDrinks this lower ceiling replaces kSessionPeakMiB.
constexpr double kSmallSessionPeakMiB = 80.0;
constexpr int kSmallSessionUpToDrinks = 100000;

// Ten times the drinks may take at most twelve times as long, where the operation takes long enough to notice.
constexpr double kGrowthSlack = 1.2;
// Growth is judged only where the current median exceeds this. Shorter operations are printed with
// "(under 20 ms)" instead of a verdict.
constexpr double kGrowthFromMs = 20.0;

const char *verdict(bool pass)
{
    return pass ? "PASS" : "FAIL";
}

// Below kTargetsFromDrinks the text replaces PASS/FAIL. Callers also skip counting a failure in
// that case.
const char *verdict(bool pass, bool applies)
{
    return applies ? verdict(pass) : "(a target from 100000 drinks on)";
}

// Linear search that returns the first result with that name, or null. The pointer points into
// results and is valid only while that list is unchanged.
const BenchResult *find(const QList<BenchResult> &results, const char *op)
{
    for (const BenchResult &result : results) {
        if (result.name == QLatin1StringView(op))
            return &result;
    }
    return nullptr;
}

// Decides whether an operation appears in the targets section or in the untargeted listing.
// Operations that have only a limitMs are not covered here.
bool hasTarget(const QString &op)
{
    for (const Target &target : kTargets) {
        if (op == QLatin1StringView(target.op))
            return true;
    }
    for (const Limit &limit : kLimits) {
        if (op == QLatin1StringView(limit.op))
            return true;
    }
    return false;
}

// Fixed-point text with the given decimals, never in exponent form, so the JSON numbers stay
// plain.
QByteArray number(double value, int decimals)
{
    return QByteArray::number(value, 'f', decimals);
}

} // namespace

// Optional fields are appended only when set, and floor_ms is written as null when absent. "us" is
// derived from ms: an ms of 0.0425 prints as "us": 42.5.
void printResultLine(const BenchResult &result, int drinks)
{
    // Names are the program's own identifiers, so they need no JSON escaping.
    QByteArray line = "{\"op\": \"" + result.name.toUtf8() + "\", \"n\": " + QByteArray::number(drinks)
        + ", \"ms\": " + number(result.ms, 3)
        + ", \"floor_ms\": " + (result.floorMs ? number(*result.floorMs, 3) : QByteArrayLiteral("null"));
    if (result.limitMs)
        line += ", \"limit_ms\": " + number(*result.limitMs, 3);
    if (result.microseconds)
        line += ", \"us\": " + number(result.ms * 1000.0, 1);
    if (result.peakMiB)
        line += ", \"peak_mib\": " + number(*result.peakMiB, 1);
    if (result.floorPeakMiB)
        line += ", \"floor_peak_mib\": " + number(*result.floorPeakMiB, 1);
    if (result.starterMs)
        line += ", \"starter_ms\": " + number(*result.starterMs, 3);
    // The closing brace is added here. The flush sends each line on as soon as it is printed, even
    // when standard output is a pipe.
    std::printf("%s}\n", line.constData());
    std::fflush(stdout);
}

// Parses each line as its own JSON document and skips lines that are not an object with "op". The
// drinks count comes from the "n" of the last accepted line. Without "ms" a result has 0, which
// the growth check later skips.
Baseline readBaseline(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot read the baseline %1").arg(path).toStdString());
    Baseline baseline;
    while (!file.atEnd()) {
        // Invalid JSON gives a null document whose object() is empty, so such a line is skipped by
        // the test below.
        const QJsonObject line = QJsonDocument::fromJson(file.readLine()).object();
        if (line.isEmpty() || !line.contains(u"op"))
            continue;
        BenchResult result;
        result.name = line.value(u"op").toString();
        result.ms = line.value(u"ms").toDouble();
        if (line.value(u"floor_ms").isDouble())
            result.floorMs = line.value(u"floor_ms").toDouble();
        if (line.value(u"limit_ms").isDouble())
            result.limitMs = line.value(u"limit_ms").toDouble();
        baseline.drinks = line.value(u"n").toInt();
        baseline.results.append(result);
    }
    return baseline;
}

// Each check prints its line regardless, and a failure counts only when its own size rule applies.
// The return value is the number of counted failures.
int printTargetsCheck(const QList<BenchResult> &results, int drinks, const Baseline *baseline)
{
    int failed = 0;
    const bool applies = drinks >= kTargetsFromDrinks;
    std::fprintf(stderr, "Targets (medians; the floor is the bare engine, for startup the minimal Qt program):\n");
    for (const Target &target : kTargets) {
        const BenchResult *result = find(results, target.op);
        // Operations with no floor have nothing to compare against here.
        if (!result || !result->floorMs)
            continue;
        // A floor of zero gives a ratio of 0, which passes. For example, 3.0 ms against a 2.0 ms
        // floor gives 1.50x and meets a 1.5 target, because equality passes.
        const double ratio = *result->floorMs > 0.0 ? result->ms / *result->floorMs : 0.0;
        const bool pass = ratio <= target.factor;
        failed += (applies && !pass) ? 1 : 0;
        std::fprintf(stderr, "  %-24s %10.3f ms vs %10.3f ms = %6.2fx (at most %.1fx)  %s\n", target.op, result->ms,
            *result->floorMs, ratio, target.factor, verdict(pass, applies));
    }
    for (const Limit &limit : kLimits) {
        const BenchResult *result = find(results, limit.op);
        if (!result)
            continue;
        const double us = result->ms * 1000.0;
        // Strictly below, unlike the other checks, which accept equality.
        const bool pass = us < limit.microseconds;
        failed += (applies && !pass) ? 1 : 0;
        std::fprintf(stderr, "  %-24s %10.1f us (below %.0f us)  %s\n", limit.op, us, limit.microseconds,
            verdict(pass, applies));
    }
    // Holds the start on the large file to its start on the starter database: 12 ms against 10 ms
    // gives 1.20x and passes.
    if (const BenchResult *startup = find(results, "startup"); startup && startup->starterMs) {
        const double ratio = *startup->starterMs > 0.0 ? startup->ms / *startup->starterMs : 0.0;
        const bool pass = ratio <= kStartupFromStarter;
        failed += (applies && !pass) ? 1 : 0;
        std::fprintf(stderr, "  %-24s %10.3f ms vs %10.3f ms = %6.2fx (at most %.1fx the starter database's)  %s\n",
            "startup_from_starter", startup->ms, *startup->starterMs, ratio, kStartupFromStarter,
            verdict(pass, applies));
    }
    // The floor's peak is only shown for comparison; a missing one prints as 0.0.
    if (const BenchResult *startup = find(results, "startup"); startup && startup->peakMiB) {
        const bool peakApplies = drinks <= kPeakUpToDrinks;
        const bool pass = *startup->peakMiB <= kPeakMiB;
        failed += (peakApplies && !pass) ? 1 : 0;
        std::fprintf(stderr, "  %-24s %10.1f MiB (minimal program %.1f MiB; at most %.0f MiB up to %d drinks)  %s\n",
            "peak_memory", *startup->peakMiB, startup->floorPeakMiB.value_or(0.0), kPeakMiB, kPeakUpToDrinks,
            peakApplies ? verdict(pass) : "(not a target at this size)");
    }
    // Chooses the ceiling by size: 80 MiB up to 100000 drinks, 200 MiB above that. Above a million
    // drinks the line is still shown but never counted.
    if (const BenchResult *session = find(results, "session_memory"); session && session->peakMiB) {
        const bool small = drinks <= kSmallSessionUpToDrinks;
        const double most = small ? kSmallSessionPeakMiB : kSessionPeakMiB;
        const bool sessionApplies = drinks <= kSessionPeakUpToDrinks;
        const bool pass = *session->peakMiB <= most;
        failed += (sessionApplies && !pass) ? 1 : 0;
        std::fprintf(stderr, "  %-24s %10.1f MiB (at most %.0f MiB up to %d drinks)  %s\n", "session_peak_memory",
            *session->peakMiB, most, small ? kSmallSessionUpToDrinks : kSessionPeakUpToDrinks,
            verdict(pass, sessionApplies));
    }
    // Both rules must hold. At 100000 drinks, 15 ms against 6 ms of least work is 2.5x and within
    // 20 ms, so it passes; 25 ms would fail on the absolute limit alone.
    for (const BenchResult &result : results) {
        if (!result.limitMs)
            continue;
        const double absolute = drinks >= kSessionPeakUpToDrinks ? kLimitMsAtMillion : kLimitMsBelowMillion;
        const double ratio = *result.limitMs > 0.0 ? result.ms / *result.limitMs : 0.0;
        const bool pass = ratio <= kLimitFactor && result.ms <= absolute;
        failed += (applies && !pass) ? 1 : 0;
        std::fprintf(stderr, "  %-24s %10.3f ms vs the least work %8.3f ms = %6.2fx (at most %.0fx and %.0f ms)  %s\n",
            qPrintable(result.name), result.ms, *result.limitMs, ratio, kLimitFactor, absolute, verdict(pass, applies));
    }
    std::fprintf(stderr, "Without a target (ratio to the bare engine):\n");
    // The ratio is shown for information only and never counted.
    for (const BenchResult &result : results) {
        if (hasTarget(result.name) || !result.floorMs)
            continue;
        std::fprintf(stderr, "  %-24s %10.3f ms vs %10.3f ms = %6.2fx\n", qPrintable(result.name), result.ms,
            *result.floorMs, *result.floorMs > 0.0 ? result.ms / *result.floorMs : 0.0);
    }
    // Runs only for a baseline taken at a smaller, nonzero size. From 100000 to 1000000 drinks the
    // size ratio is 10, so up to 12x is allowed.
    if (baseline && baseline->drinks > 0 && baseline->drinks < drinks) {
        const double sizeRatio = double(drinks) / double(baseline->drinks);
        const double allowed = sizeRatio * kGrowthSlack;
        // Whether a growth failure counts depends on the baseline's size, not the current one.
        const bool growthApplies = baseline->drinks >= kTargetsFromDrinks;
        std::fprintf(stderr,
            "Growth from %d to %d drinks (at most %.1fx where it takes over %.0f ms; the bare "
            "engine's own growth beside it):\n",
            baseline->drinks, drinks, allowed, kGrowthFromMs);
        const QByteArray quick = "(under " + number(kGrowthFromMs, 0) + " ms)";
        for (const BenchResult &result : results) {
            // Results are matched by name. Operations missing from the baseline, or with a zero
            // median there, are skipped.
            const BenchResult *before = find(baseline->results, qPrintable(result.name));
            if (!before || before->ms <= 0.0)
                continue;
            const double growth = result.ms / before->ms;
            const bool noticed = result.ms > kGrowthFromMs;
            const bool pass = growth <= allowed;
            failed += (growthApplies && noticed && !pass) ? 1 : 0;
            // The engine's own growth is printed beside the result for context and is never
            // judged.
            const QByteArray floorGrowth = result.floorMs && before->floorMs && *before->floorMs > 0.0
                ? " (engine " + number(*result.floorMs / *before->floorMs, 2) + "x)"
                : QByteArray();
            std::fprintf(stderr, "  %-24s %10.3f ms from %10.3f ms = %6.2fx%s  %s\n", qPrintable(result.name),
                result.ms, before->ms, growth, floorGrowth.constData(),
                noticed ? verdict(pass, growthApplies) : quick.constData());
        }
    }
    if (failed == 0)
        std::fprintf(stderr, "Every target met.\n");
    else
        std::fprintf(stderr, "%d target(s) missed.\n", failed);
    return failed;
}
