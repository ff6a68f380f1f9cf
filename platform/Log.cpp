/*
 * Searches the kept records in the order they were written, and logs what is missing for callers
 * that need it.
 */
#include "platform/Log.h"

#include "platform/Engine.h"

std::vector<std::string> RecordLog::logLines() const {
    std::vector<std::string> out;
    // Records without fields are skipped, as fields[0] would not exist.
    for (auto& r : records)
        if (r.kind == "log" && !r.fields.empty()) out.push_back(r.fields[0]);
    return out;
}

bool RecordLog::has(std::string_view kind, std::string_view field) const {
    for (auto& r : records)
        if (r.kind == kind && !r.fields.empty() && r.fields[0] == field) return true;
    return false;
}

size_t RecordLog::count(std::string_view kind) const {
    size_t n = 0;
    for (auto& r : records) n += r.kind == kind;
    return n;
}

bool requirePresent(Engine& engine, bool present, std::string_view what) {
    if (!present) engine.log(std::string(what) + " is missing");
    // Handed back so the caller can test and log in one condition.
    return present;
}
