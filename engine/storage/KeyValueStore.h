#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent store of integer entries, one SQLite file. A write that
// returns has reached the disk (or is reported through GetWriteProblem). A file that cannot be opened or read as a
// store is moved aside (kept for inspection), reported through
// GetOpenProblem(), and the game starts with an empty store.
class KeyValueStore {
public:
    explicit KeyValueStore(std::filesystem::path i_Path);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    int GetInt(const std::string& i_Key, int i_Default = 0) const;
    void SetInt(const std::string& i_Key, int i_Value);
    bool HasKey(const std::string& i_Key) const;
    void DeleteKey(const std::string& i_Key);

    const std::filesystem::path& GetPath() const { return m_Path; }
    // What went wrong when the file was opened, if anything (the message
    // names the file and where the broken one was kept).
    const std::optional<std::string>& GetOpenProblem() const { return m_OpenProblem; }
    // The last write that did not reach the disk; the value is still kept in memory.
    const std::optional<std::string>& GetWriteProblem() const { return m_WriteProblem; }

    // Where the store lives when no setting says otherwise: the user's data
    // directory ($XDG_DATA_HOME or ~/.local/share)/brindle-link/store.sqlite3.
    static std::filesystem::path DefaultPath();

private:
    bool open();
    void close();
    void quarantine(const std::string& i_Reason);
    void exec(const char* i_Sql);
    void check(int i_Result, const char* i_What) const;
    void reportWriteFailure(const std::string& i_What);

    std::filesystem::path m_Path;
    sqlite3* m_Database = nullptr;
    sqlite3_stmt* m_Upsert = nullptr;
    sqlite3_stmt* m_Delete = nullptr;
    std::unordered_map<std::string, int> m_Entries; // mirror of the table
    std::optional<std::string> m_OpenProblem;
    std::optional<std::string> m_WriteProblem;
};

} // namespace engine
