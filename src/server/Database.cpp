/*
 * Opens one SQLite connection, applies the schema and runs statements on it. Run prepares, binds,
 * steps and collects rows, and Value and Transaction build on it. Check reads the shared handle's
 * latest error, so it must directly follow the call it judges.
 */
#include "server/Database.h"

#include <fcntl.h>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <unistd.h>

Database::Database(const std::string& path, const char* schema)
{
    constexpr int kBusyMilliseconds = 5000;
    ::close(::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (sqlite3_open(path.c_str(), &_handle) != SQLITE_OK ||
        sqlite3_busy_timeout(_handle, kBusyMilliseconds) != SQLITE_OK ||
        // A write-ahead log keeps every change across a crash of the program, and waits for the disk only now and
        // then instead of at each change, which is what bounds how many calls a second the service can answer.
        sqlite3_exec(_handle, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(_handle, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close frees it.
        const std::string cause = sqlite3_errmsg(_handle);
        sqlite3_close(_handle);
        throw std::runtime_error(path + ": " + cause);
    }
}

Database::~Database()
{
    sqlite3_close(_handle);
}

void Database::Check(bool fine) const
{
    if (!fine)
        throw std::runtime_error(sqlite3_errmsg(_handle));
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Parameter> parameters)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_handle, sql, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalise(statement, sqlite3_finalize);

    int place = 0;
    for (const Parameter& parameter : parameters) {
        const auto* bytes = std::get_if<std::string_view>(&parameter);
        // Text is bound as a blob, which SQLite never finds equal to a TEXT value. The bytes are
        // not copied and must outlive the statement; a null pointer would bind NULL instead of an
        // empty blob.
        Check(SQLITE_OK == (bytes ? sqlite3_bind_blob64(statement, ++place, bytes->empty() ? "" : bytes->data(),
                                                        bytes->size(), SQLITE_STATIC)
                                  : sqlite3_bind_int64(statement, ++place, std::get<int64_t>(parameter))));
    }

    std::vector<Row> rows;
    int status = 0;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            // NULL and a zero-length value both become an empty string; the integer 42 becomes
            // "42".
            row.emplace_back(bytes ? bytes : "", sqlite3_column_bytes(statement, column));
        }
    }
    Check(status == SQLITE_DONE);
    return rows;
}

std::optional<std::string> Database::Value(const char* sql, std::initializer_list<Parameter> parameters)
{
    std::vector<Row> rows = Run(sql, parameters);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front().front()));
}

void Database::Transaction(const std::function<void()>& work)
{
    // Takes the write lock before the work reads anything. Outside the try, so a BEGIN that fails
    // rolls nothing back here.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Not through Run, whose throw would replace the work's own exception if the rollback
        // failed.
        sqlite3_exec(_handle, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}
