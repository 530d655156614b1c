#include "data/pipeline/table_preparation.h"

#include <algorithm>

#include "data/pipeline/table_file.h"
#include "toolkit/zub_aes256.h"

namespace {

// A table's values take up to about three times its text (a member is 32 bytes, its text in the
// file one to three dozen); the parse stack holds every row of the table until its end, 16 bytes a
// row.
std::size_t poolBytesFor(std::size_t textBytes) { return textBytes * 3 + 4096; }
std::size_t stackBytesFor(std::size_t textBytes) { return std::max<std::size_t>(textBytes / 4, 1024); }
// The pool's own blocks, past the first, as RapidJSON sizes them by default.
constexpr std::size_t kLeastChunkBytes = 64 * 1024;

}  // namespace

std::unique_ptr<PreparedTable> PreparedTable::prepare(const std::string& name,
                                                      std::unique_ptr<PreparedTable> reused) {
    std::unique_ptr<PreparedTable> table = reused ? std::move(reused) : std::make_unique<PreparedTable>();
    if (!TableFile::read(name, table->file)) {
        table->state = State::Missing;
        table->text.clear();
        table->document.SetNull();
        table->sameNamesAsRowBefore.clear();
        return table;
    }
    table->decipherAndParse(table->file.view());
    table->file.release();
    return table;
}

std::unique_ptr<PreparedTable> PreparedTable::fromEnciphered(const std::string& enciphered,
                                                             std::unique_ptr<PreparedTable> reused) {
    std::unique_ptr<PreparedTable> table = reused ? std::move(reused) : std::make_unique<PreparedTable>();
    table->decipherAndParse(enciphered);
    return table;
}

void PreparedTable::decipherAndParse(std::string_view enciphered) {
    ZubAes256::Decrypt(enciphered, text);
    parse();
}

void PreparedTable::parse() {
    sameNamesAsRowBefore.clear();
    // The earlier table's values are dropped with their pool; they need no destructor.
    const std::size_t wanted = poolBytesFor(text.size());
    if (wanted > poolBytes) {
        pool.reset();
        poolBlock = std::make_unique_for_overwrite<char[]>(wanted);
        poolBytes = wanted;
    }
    pool.emplace(poolBlock.get(), poolBytes, std::max<std::size_t>(text.size() / 2, kLeastChunkBytes));
    document = JsonDocument(&*pool, stackBytesFor(text.size()));
    state =
        TableFile::parseInPlace(text, document, &sameNamesAsRowBefore) ? State::Parsed : State::ParseError;
}
