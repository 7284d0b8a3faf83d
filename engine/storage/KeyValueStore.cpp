#include "engine/storage/KeyValueStore.h"

#include "engine/storage/PersistWrites.h"

#include <sqlite3.h>

#include <chrono>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {
constexpr const char* kSchema = "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";

std::string errorOf(sqlite3* i_Database, int i_Result)
{
    return i_Database ? sqlite3_errmsg(i_Database) : sqlite3_errstr(i_Result);
}

// Only these say the bytes themselves are bad; anything else (a full disk, a
// lock, no permission) is the surroundings' problem and the file stays.
bool isDamage(int i_Code)
{
    const int primary = i_Code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The path as an SQLite URI path: the characters a URI gives meaning to are escaped.
std::string uriPath(const std::filesystem::path& i_Path)
{
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(i_Path).string()) {
        if (c == '?' || c == '#' || c == '%') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri;
}

#ifdef __linux__
bool writeAll(int i_File, const unsigned char* i_Bytes, sqlite3_int64 i_Size)
{
    while (i_Size > 0) {
        const ssize_t written = ::write(i_File, i_Bytes, static_cast<std::size_t>(i_Size));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        i_Bytes += written;
        i_Size -= written;
    }
    return true;
}

// Makes an empty store at a path where nothing is, whole or not at all: its
// bytes (the table, the header already in log mode) are made in memory,
// written to a file of the folder that has no name yet, and named once the
// disk holds them. That is one sync; SQLite making it in place takes eight
// (a journalled transaction for the table, another to switch the log mode),
// which is most of a first launch when the disk is busy. The name needs no
// sync of its own: until something is written, a store lost to a power cut
// is the same empty store made again, and the first write syncs the folder
// (SQLite does when it makes the log file), so no write is kept in a store
// whose name could still be lost. Whatever fails here (a folder that takes
// no files, a file system without unnamed files, a store that appeared
// meanwhile) leaves the path as it was, for SQLite to make the store there
// or to say why it cannot.
void makeEmptyStore(const std::filesystem::path& i_Path)
{
    sqlite3* memory = nullptr;
    unsigned char* bytes = nullptr;
    sqlite3_int64 size = 0;
    if (sqlite3_open(":memory:", &memory) == SQLITE_OK && sqlite3_exec(memory, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK) {
        bytes = sqlite3_serialize(memory, "main", &size, 0);
    }
    sqlite3_close(memory);
    // Bytes 18 and 19 of the header are the file format's write and read
    // versions; 2 is write-ahead logging, as "PRAGMA journal_mode=WAL" sets.
    constexpr sqlite3_int64 kHeaderSize = 100;
    if (!bytes || size < kHeaderSize) {
        sqlite3_free(bytes);
        return;
    }
    bytes[18] = 2;
    bytes[19] = 2;
    const std::string folder = i_Path.has_parent_path() ? i_Path.parent_path().string() : ".";
    const int file = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0644);
    if (file >= 0) {
        const std::string unnamed = "/proc/self/fd/" + std::to_string(file);
        if (writeAll(file, bytes, size) && ::fdatasync(file) == 0) {
            ::linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, i_Path.c_str(), AT_SYMLINK_FOLLOW);
        }
        ::close(file);
    }
    sqlite3_free(bytes);
}
#endif

const char* kindOf(std::filesystem::file_type i_Type)
{
    switch (i_Type) {
    case std::filesystem::file_type::directory: return "a folder";
    case std::filesystem::file_type::fifo: return "a FIFO";
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character: return "a device";
    case std::filesystem::file_type::socket: return "a socket";
    default: return "not a regular file";
    }
}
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

std::optional<std::string> KeyValueStore::CheckPath(const std::filesystem::path& i_Path)
{
    namespace fs = std::filesystem;
    const std::string text = i_Path.string();
    if (text.empty()) {
        return "the store path is empty";
    }
    if (text.size() >= PATH_MAX) {
        return "the store path is too long (" + std::to_string(text.size()) + " characters; at most " +
               std::to_string(PATH_MAX - 1) + ")";
    }
    for (const auto& part : i_Path) {
        if (part.string().size() > NAME_MAX) {
            return "the store path has a name longer than " + std::to_string(NAME_MAX) + " characters";
        }
    }
    std::error_code error;
    const fs::file_status own = fs::symlink_status(i_Path, error);
    if (own.type() == fs::file_type::symlink) {
        const fs::file_status target = fs::status(i_Path, error);
        if (target.type() == fs::file_type::not_found) {
            return "the store " + text + " is a link to nothing";
        }
        if (target.type() != fs::file_type::regular) {
            return "the store " + text + " is a link to " + kindOf(target.type()) + ", not to a file";
        }
        return std::nullopt;
    }
    if (own.type() != fs::file_type::not_found && own.type() != fs::file_type::regular &&
        own.type() != fs::file_type::none) {
        return "the store " + text + " is " + kindOf(own.type()) + ", not a file";
    }
    // The nearest thing above that exists must be a folder.
    for (fs::path above = i_Path.parent_path(); !above.empty(); above = above.parent_path()) {
        const fs::file_status status = fs::status(above, error);
        if (status.type() != fs::file_type::not_found && status.type() != fs::file_type::none) {
            if (status.type() != fs::file_type::directory) {
                return "the store " + text + " cannot be made: " + above.string() + " is not a folder";
            }
            break;
        }
        if (above == above.parent_path()) {
            break;
        }
    }
    return std::nullopt;
}

KeyValueStore::KeyValueStore(std::filesystem::path i_Path) : m_Path(std::move(i_Path))
{
    if (auto problem = CheckPath(m_Path)) {
        throw StorePathError(*problem);
    }
    open();
}

KeyValueStore::~KeyValueStore()
{
    close();
}

void KeyValueStore::open()
{
    std::error_code ignored;
    std::filesystem::create_directories(m_Path.parent_path(), ignored);
#ifdef __linux__
    if (std::filesystem::symlink_status(m_Path, ignored).type() == std::filesystem::file_type::not_found) {
        makeEmptyStore(m_Path);
    }
#endif
    const std::string where = m_Path.string();
    std::optional<Failure> failure = openWritable();
    if (failure && isDamage(failure->code)) {
        const std::string damage = failure->message;
        std::string problem;
        if (auto kept = moveAside(problem)) {
            failure = openWritable();
            m_OpenProblem = "the saved data in " + where + " is damaged (" + damage + "); it was kept as " + kept->string() +
                            (failure ? " and a new store cannot be made (" + failure->message + "); progress cannot be saved"
                                     : " and a new store was started");
        } else {
            m_OpenProblem = "the saved data in " + where + " is damaged (" + damage + ") and cannot be moved aside (" +
                            problem + "); it was left as it is and progress cannot be saved";
        }
    } else if (failure) {
        // Not the file's fault: keep it untouched and play on what can be read.
        std::error_code error;
        const bool exists = std::filesystem::exists(m_Path, error);
        const std::optional<Failure> unread = readOnly();
        std::string outcome = "playing on with the progress read from it";
        if (!exists) {
            outcome = "playing without saving";
        } else if (unread) {
            outcome = "nothing could be read from it" +
                      (unread->message == failure->message ? std::string() : " (" + unread->message + ")");
        }
        m_OpenProblem = "progress cannot be saved in " + where + " (" + failure->message + "); " + outcome;
    }
    if (!m_LeftOut.empty()) {
        const std::string leftOut = "in " + where + ", " + m_LeftOut + " left out (not a 32-bit integer); the other entries were read";
        m_OpenProblem = m_OpenProblem ? *m_OpenProblem + "; " + leftOut : leftOut;
    }
}

std::optional<KeyValueStore::Failure> KeyValueStore::openWritable()
{
    m_Entries.clear();
    m_LeftOut.clear();
    int result = sqlite3_open_v2(m_Path.c_str(), &m_Database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::optional<Failure> failure;
    if (result == SQLITE_OK && sqlite3_db_readonly(m_Database, "main") == 1) {
        failure = Failure{SQLITE_READONLY, "the file is read-only"};
    }
    if (!failure && result == SQLITE_OK) {
        sqlite3_extended_result_codes(m_Database, 1);
        sqlite3_busy_timeout(m_Database, 2000);
        // Read (and checked) before anything is written: a file that is not a
        // store must stay exactly as it was.
        failure = readEntries(m_Database, true);
    }
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"}) {
        if (!failure && result == SQLITE_OK) {
            result = sqlite3_exec(m_Database, pragma, nullptr, nullptr, nullptr);
        }
    }
    if (!failure && result != SQLITE_OK) {
        failure = Failure{result, errorOf(m_Database, result)};
    }
    if (!failure) {
        result = sqlite3_prepare_v2(m_Database,
                                    "INSERT INTO entries(key, value) VALUES(?1, ?2) "
                                    "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                    -1, &m_Upsert, nullptr);
        if (result == SQLITE_OK) {
            result = sqlite3_prepare_v2(m_Database, "DELETE FROM entries WHERE key = ?1", -1, &m_Delete, nullptr);
        }
        if (result != SQLITE_OK) {
            failure = Failure{result, errorOf(m_Database, result)};
        }
    }
    if (failure) {
        close();
    }
    return failure;
}

std::optional<KeyValueStore::Failure> KeyValueStore::readOnly()
{
    m_Entries.clear();
    m_LeftOut.clear();
    std::error_code error;
    if (!std::filesystem::exists(m_Path, error)) {
        return std::nullopt;
    }
    std::optional<Failure> failure;
    // Plainly first; a log-mode file in a folder where SQLite cannot make its
    // side files is read as it stands on disk.
    for (const std::string& name : {m_Path.string(), uriPath(m_Path) + "?immutable=1"}) {
        sqlite3* database = nullptr;
        const int result = sqlite3_open_v2(name.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        failure = result == SQLITE_OK ? readEntries(database, false) : Failure{result, errorOf(database, result)};
        sqlite3_close_v2(database);
        if (!failure) {
            break;
        }
        m_Entries.clear();
        m_LeftOut.clear();
    }
    return failure;
}

std::optional<KeyValueStore::Failure> KeyValueStore::readEntries(sqlite3* i_Database, bool i_MayCreate)
{
    auto failed = [&](int i_Result) { return Failure{i_Result, errorOf(i_Database, i_Result)}; };
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(i_Database, "PRAGMA integrity_check", -1, &statement, nullptr);
    std::string verdict;
    if (result == SQLITE_OK && (result = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        verdict = text ? text : "";
        result = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    if (result != SQLITE_OK) {
        return failed(result);
    }
    if (verdict != "ok") {
        return Failure{SQLITE_CORRUPT, "integrity check: " + verdict};
    }

    // A database of someone else's tables is not ours to add to.
    int tables = 0;
    bool hasEntries = false;
    result = sqlite3_prepare_v2(i_Database, "SELECT name FROM sqlite_schema WHERE type = 'table'", -1, &statement, nullptr);
    while (result == SQLITE_OK && (result = sqlite3_step(statement)) == SQLITE_ROW) {
        ++tables;
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        hasEntries = hasEntries || (name && std::string(name) == "entries");
        result = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    if (result != SQLITE_DONE && result != SQLITE_OK) {
        return failed(result);
    }
    if (!hasEntries) {
        if (tables > 0) {
            return Failure{SQLITE_ERROR, "it is a database without an 'entries' table, not a store"};
        }
        if (i_MayCreate && (result = sqlite3_exec(i_Database, kSchema, nullptr, nullptr, nullptr)) != SQLITE_OK) {
            return failed(result);
        }
        return std::nullopt;
    }

    result = sqlite3_prepare_v2(i_Database, "SELECT key, typeof(value), value FROM entries", -1, &statement, nullptr);
    if (result != SQLITE_OK) {
        return Failure{result, "its 'entries' table is not a store's (" + errorOf(i_Database, result) + ")"};
    }
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        const sqlite3_int64 value = sqlite3_column_int64(statement, 2);
        const std::string name = key ? key : "";
        if (!key || std::string(type ? type : "") != "integer" || value < INT32_MIN || value > INT32_MAX) {
            m_LeftOut += (m_LeftOut.empty() ? "entry '" : ", '") + name + "'";
            continue;
        }
        m_Entries[name] = static_cast<int>(value);
    }
    sqlite3_finalize(statement);
    return result == SQLITE_DONE ? std::nullopt : std::optional<Failure>(failed(result));
}

std::optional<std::filesystem::path> KeyValueStore::moveAside(std::string& o_Problem) const
{
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
    std::filesystem::path base = m_Path;
    base += ".broken-" + std::to_string(stamp);
    // A hard link never replaces what is there, so no earlier kept file is lost.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::filesystem::path kept = base;
        if (attempt > 0) {
            kept += "-" + std::to_string(attempt);
        }
        if (::link(m_Path.c_str(), kept.c_str()) != 0) {
            if (errno == EEXIST) {
                continue;
            }
            o_Problem = std::error_code(errno, std::generic_category()).message();
            return std::nullopt;
        }
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::path side = m_Path;
            side += suffix;
            std::filesystem::path keptSide = kept;
            keptSide += suffix;
            if (::link(side.c_str(), keptSide.c_str()) == 0 || errno == ENOENT) {
                ::unlink(side.c_str());
            }
        }
        if (::unlink(m_Path.c_str()) != 0) {
            o_Problem = std::error_code(errno, std::generic_category()).message();
            ::unlink(kept.c_str());
            return std::nullopt;
        }
        return kept;
    }
    o_Problem = "too many kept copies beside it";
    return std::nullopt;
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
    const bool toFile = beginWrite(i_Key);
    m_Entries[i_Key] = i_Value;
    if (!toFile) {
        return; // the open problem or the batch's failure already said why
    }
    sqlite3_reset(m_Upsert);
    sqlite3_bind_text(m_Upsert, 1, i_Key.c_str(), static_cast<int>(i_Key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(m_Upsert, 2, i_Value);
    if (sqlite3_step(m_Upsert) != SQLITE_DONE) {
        reportWriteFailure("cannot save '" + i_Key + "'");
        if (!m_Batches.empty()) {
            m_Batches.back().failed = true;
        }
    }
    PersistWrites();
}

void KeyValueStore::DeleteKey(const std::string& i_Key)
{
    const bool toFile = beginWrite(i_Key);
    m_Entries.erase(i_Key);
    if (!toFile) {
        return;
    }
    sqlite3_reset(m_Delete);
    sqlite3_bind_text(m_Delete, 1, i_Key.c_str(), static_cast<int>(i_Key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(m_Delete) != SQLITE_DONE) {
        reportWriteFailure("cannot delete '" + i_Key + "'");
        if (!m_Batches.empty()) {
            m_Batches.back().failed = true;
        }
    }
    PersistWrites();
}

bool KeyValueStore::beginWrite(const std::string& i_Key)
{
    if (m_Batches.empty()) {
        return m_Database != nullptr;
    }
    BatchLevel& batch = m_Batches.back();
    const auto found = m_Entries.find(i_Key);
    batch.undo.emplace_back(i_Key, found == m_Entries.end() ? std::nullopt : std::optional<int>(found->second));
    return batch.savepoint && !batch.failed;
}

void KeyValueStore::beginBatch()
{
    // Savepoints nest; the outermost one is the transaction. Inside a batch
    // the file no longer follows, an inner one does not try.
    const bool outerWritable = m_Batches.empty() || (m_Batches.back().savepoint && !m_Batches.back().failed);
    BatchLevel batch;
    if (m_Database && outerWritable) {
        batch.savepoint = sqlite3_exec(m_Database, "SAVEPOINT batch", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!batch.savepoint) {
            reportWriteFailure("cannot begin a batch of writes");
        }
    }
    batch.failed = m_Database && !batch.savepoint;
    m_Batches.push_back(std::move(batch));
}

void KeyValueStore::undoSavepoint(const BatchLevel& i_Batch)
{
    if (i_Batch.savepoint && sqlite3_get_autocommit(m_Database) == 0) {
        sqlite3_exec(m_Database, "ROLLBACK TO batch; RELEASE batch", nullptr, nullptr, nullptr);
    }
}

bool KeyValueStore::commitBatch()
{
    BatchLevel batch = std::move(m_Batches.back());
    m_Batches.pop_back();
    bool kept = !batch.failed;
    if (kept && batch.savepoint && sqlite3_exec(m_Database, "RELEASE batch", nullptr, nullptr, nullptr) != SQLITE_OK) {
        reportWriteFailure("cannot keep a batch of writes");
        // The commit itself failed: the file must hold none of it.
        if (m_Batches.empty() && sqlite3_get_autocommit(m_Database) == 0) {
            sqlite3_exec(m_Database, "ROLLBACK", nullptr, nullptr, nullptr);
        } else {
            undoSavepoint(batch);
        }
        kept = false;
    } else if (!kept) {
        undoSavepoint(batch);
    }
    if (!m_Batches.empty()) {
        BatchLevel& outer = m_Batches.back();
        outer.undo.insert(outer.undo.end(), std::make_move_iterator(batch.undo.begin()), std::make_move_iterator(batch.undo.end()));
        outer.failed = outer.failed || !kept;
    }
    return kept;
}

void KeyValueStore::abandonBatch()
{
    BatchLevel batch = std::move(m_Batches.back());
    m_Batches.pop_back();
    undoSavepoint(batch);
    for (auto it = batch.undo.rbegin(); it != batch.undo.rend(); ++it) {
        if (it->second) {
            m_Entries[it->first] = *it->second;
        } else {
            m_Entries.erase(it->first);
        }
    }
}

KeyValueStore::Batch::Batch(KeyValueStore& io_Store) : m_Store(io_Store)
{
    m_Store.beginBatch();
}

KeyValueStore::Batch::~Batch()
{
    if (!m_Done) {
        m_Store.abandonBatch();
    }
}

bool KeyValueStore::Batch::Commit()
{
    if (m_Done) {
        throw std::logic_error("a batch of store writes is committed once");
    }
    m_Done = true;
    return m_Store.commitBatch();
}

} // namespace engine
