#pragma once

#include "engine/analytics/AnalyticsReport.h"
#include "engine/runtime/System.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;

namespace engine {

// The analytics service: an append-only log of reports in its own SQLite
// file beside the key-value store. Reporting never blocks the frame and
// never fails for the caller: reports are queued and written by a
// background thread; a log that cannot be written is reported once on
// stderr and the game goes on. The queue is written out before the service
// goes away.
class AnalyticsService final : public System {
public:
    // The log beside the engine's store.
    explicit AnalyticsService(Engine& i_Engine);
    explicit AnalyticsService(std::filesystem::path i_LogPath);
    ~AnalyticsService() override;
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    // Queues a report; the time of the call is recorded with it.
    void Report(std::string i_Name, std::vector<AnalyticsArgument> i_Arguments);
    // Waits until every report queued so far has been written (or dropped).
    void Flush();

    const std::filesystem::path& GetLogPath() const { return m_LogPath; }

    // The log that belongs to a key-value store file.
    static std::filesystem::path LogPathFor(const std::filesystem::path& i_StorePath);
    // Every report in a log, in the order they were made; none when the
    // file does not exist. Throws std::runtime_error for a file that is not
    // a readable log.
    static std::vector<AnalyticsReport> ReadReports(const std::filesystem::path& i_LogPath);
    // One line per report: time, name, then name=value per argument (text
    // values quoted).
    static std::string FormatReport(const AnalyticsReport& i_Report);

private:
    void writerLoop();
    bool openLog();
    void writeBatch(const std::deque<AnalyticsReport>& i_Batch);
    void reportFailure(const std::string& i_What);

    std::filesystem::path m_LogPath;
    sqlite3* m_Database = nullptr; // used by the writer thread only
    bool m_FailureReported = false; // writer thread only

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    std::deque<AnalyticsReport> m_Queue;
    bool m_Writing = false;
    bool m_Stopping = false;
    std::thread m_Writer;
};

} // namespace engine
