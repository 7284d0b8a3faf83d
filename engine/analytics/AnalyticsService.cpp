/*
 * Keeps an append-only SQLite log of reports and reads it back. Report stamps each report and
 * queues it under m_Mutex; writerLoop swaps the whole queue out and hands it to writeBatch, which
 * opens the log when first needed and inserts the batch in one transaction. m_Wake tells the
 * writer of new work or shutdown, and m_Idle tells Flush that a batch is done. Under Emscripten no
 * thread is started and Report calls writeBatch itself. ReadReports opens a connection of its own
 * and shares only the table and the JSON form of the arguments with the writer.
 */
#include "engine/analytics/AnalyticsService.h"

#include "engine/runtime/Engine.h"
#include "engine/storage/PersistWrites.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace engine {

namespace {
// ReadReports sorts by id, not by time, so a system clock set back between two reports does not
// change their order.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS reports (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "recorded_at_ms INTEGER NOT NULL, name TEXT NOT NULL, arguments TEXT NOT NULL)";

// Arguments are kept as one JSON list of {name, value} per report.
std::string argumentsJson(const std::vector<AnalyticsArgument>& i_Arguments)
{
    // Starting from an explicit array makes a report without arguments "[]"; a default json value
    // would be written as "null".
    nlohmann::json list = nlohmann::json::array();
    for (const auto& argument : i_Arguments) {
        nlohmann::json value;
        // The JSON type follows the variant: an integer 3 is stored as 3 and the text "3" as "3",
        // which is how argumentsFrom tells them apart again.
        std::visit([&](const auto& i_Value) { value = i_Value; }, argument.value);
        list.push_back({{"name", argument.name}, {"value", std::move(value)}});
    }
    return list.dump();
}

std::vector<AnalyticsArgument> argumentsFrom(const std::string& i_Json)
{
    // A missing key or a value that is neither integer nor text raises a json exception, which
    // ReadReports turns into its own error.
    std::vector<AnalyticsArgument> arguments;
    for (const auto& entry : nlohmann::json::parse(i_Json)) {
        const auto& value = entry.at("value");
        // The parser keeps a non-negative number such as 3 as unsigned; is_number_integer accepts
        // that form as well as the signed one.
        if (value.is_number_integer()) {
            arguments.push_back({entry.at("name").get<std::string>(), value.get<std::int64_t>()});
        } else {
            arguments.push_back({entry.at("name").get<std::string>(), value.get<std::string>()});
        }
    }
    return arguments;
}

// A page has no threads (they would need cross-origin isolation from every
// server that hosts it): there each report is written as it is made.
#ifdef __EMSCRIPTEN__
constexpr bool kBackgroundWriter = false;
#else
constexpr bool kBackgroundWriter = true;
#endif

std::string errorOf(sqlite3* i_Database, int i_Result)
{
    // SQLite may leave no handle when opening fails, so the text then comes from the result code
    // alone. With a handle the message is that of its latest call, so ask before making another
    // call on it.
    return i_Database ? sqlite3_errmsg(i_Database) : sqlite3_errstr(i_Result);
}
} // namespace

AnalyticsService::AnalyticsService(Engine& i_Engine) : AnalyticsService(LogPathFor(i_Engine.GetStore().GetPath())) {}

AnalyticsService::AnalyticsService(std::filesystem::path i_LogPath) : m_LogPath(std::move(i_LogPath))
{
    if (kBackgroundWriter) {
        // Started in the body, when every member that writerLoop uses has been constructed.
        m_Writer = std::thread([this] { writerLoop(); });
    }
}

AnalyticsService::~AnalyticsService()
{
    {
        // Set under the mutex so that the change cannot fall between the writer's test of
        // m_Stopping and its going to sleep, which would lose the wake-up.
        const std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Wake.notify_all();
    // The join comes before the close because the writer still uses m_Database while it empties
    // the queue.
    if (m_Writer.joinable()) {
        m_Writer.join();
    }
    if (m_Database) {
        sqlite3_close_v2(m_Database);
    }
}

std::filesystem::path AnalyticsService::LogPathFor(const std::filesystem::path& i_StorePath)
{
    // A store at "save/data.db" has its log at "save/analytics.sqlite3".
    return i_StorePath.parent_path() / "analytics.sqlite3";
}

void AnalyticsService::Report(std::string i_Name, std::vector<AnalyticsArgument> i_Arguments)
{
    // Taken at the call, so time spent waiting in the queue does not shift the recorded moment.
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
    if (!kBackgroundWriter) {
        writeBatch(std::deque<AnalyticsReport>{AnalyticsReport{std::move(i_Name), std::move(i_Arguments), static_cast<std::int64_t>(now)}});
        return;
    }
    {
        const std::lock_guard lock(m_Mutex);
        m_Queue.push_back({std::move(i_Name), std::move(i_Arguments), static_cast<std::int64_t>(now)});
    }
    // Notified after the lock is released, so the woken writer need not wait for this thread to
    // let go of the mutex.
    m_Wake.notify_one();
}

void AnalyticsService::Flush()
{
    std::unique_lock lock(m_Mutex);
    // An empty queue is not enough: writerLoop empties it before the batch reaches the disk, and
    // m_Writing covers that gap.
    m_Idle.wait(lock, [this] { return m_Queue.empty() && !m_Writing; });
}

void AnalyticsService::writerLoop()
{
    std::deque<AnalyticsReport> batch;
    std::unique_lock lock(m_Mutex);
    for (;;) {
        // Stopping does not end the loop while reports remain: they are written first, and the
        // next pass finds the queue empty and returns.
        m_Wake.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
        if (m_Queue.empty()) {
            return; // stopping with nothing left to write
        }
        // The batch is empty here, so the swap leaves an empty queue. Setting m_Writing under the
        // same lock keeps Flush from seeing both as idle.
        batch.swap(m_Queue);
        m_Writing = true;
        // Released during the disk work so that Report can go on queueing.
        lock.unlock();
        writeBatch(batch);
        batch.clear();
        lock.lock();
        m_Writing = false;
        m_Idle.notify_all();
    }
}

void AnalyticsService::reportFailure(const std::string& i_What)
{
    // The game never hears of it; the player is told once.
    if (!m_FailureReported) {
        m_FailureReported = true;
        std::fprintf(stderr, "brindle-link: analytics reports cannot be recorded in %s (%s); the game goes on without them\n",
                     m_LogPath.c_str(), i_What.c_str());
    }
}

bool AnalyticsService::openLog()
{
    std::error_code ignored;
    // The error can be ignored: without the directory the open below fails and reports it.
    std::filesystem::create_directories(m_LogPath.parent_path(), ignored);
    int result = sqlite3_open_v2(m_LogPath.c_str(), &m_Database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The table first, in one statement of its own: a file made before the log
    // mode is switched already holds it, so a kill never leaves a log without it.
    for (const char* statement : {kSchema, "PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"}) {
        // The first failure skips the remaining statements and keeps its code for the message.
        if (result != SQLITE_OK) {
            break;
        }
        result = sqlite3_exec(m_Database, statement, nullptr, nullptr, nullptr);
    }
    if (result != SQLITE_OK) {
        reportFailure("cannot open the log: " + errorOf(m_Database, result));
        sqlite3_close_v2(m_Database);
        // Cleared so that the next batch tries to open again and the destructor does not close the
        // handle twice.
        m_Database = nullptr;
        return false;
    }
    return true;
}

void AnalyticsService::writeBatch(const std::deque<AnalyticsReport>& i_Batch)
{
    // A log that cannot be opened drops this batch; the next one tries again.
    if (!m_Database && !openLog()) {
        return;
    }
    sqlite3_stmt* insert = nullptr;
    // One transaction per batch: it is stored whole or not at all. IMMEDIATE takes the write lock
    // here, so a lock held by another connection shows before any insert.
    int result = sqlite3_exec(m_Database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) {
        result = sqlite3_prepare_v2(m_Database, "INSERT INTO reports(recorded_at_ms, name, arguments) VALUES(?1, ?2, ?3)",
                                    -1, &insert, nullptr);
    }
    for (auto it = i_Batch.begin(); result == SQLITE_OK && it != i_Batch.end(); ++it) {
        const std::string arguments = argumentsJson(it->arguments);
        // A statement that has been stepped must be reset before it takes new bindings; on the
        // first pass this changes nothing.
        sqlite3_reset(insert);
        sqlite3_bind_int64(insert, 1, it->recordedAtMs);
        sqlite3_bind_text(insert, 2, it->name.c_str(), static_cast<int>(it->name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, arguments.c_str(), static_cast<int>(arguments.size()), SQLITE_TRANSIENT);
        // SQLITE_DONE is success for an insert and is mapped to SQLITE_OK, the value the loop and
        // the commit test for.
        result = sqlite3_step(insert) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(m_Database);
    }
    // Finalizing null does nothing, so this also serves when BEGIN or the prepare failed.
    sqlite3_finalize(insert);
    if (result == SQLITE_OK) {
        result = sqlite3_exec(m_Database, "COMMIT", nullptr, nullptr, nullptr);
    }
    if (result != SQLITE_OK) {
        // The message is fetched before ROLLBACK, which would replace the connection's last error.
        reportFailure("cannot write: " + errorOf(m_Database, result));
        sqlite3_exec(m_Database, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    PersistWrites();
}

std::vector<AnalyticsReport> AnalyticsService::ReadReports(const std::filesystem::path& i_LogPath)
{
    std::error_code error;
    if (!std::filesystem::exists(i_LogPath, error)) {
        return {};
    }
    sqlite3* database = nullptr;
    sqlite3_stmt* select = nullptr;
    std::vector<AnalyticsReport> reports;
    // No create flag: reading never makes a log.
    int result = sqlite3_open_v2(i_LogPath.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    // A log killed while it was first made may be empty or lack its table: no reports yet.
    bool hasTable = false;
    if (result == SQLITE_OK) {
        result = sqlite3_prepare_v2(database, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'reports'", -1,
                                    &select, nullptr);
        if (result == SQLITE_OK && (result = sqlite3_step(select)) == SQLITE_ROW) {
            hasTable = true;
        }
        sqlite3_finalize(select);
        select = nullptr;
        // A row means the table exists and SQLITE_DONE that it does not; both are successful
        // queries. Other codes stay and become the error below.
        result = result == SQLITE_ROW || result == SQLITE_DONE ? SQLITE_OK : result;
    }
    if (result == SQLITE_OK && !hasTable) {
        sqlite3_close_v2(database);
        return {};
    }
    if (result == SQLITE_OK) {
        result = sqlite3_prepare_v2(database, "SELECT recorded_at_ms, name, arguments FROM reports ORDER BY id", -1,
                                    &select, nullptr);
    }
    std::string problem;
    while (result == SQLITE_OK && (result = sqlite3_step(select)) == SQLITE_ROW) {
        // SQLite owns this text only until the next step, so it is copied into the report within
        // this pass.
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        const auto* arguments = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
        try {
            reports.push_back({name ? name : "", argumentsFrom(arguments ? arguments : ""), sqlite3_column_int64(select, 0)});
            // Reached only when the arguments parsed. After an exception the result stays
            // SQLITE_ROW, which ends the loop.
            result = SQLITE_OK;
        } catch (const nlohmann::json::exception& failure) {
            // Counted from 1: after two good reports the message names report 3.
            problem = "report " + std::to_string(reports.size() + 1) + " has unreadable arguments (" + failure.what() + ")";
        }
    }
    // SQLITE_DONE is the one good ending; a parse problem already found is kept.
    if (problem.empty() && result != SQLITE_DONE) {
        problem = errorOf(database, result);
    }
    // Both handles are released before the throw.
    sqlite3_finalize(select);
    sqlite3_close_v2(database);
    if (!problem.empty()) {
        throw std::runtime_error("the analytics log " + i_LogPath.string() + " cannot be read: " + problem);
    }
    return reports;
}

std::string AnalyticsService::FormatReport(const AnalyticsReport& i_Report)
{
    // For example, 61005 ms gives 61 s and 5 ms, printed as 1970-01-01T00:01:01.005Z.
    const std::time_t seconds = static_cast<std::time_t>(i_Report.recordedAtMs / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
    char millis[8];
    std::snprintf(millis, sizeof millis, ".%03dZ", static_cast<int>(i_Report.recordedAtMs % 1000));

    std::string line = std::string(stamp) + millis + " " + i_Report.name;
    for (const auto& argument : i_Report.arguments) {
        line += " " + argument.name + "=";
        if (const auto* number = std::get_if<std::int64_t>(&argument.value)) {
            line += std::to_string(*number);
        } else {
            // Dumping as JSON adds the quotes and escapes quotes and line breaks inside the text,
            // so a report stays on one line.
            line += nlohmann::json(std::get<std::string>(argument.value)).dump();
        }
    }
    return line;
}

} // namespace engine
