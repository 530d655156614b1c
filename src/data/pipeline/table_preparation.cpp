#include "data/pipeline/table_preparation.h"

#include <optional>

#include "data/loading/row_members.h"
#include "data/pipeline/table_file.h"
#include "toolkit/zub_aes256.h"

std::unique_ptr<PreparedTable> PreparedTable::prepare(const std::string& name) {
    const std::optional<std::string> file = TableFile::read(name);
    if (!file) return std::make_unique<PreparedTable>();
    return fromEnciphered(*file);
}

std::unique_ptr<PreparedTable> PreparedTable::fromEnciphered(const std::string& enciphered) {
    auto table = std::make_unique<PreparedTable>();
    table->text = ZubAes256::Decrypt(enciphered);
    table->state = TableFile::parseInPlace(table->text, table->document) ? State::Parsed : State::ParseError;
    if (table->state != State::Parsed) return table;
    const auto rows = table->document.GetArray();
    table->sameNamesAsRowBefore.reserve(rows.Size());
    for (rapidjson::SizeType n = 0; n < rows.Size(); ++n) {
        table->sameNamesAsRowBefore.push_back(n > 0 && MemberNames::sameNames(rows[n], rows[n - 1]));
    }
    return table;
}
