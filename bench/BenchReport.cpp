#include "BenchReport.h"

#include <cstdio>

namespace {

struct Target {
    const char *op;
    double factor;
};

// How much slower than the bare engine each operation may be.
constexpr Target kTargets[] = {
    {"all_names", 2.0},
    {"view_stock_fresh", 5.0},
    {"view_nonalc_fresh", 5.0},
    {"view_stock_nonalc_fresh", 5.0},
    {"view_stock_cached", 2.0},
};

} // namespace

void printResultLine(const BenchResult &result, int drinks)
{
    // Names are the program's own identifiers, so they need no JSON escaping.
    const QByteArray floor = result.floorMs ? QByteArray::number(*result.floorMs, 'f', 3) : QByteArrayLiteral("null");
    std::printf("{\"op\": \"%s\", \"n\": %d, \"ms\": %.3f, \"floor_ms\": %s}\n", qPrintable(result.name), drinks,
                result.ms, floor.constData());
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
            std::fprintf(stderr, "  %-24s %10.3f ms vs %10.3f ms = %6.2fx (at most %.0fx)  %s\n", target.op,
                         result.ms, *result.floorMs, ratio, target.factor, ratio <= target.factor ? "PASS" : "FAIL");
        }
    }
}
