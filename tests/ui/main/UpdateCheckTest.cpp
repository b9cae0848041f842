/*
 * Checks the two steps between a fetched version page and the words shown to the user.
 * ReadVersionPage turns an HTTP status, a page body and the installed version into a result plus
 * the online version. UpdateNoticeFor turns such a result and a quiet flag into the lines and the
 * button of a notice. Each test feeds one step with hand-made input, so a failure points at one of
 * them.
 */
#include "ui/main/ProductUpdateCheck.h"

#include <gtest/gtest.h>

namespace {

struct VersionCase {
    const char *page;
    int status;
    VersionPage::Result result;
    const char *online;
};

TEST(ProductUpdateCheck, ReadsTheVersionFileAndComparesFieldByField)
{
    const VersionCase cases[] = {
        {"<version>1.1.1</>", 200, VersionPage::Result::UpToDate, "1.1.1"},
        {"head <version>1.1.2</> tail", 200, VersionPage::Result::Newer, "1.1.2"},
        {"<version>1.2</>", 200, VersionPage::Result::Newer, "1.2"},
        {"<version>2</>", 200, VersionPage::Result::Newer, "2"},
        {"<version>1.10.0</>", 200, VersionPage::Result::Newer, "1.10.0"},
        {"<version>1.1.1.9</>", 200, VersionPage::Result::UpToDate, "1.1.1.9"},
        {"<version>1.0.9</>", 200, VersionPage::Result::UpToDate, "1.0.9"},
        {"<version>1.1.2</> <version>9.9.9</>", 200, VersionPage::Result::Newer, "1.1.2"},
        // Fields of two digits: "1.0.20" is older than 1.1.1, "1.1.10" newer.
        {"<version>1.0.20</>", 200, VersionPage::Result::UpToDate, "1.0.20"},
        {"<version>1.1.10</>", 200, VersionPage::Result::Newer, "1.1.10"},
        {"<version>0.99.99</>", 200, VersionPage::Result::UpToDate, "0.99.99"},
        // Error pages, portals and broken answers are never "up to date".
        {"<version>1.1.1</>", 404, VersionPage::Result::Unreadable, ""},
        {"<version>9.0.0</>", 500, VersionPage::Result::Unreadable, ""},
        {"<html>Sign in to the hotel network</html>", 200, VersionPage::Result::Unreadable, ""},
        {"<version>1.1.1", 200, VersionPage::Result::Unreadable, ""},
        {"1.1.1</>", 200, VersionPage::Result::Unreadable, ""},
        {"<version>latest</>", 200, VersionPage::Result::Unreadable, ""},
        {"<version></>", 200, VersionPage::Result::Unreadable, ""},
        {"", 200, VersionPage::Result::Unreadable, ""},
    };
    for (const VersionCase &c : cases) {
        const VersionPage page = ReadVersionPage(c.status, QByteArray(c.page), QStringLiteral("1.1.1"));
        EXPECT_EQ(page.result, c.result) << c.page << " status " << c.status;
        // An unreadable page must give an empty version even where the body holds a tag, as in the
        // 404 and 500 rows.
        EXPECT_EQ(page.onlineVersion, QString::fromLatin1(c.online)) << c.page;
    }
}

TEST(ProductUpdateCheck, NoticesOfQuietAndAskedChecks)
{
    VersionPage newer{VersionPage::Result::Newer, QStringLiteral("1.1.2")};
    // A newer version is announced in both modes; the quiet flag silences the other two results
    // only.
    for (bool quiet : {true, false}) {
        const UpdateNotice n = UpdateNoticeFor(newer, quiet);
        EXPECT_EQ(n.line1, QStringLiteral("A new version of Quorvane is available!"));
        EXPECT_EQ(n.line2, QStringLiteral("Quorvane 1.1.2 is now available -- you have version 1.1.1"));
        EXPECT_TRUE(n.showDownloadButton);
    }
    const VersionPage same{VersionPage::Result::UpToDate, QStringLiteral("1.1.1")};
    EXPECT_TRUE(UpdateNoticeFor(same, true).IsEmpty());
    const UpdateNotice asked = UpdateNoticeFor(same, false);
    EXPECT_EQ(asked.line1, QStringLiteral("You're up-to-date!"));
    EXPECT_EQ(asked.line2, QStringLiteral("Quorvane 1.1.1 is currently the newest version available."));
    EXPECT_FALSE(asked.showDownloadButton);

    // A default-made page counts as unreadable: the quiet check stays silent about it, the asked
    // one reports it.
    const VersionPage broken;
    EXPECT_TRUE(UpdateNoticeFor(broken, true).IsEmpty());
    EXPECT_EQ(UpdateNoticeFor(broken, false).line1, QStringLiteral("Could not check for updates."));
}

} // namespace
