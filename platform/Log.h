#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// One thing the game did to the outside world: a kind ("log", "sound", "score", "open",
/// "vibrate", "scene", "quit", "error") and its fields, printed by the driver as one line.
struct Record {
    std::string kind;
    std::vector<std::string> fields;
};

/// Where records go. The driver prints them; tests keep them.
class RecordSink {
public:
    virtual ~RecordSink() = default;
    virtual void write(const Record& record) = 0;
};

/// Keeps every record in memory (the default sink; tests read it).
class RecordLog : public RecordSink {
public:
    void write(const Record& record) override { records.push_back(record); }
    /// The messages of the "log" records, in order.
    std::vector<std::string> logLines() const;
    /// True when some record of `kind` has `field` as its first field.
    bool has(std::string_view kind, std::string_view field) const;
    size_t count(std::string_view kind) const;
    void clear() { records.clear(); }
    std::vector<Record> records;
};
