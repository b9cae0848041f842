#include "model/VersionCompare.h"

#include <gtest/gtest.h>

namespace {

int Sign(int n)
{
    return (n > 0) - (n < 0);
}

// The old weighing (100 a + 10 b + c), for the cases where it was right.
int Weighed(int a, int b, int c)
{
    return 100 * a + 10 * b + c;
}

TEST(CompareVersions, OrdersFieldByField)
{
    const struct {
        const char *a;
        const char *b;
        int order; // -1: a older, 0: the same, 1: a newer
    } cases[] = {
        {"1.0.20", "1.1.1", -1},
        {"1.1.1", "1.0.20", 1},
        {"1.10.0", "1.9.9", 1},
        {"2", "1.10.0", 1},
        {"1.1.10", "1.1.9", 1},
        {"1.1.1", "1.1.1", 0},
        {"1.2", "1.2.0", 0},
        {"1", "1.0.0", 0},
        // Fields after the third are ignored, as they always were.
        {"1.1.1.9", "1.1.1", 0},
        // A field without a leading number counts 0; an empty text is 0.0.0.
        {"x.1.1", "0.1.1", 0},
        {"1.2rc.3", "1.2.3", 0},
        {"", "0", 0},
        {"", "0.0.1", -1},
        // Long fields do not overflow.
        {"1.99999999999999999999", "1.999999999", 0},
        {"123456.0.0", "99999.9.9", 1},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Sign(CompareVersions(QLatin1String(c.a), QLatin1String(c.b))), c.order) << c.a << " vs " << c.b;
        EXPECT_EQ(Sign(CompareVersions(QLatin1String(c.b), QLatin1String(c.a))), -c.order) << c.b << " vs " << c.a;
    }
}

// Wherever every field is below 10, the order is the one the weighed
// numbers gave.
TEST(CompareVersions, SameAnswersAsTheWeighedNumbersBelowTen)
{
    for (int a = 0; a < 10; a += 3)
        for (int b = 0; b < 10; b += 2)
            for (int c = 0; c < 10; c += 4)
                for (int x = 0; x < 10; x += 3)
                    for (int y = 0; y < 10; y += 2)
                        for (int z = 0; z < 10; z += 4) {
                            const QString left = QStringLiteral("%1.%2.%3").arg(a).arg(b).arg(c);
                            const QString right = QStringLiteral("%1.%2.%3").arg(x).arg(y).arg(z);
                            ASSERT_EQ(Sign(CompareVersions(left, right)), Sign(Weighed(a, b, c) - Weighed(x, y, z)))
                                << qPrintable(left) << " vs " << qPrintable(right);
                        }
}

} // namespace
