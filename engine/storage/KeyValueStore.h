#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A store path that can never hold a store (a folder, a device, a FIFO, a
// dangling link, a path under a plain file or too long for the system).
class StorePathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The persistent store of integer entries, one SQLite file. A write that
// returns has reached the disk (or is reported through GetWriteProblem).
//
// What is in the file is never thrown away for a problem that is not the
// file's: only a file that SQLite finds corrupt or not a database is moved
// aside (under a name no earlier one has) and replaced by an empty store. A
// full disk, a lock held elsewhere, a read-only file or folder, or a foreign
// table leave the file as it is: the store holds what could be read and takes
// no writes to the file from then on. Entries that are not 32-bit integers
// are left out by name; the others are kept. Every such problem is one line
// in GetOpenProblem().
class KeyValueStore {
public:
    // A group of writes kept together: every SetInt and DeleteKey made on
    // the store while the batch lives goes into one SQLite transaction, so
    // the file holds all of them or none, whenever the process dies. Commit
    // makes them durable at once; a batch destroyed without Commit (an
    // exception on the way) undoes them in the file and in memory. Batches
    // nest: an inner one that commits joins the outer one, an inner one
    // that fails makes the outer one fail too.
    class Batch {
    public:
        explicit Batch(KeyValueStore& io_Store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        // True when the writes reached the disk together (or nothing is
        // saved to a file at all). False when one of them could not be
        // written: then none of them is in the file, they are kept in memory
        // for this run, and GetWriteProblem says why. Commit once.
        bool Commit();

    private:
        KeyValueStore& m_Store;
        bool m_Done = false;
    };

    // Throws StorePathError when the path cannot be a store.
    explicit KeyValueStore(std::filesystem::path i_Path);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    int GetInt(const std::string& i_Key, int i_Default = 0) const;
    void SetInt(const std::string& i_Key, int i_Value);
    bool HasKey(const std::string& i_Key) const;
    void DeleteKey(const std::string& i_Key);

    const std::filesystem::path& GetPath() const { return m_Path; }
    // What went wrong when the file was opened, if anything, in one line
    // naming the file (and where a broken one was kept).
    const std::optional<std::string>& GetOpenProblem() const { return m_OpenProblem; }
    // False when the file takes no writes (see the class comment); values
    // are then kept in memory for this run only.
    bool IsSaving() const { return m_Database != nullptr; }
    // The last write that did not reach the disk; the value is still kept in memory.
    const std::optional<std::string>& GetWriteProblem() const { return m_WriteProblem; }

    // Why a path can never hold a store, or nothing when it is a regular
    // file or absent (with a folder, or room for one, above it).
    static std::optional<std::string> CheckPath(const std::filesystem::path& i_Path);
    // Where the store lives when no setting says otherwise: the user's data
    // directory ($XDG_DATA_HOME or ~/.local/share)/brindle-link/store.sqlite3.
    static std::filesystem::path DefaultPath();

private:
    struct Failure {
        int code;
        std::string message;
    };

    void open();
    std::optional<Failure> openWritable();
    std::optional<Failure> readOnly();
    std::optional<Failure> readEntries(sqlite3* i_Database, bool i_MayCreate);
    std::optional<std::filesystem::path> moveAside(std::string& o_Problem) const;
    void close();
    void reportWriteFailure(const std::string& i_What);
    // Before a write: inside a batch remembers the entry's old value; says
    // whether the file takes the write (not once the batch failed).
    bool beginWrite(const std::string& i_Key);
    void beginBatch();
    bool commitBatch();
    void abandonBatch();

    // One open batch: the entries it changed with their earlier values, in
    // order; whether its savepoint is open in the file; and whether a write
    // of it (or of an inner batch) missed the file, after which the file
    // takes no more of it.
    struct BatchLevel {
        std::vector<std::pair<std::string, std::optional<int>>> undo;
        bool savepoint = false;
        bool failed = false;
    };
    void undoSavepoint(const BatchLevel& i_Batch);

    std::filesystem::path m_Path;
    sqlite3* m_Database = nullptr; // null: nothing is written to the file
    sqlite3_stmt* m_Upsert = nullptr;
    sqlite3_stmt* m_Delete = nullptr;
    std::unordered_map<std::string, int> m_Entries; // mirror of the table
    std::string m_LeftOut; // keys of entries that were not read, quoted
    std::optional<std::string> m_OpenProblem;
    std::optional<std::string> m_WriteProblem;
    std::vector<BatchLevel> m_Batches; // innermost last
};

} // namespace engine
