#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace engine {

namespace {
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";

class OpenFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
} // namespace

std::filesystem::path KeyValueStore::DefaultPath()
{
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        base = std::filesystem::temp_directory_path();
    }
    return base / "brindle-link" / "store.sqlite3";
}

KeyValueStore::KeyValueStore(std::filesystem::path i_Path) : m_Path(std::move(i_Path))
{
    if (!open()) {
        if (!open()) {
            throw std::runtime_error("cannot create the key-value store at " + m_Path.string() + ": " +
                                     m_OpenProblem.value_or("unknown error"));
        }
    }
}

KeyValueStore::~KeyValueStore()
{
    close();
}

void KeyValueStore::check(int i_Result, const char* i_What) const
{
    if (i_Result != SQLITE_OK && i_Result != SQLITE_DONE && i_Result != SQLITE_ROW) {
        throw OpenFailure(std::string(i_What) + ": " + (m_Database ? sqlite3_errmsg(m_Database) : sqlite3_errstr(i_Result)));
    }
}

void KeyValueStore::exec(const char* i_Sql)
{
    check(sqlite3_exec(m_Database, i_Sql, nullptr, nullptr, nullptr), i_Sql);
}

bool KeyValueStore::open()
{
    try {
        std::error_code ignored;
        std::filesystem::create_directories(m_Path.parent_path(), ignored);
        check(sqlite3_open_v2(m_Path.c_str(), &m_Database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), "open");
        sqlite3_busy_timeout(m_Database, 2000);
        // Reads the header, so a file that is not a database fails here.
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=FULL");
        sqlite3_stmt* integrity = nullptr;
        check(sqlite3_prepare_v2(m_Database, "PRAGMA quick_check", -1, &integrity, nullptr), "integrity check");
        const int step = sqlite3_step(integrity);
        const std::string verdict = step == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(integrity, 0)) : "";
        sqlite3_finalize(integrity);
        if (verdict != "ok") {
            throw OpenFailure("integrity check failed: " + (verdict.empty() ? std::string(sqlite3_errmsg(m_Database)) : verdict));
        }
        exec(kSchema);

        sqlite3_stmt* select = nullptr;
        check(sqlite3_prepare_v2(m_Database, "SELECT key, typeof(value), value FROM entries", -1, &select, nullptr), "read");
        int result;
        while ((result = sqlite3_step(select)) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            const sqlite3_int64 value = sqlite3_column_int64(select, 2);
            if (type != "integer" || value < INT32_MIN || value > INT32_MAX) {
                sqlite3_finalize(select);
                throw OpenFailure("entry '" + key + "' does not hold a 32-bit integer");
            }
            m_Entries[key] = static_cast<int>(value);
        }
        sqlite3_finalize(select);
        check(result, "read");

        check(sqlite3_prepare_v2(m_Database, "INSERT INTO entries(key, value) VALUES(?1, ?2) "
                                             "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                 -1, &m_Upsert, nullptr),
              "prepare write");
        check(sqlite3_prepare_v2(m_Database, "DELETE FROM entries WHERE key = ?1", -1, &m_Delete, nullptr), "prepare delete");
        return true;
    } catch (const OpenFailure& failure) {
        quarantine(failure.what());
        return false;
    }
}

void KeyValueStore::close()
{
    sqlite3_finalize(m_Upsert);
    sqlite3_finalize(m_Delete);
    m_Upsert = nullptr;
    m_Delete = nullptr;
    if (m_Database) {
        sqlite3_close_v2(m_Database);
        m_Database = nullptr;
    }
}

void KeyValueStore::quarantine(const std::string& i_Reason)
{
    close();
    m_Entries.clear();
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
    std::filesystem::path kept = m_Path;
    kept += ".broken-" + std::to_string(stamp);
    std::error_code error;
    std::filesystem::rename(m_Path, kept, error);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = m_Path;
        side += suffix;
        std::filesystem::path keptSide = kept;
        keptSide += suffix;
        std::error_code ignored;
        std::filesystem::rename(side, keptSide, ignored);
    }
    m_OpenProblem = "the saved data in " + m_Path.string() + " could not be read (" + i_Reason + "); " +
                    (error ? "it could not be moved aside: " + error.message()
                           : "it was kept as " + kept.string()) + "; starting with defaults";
}

void KeyValueStore::reportWriteFailure(const std::string& i_What)
{
    // The game goes on with the value in memory; the player is told once.
    const bool first = !m_WriteProblem.has_value();
    m_WriteProblem = i_What + " in " + m_Path.string() + ": " + sqlite3_errmsg(m_Database);
    if (first) {
        std::fprintf(stderr, "brindle-link: %s (progress may not be kept)\n", m_WriteProblem->c_str());
    }
}

int KeyValueStore::GetInt(const std::string& i_Key, int i_Default) const
{
    auto it = m_Entries.find(i_Key);
    return it == m_Entries.end() ? i_Default : it->second;
}

bool KeyValueStore::HasKey(const std::string& i_Key) const
{
    return m_Entries.contains(i_Key);
}

void KeyValueStore::SetInt(const std::string& i_Key, int i_Value)
{
    sqlite3_reset(m_Upsert);
    sqlite3_bind_text(m_Upsert, 1, i_Key.c_str(), static_cast<int>(i_Key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(m_Upsert, 2, i_Value);
    m_Entries[i_Key] = i_Value;
    if (sqlite3_step(m_Upsert) != SQLITE_DONE) {
        reportWriteFailure("cannot save '" + i_Key + "'");
    }
}

void KeyValueStore::DeleteKey(const std::string& i_Key)
{
    sqlite3_reset(m_Delete);
    sqlite3_bind_text(m_Delete, 1, i_Key.c_str(), static_cast<int>(i_Key.size()), SQLITE_TRANSIENT);
    m_Entries.erase(i_Key);
    if (sqlite3_step(m_Delete) != SQLITE_DONE) {
        reportWriteFailure("cannot delete '" + i_Key + "'");
    }
}

} // namespace engine
