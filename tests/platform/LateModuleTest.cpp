/*
 * Looks up functions by name in modules loaded at run time. A successful lookup must yield a
 * factory whose backend starts with nothing pending, a failed one must return null and say what
 * was not found, and the folders searched must be few and absolute.
 */
#include "platform/HttpBackend.h"
#include "platform/LateModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

TEST(LateModule, TheNetworkModuleOfThisBuildLoadsAndMakesABackend)
{
    QString error;
    auto *make = LateModuleFunctionOf<MakeHttpBackendFunction>(kNetworkModule, kMakeHttpBackend, &error);
    ASSERT_NE(make, nullptr) << error.toStdString();
    std::unique_ptr<HttpBackend> backend(make());
    ASSERT_TRUE(backend);
    EXPECT_FALSE(backend->Pending());
    // Loaded once: the second lookup gives the same function.
    EXPECT_EQ(LateModuleFunctionOf<MakeHttpBackendFunction>(kNetworkModule, kMakeHttpBackend), make);
}

TEST(LateModule, AMissingModuleOrFunctionIsNamedInTheError)
{
    struct Case {
        const char *module;
        const char *function;
        const char *named;
    };
    // The first case fails at the module. The second uses the module that the test above loads, so
    // it gets as far as the function, and the error must name that instead.
    const Case cases[] = {
        {"quorvane-no-such-module", "Anything", "quorvane-no-such-module"},
        {kNetworkModule, "QuorvaneNoSuchFunction", "QuorvaneNoSuchFunction"},
    };
    for (const Case &c : cases) {
        QString error;
        EXPECT_EQ(LateModuleFunction(c.module, c.function, &error), nullptr) << c.module;
        EXPECT_TRUE(error.contains(QLatin1String(c.named))) << error.toStdString();
    }
}

TEST(LateModule, OnlyTheProgramsFolderAndThisBuildAreSearched)
{
    const QStringList folders = LateModuleFolders();
    ASSERT_FALSE(folders.isEmpty());
    // The expected path has its links resolved, so the list must hold the resolved folder too.
    EXPECT_EQ(folders.first(), QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath());
    // No current folder, no relative path: every folder is absolute.
    for (const QString &folder : folders)
        EXPECT_TRUE(QDir::isAbsolutePath(folder)) << folder.toStdString();
    EXPECT_LE(folders.size(), 2);
}
