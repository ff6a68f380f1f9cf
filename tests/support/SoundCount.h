#pragma once
// How often a clip was played, read from the "sound" records.
#include <string>

#include "platform/Log.h"

/// The "sound" records in `log` that play `clip`.
inline int soundsOf(const RecordLog& log, const std::string& clip) {
    int n = 0;
    for (const Record& r : log.records) n += r.kind == "sound" && r.fields.size() > 1 && r.fields[1] == clip;
    return n;
}
