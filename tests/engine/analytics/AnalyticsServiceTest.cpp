/*
 * Sends reports through the analytics service and reads them back from its SQLite log with the
 * static ReadReports, which needs only a path. The fixture tests use the service the engine owns,
 * while the failure test builds one directly on a log it cannot write. Recording times differ from
 * run to run, so they are checked and zeroed before reports are compared. Flush has to come before
 * reading while the service is running; closing the engine also gets waiting reports written.
 */
#include "engine/analytics/AnalyticsService.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::AnalyticsArgument;
using engine::AnalyticsReport;
using engine::AnalyticsService;

// Works on its own copy of the list. The expected constants set no time, so both sides compare
// with a time of 0.
std::vector<AnalyticsReport> withoutTimes(std::vector<AnalyticsReport> i_Reports)
{
    for (auto& report : i_Reports) {
        // Must come before the zeroing, or a report stored without a time would go unnoticed.
        EXPECT_GT(report.recordedAtMs, 0) << report.name;
        report.recordedAtMs = 0;
    }
    return i_Reports;
}

const AnalyticsReport kStart{"level_start", {{"level", 1}, {"coins", 250}, {"purchases", ""}}};
const AnalyticsReport kEnd{"level_end", {{"status", 2}, {"level", 1}, {"result", 1}, {"continue", 1}, {"coins", 250}, {"moves", 0}}};
// A negative number and text with quotes inside; the format test checks how the same report is
// printed.
const AnalyticsReport kSecondStart{"level_start", {{"level", 2}, {"coins", -3}, {"purchases", "a b \"c\""}}};

class AnalyticsServiceTest : public testsupport::EngineTest {
protected:
    AnalyticsService& Analytics() { return Engine().GetSystem<AnalyticsService>(); }
    void Send(const AnalyticsReport& i_Report) { Analytics().Report(i_Report.name, i_Report.arguments); }
};

TEST_F(AnalyticsServiceTest, ReportsAreKeptInOrderAcrossARestart)
{
    const auto log = Analytics().GetLogPath();
    EXPECT_EQ(log, m_Directory.Path() / "analytics.sqlite3") << "beside the store";
    Send(kStart);
    Send(kEnd);
    Analytics().Flush();
    EXPECT_EQ(withoutTimes(AnalyticsService::ReadReports(log)), (std::vector<AnalyticsReport>{kStart, kEnd}));

    // Reported just before the engine closes: still written, at shutdown.
    Send(kSecondStart);
    // No Flush comes first, so only the shutdown can have written kSecondStart. The kStart sent
    // next shows that the new engine appends to the old log.
    Restart();
    Send(kStart);
    Analytics().Flush();
    EXPECT_EQ(withoutTimes(AnalyticsService::ReadReports(log)),
              (std::vector<AnalyticsReport>{kStart, kEnd, kSecondStart, kStart}));
}

TEST_F(AnalyticsServiceTest, AMissingLogHoldsNoReportsAndIsNotCreatedByReading)
{
    // The parent folder does not exist either, so the empty result comes without any database to
    // open.
    const auto log = m_Directory.Path() / "none" / "analytics.sqlite3";
    EXPECT_TRUE(AnalyticsService::ReadReports(log).empty());
    EXPECT_FALSE(std::filesystem::exists(log));
}

// What a kill leaves while the log is first made: an empty file, or a
// database switched to its log mode before any table was made.
TEST_F(AnalyticsServiceTest, AHalfMadeLogReadsAsEmpty)
{
    const auto log = m_Directory.Path() / "half" / "analytics.sqlite3";
    std::filesystem::create_directories(log.parent_path());
    for (const char* statements : {"", "PRAGMA journal_mode=WAL"}) {
        // Each round starts from a fresh empty file, not from the database the round before left.
        std::filesystem::remove(log);
        std::ofstream{log};
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(log.c_str(), &database), SQLITE_OK);
        sqlite3_exec(database, statements, nullptr, nullptr, nullptr);
        // Closing the last connection also folds SQLite's write-ahead log into the file, so the
        // reader meets a settled state on disk.
        sqlite3_close(database);
        EXPECT_TRUE(AnalyticsService::ReadReports(log).empty()) << statements;
    }
}

struct BrokenLog {
    const char* name;
    // Sets up the obstacle in the given folder and returns the log path that runs into it.
    std::function<std::filesystem::path(const std::filesystem::path&)> make;
    bool readable; // whether reading it back works (as an empty log)
};

TEST(AnalyticsServiceFailureTest, ALogThatCannotBeWrittenNeverReachesTheGame)
{
    const std::vector<BrokenLog> cases{
        {"folder is a file",
         [](const std::filesystem::path& i_Dir) {
             // A plain file stands where the log's folder should be, so no log can be made there.
             // Reading then finds no log and gives an empty list, as for any missing one.
             std::ofstream(i_Dir / "blocker") << "x";
             return i_Dir / "blocker" / "analytics.sqlite3";
         },
         true},
        {"log is a folder",
         [](const std::filesystem::path& i_Dir) {
             std::filesystem::create_directories(i_Dir / "analytics.sqlite3");
             return i_Dir / "analytics.sqlite3";
         },
         false},
        {"log is not a database",
         [](const std::filesystem::path& i_Dir) {
             // The bytes lack the SQLite header, so the file exists but is refused as a database,
             // and reading throws.
             std::ofstream(i_Dir / "analytics.sqlite3") << std::string(4096, 'z');
             return i_Dir / "analytics.sqlite3";
         },
         false},
    };
    for (const BrokenLog& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::TempDirectory directory;
        const auto log = c.make(directory.Path());
        ::testing::internal::CaptureStderr();
        {
            // The inner scope destroys the service before the captured stderr is fetched, so
            // anything it prints while closing counts too.
            AnalyticsService analytics(log);
            EXPECT_NO_THROW(analytics.Report(kStart.name, kStart.arguments));
            analytics.Flush();
            // A report after the failure must neither throw nor print a second message.
            EXPECT_NO_THROW(analytics.Report(kEnd.name, kEnd.arguments));
        }
        const std::string errors = ::testing::internal::GetCapturedStderr();
        const auto first = errors.find("analytics reports cannot be recorded in " + log.string());
        EXPECT_NE(first, std::string::npos) << errors;
        // The outer search starts one character after the first prefix, so npos means there is no
        // second one.
        EXPECT_EQ(errors.find("brindle-link:", errors.find("brindle-link:") + 1), std::string::npos)
            << "reported once: " << errors;
        if (c.readable) {
            EXPECT_TRUE(AnalyticsService::ReadReports(log).empty());
        } else {
            EXPECT_THROW(AnalyticsService::ReadReports(log), std::runtime_error);
        }
    }
}

// Numbers are written bare; text is quoted, with a backslash before each inner quote.
TEST(AnalyticsServiceFormatTest, OneLinePerReport)
{
    AnalyticsReport report = kSecondStart;
    // 1700000000 whole seconds after the epoch is 22:13:20 UTC on 2023-11-14, and the remaining
    // 123 ms become the fraction.
    report.recordedAtMs = 1700000000123;
    EXPECT_EQ(AnalyticsService::FormatReport(report),
              R"(2023-11-14T22:13:20.123Z level_start level=2 coins=-3 purchases="a b \"c\"")");
    EXPECT_EQ(AnalyticsService::FormatReport({"ping", {}, 0}), "1970-01-01T00:00:00.000Z ping");
}

} // namespace
