// Any bytes as a script: the reader and the command checks give words or a one-line error,
// never a crash, a hang or an exception.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/Commands.h"
#include "app/Records.h"
#include "app/ScriptReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    ScriptReader reader(in);
    ScriptReader::Line line;
    while (reader.next(line)) {
        if (line.error || line.words.empty()) continue;
        auto parsed = Commands::parse(line.words, line.number);
        if (auto* command = std::get_if<Command>(&parsed)) (void)Commands::check(*command);
        for (auto& w : line.words) (void)Records::escapeField(w);
    }
    return 0;
}
