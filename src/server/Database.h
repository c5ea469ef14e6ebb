#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

/// An SQLite file that only its owner can read. Values reach a statement as parameters, never as part of its text.
class Database {
public:
    using Parameter = std::variant<int64_t, std::string_view>;
    using Row = std::vector<std::string>;

    Database(const std::string& path, const char* schema);
    Database(const Database&) = delete;
    ~Database();

    std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});
    /// The first column of the first row.
    std::optional<std::string> Value(const char* sql, std::initializer_list<Parameter> parameters);

    /// Keeps all of the work's changes, or none if it throws.
    void Transaction(const std::function<void()>& work);

private:
    void Check(bool fine) const;

    sqlite3* _handle = nullptr;
};
