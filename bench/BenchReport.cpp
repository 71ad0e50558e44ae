#include "bench/BenchReport.h"

#include <cstdio>

namespace {

struct Target {
    const char *op;
    double factor;
};

// How much slower than the bare engine each operation may be.
constexpr Target kTargets[] = {
    { "all_names", 2.0 },
    { "view_stock_fresh", 5.0 },
    { "view_nonalc_fresh", 5.0 },
    { "view_stock_nonalc_fresh", 5.0 },
    { "view_stock_cached", 2.0 },
    { "fill_all_drinks", 2.0 },
    { "find_ingredient", 2.0 },
    { "find_word", 2.0 },
    { "import_10k", 3.0 },
};

// Operations with an absolute limit instead of a bare-engine floor.
struct Limit {
    const char *op;
    double microseconds;
};
constexpr Limit kLimits[] = {
    { "search_keystroke", 2000.0 },
};

} // namespace

void printResultLine(const BenchResult &result, int drinks)
{
    // Names are the program's own identifiers, so they need no JSON escaping.
    const QByteArray floor = result.floorMs ? QByteArray::number(*result.floorMs, 'f', 3) : QByteArrayLiteral("null");
    const QByteArray us
        = result.microseconds ? ", \"us\": " + QByteArray::number(result.ms * 1000.0, 'f', 1) : QByteArray();
    std::printf("{\"op\": \"%s\", \"n\": %d, \"ms\": %.3f, \"floor_ms\": %s%s}\n", qPrintable(result.name), drinks,
        result.ms, floor.constData(), us.constData());
    std::fflush(stdout);
}

void printTargetsCheck(const QList<BenchResult> &results)
{
    std::fprintf(stderr, "Targets (median against the bare engine):\n");
    for (const Target &target : kTargets) {
        for (const BenchResult &result : results) {
            if (result.name != QLatin1StringView(target.op) || !result.floorMs)
                continue;
            const double ratio = *result.floorMs > 0.0 ? result.ms / *result.floorMs : 0.0;
            std::fprintf(stderr, "  %-24s %10.3f ms vs %10.3f ms = %6.2fx (at most %.0fx)  %s\n", target.op, result.ms,
                *result.floorMs, ratio, target.factor, ratio <= target.factor ? "PASS" : "FAIL");
        }
    }
    for (const Limit &limit : kLimits) {
        for (const BenchResult &result : results) {
            if (result.name != QLatin1StringView(limit.op))
                continue;
            const double us = result.ms * 1000.0;
            std::fprintf(stderr, "  %-24s %10.1f us (below %.0f us)  %s\n", limit.op, us, limit.microseconds,
                us < limit.microseconds ? "PASS" : "FAIL");
        }
    }
}
