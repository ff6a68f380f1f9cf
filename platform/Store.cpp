/*
 * Picks the concrete store behind the interface and decides when two entries hold equal values.
 */
#include "platform/Store.h"

#include <bit>

#include "platform/MemoryStore.h"
#include "platform/SqliteStore.h"

std::unique_ptr<Store> Store::memory() { return std::make_unique<MemoryStore>(); }

std::unique_ptr<Store> Store::open(const std::string& path) { return std::make_unique<SqliteStore>(path); }

bool Store::Entry::sameValue(const Entry& other) const {
    // Past this check only the field of the shared type counts; the other fields may differ.
    if (type != other.type) return false;
    switch (type) {
        case Type::Int:
            return ival == other.ival;
        case Type::Float:
            return std::bit_cast<uint32_t>(fval) == std::bit_cast<uint32_t>(other.fval);
        case Type::Text:
            return sval == other.sval;
    }
    return false;
}
