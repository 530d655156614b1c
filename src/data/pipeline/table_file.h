#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/json_row.h"
#include "platform/io/file_bytes.h"

// Where the table files live and how their text is read. Downloaded copies are kept enciphered
// under the writable path; the packaged copies come with the application.
struct TableFile {
    TableFile() = delete;

    // "<writable>data"
    static std::string dataFolder();
    // "<writable>data/<name>.txt"
    static std::string storedPath(const std::string& name);

    // "<resource root>build_data/": the packaged copies' folder, which the release-data export
    // empties and writes again; empty while no resource root is set.
    static std::string releaseFolder();
    // Letters, digits and underscores, not empty: a name that is safe as a file name.
    static bool isTableName(std::string_view name);

    // The enciphered text of the table into `text`, read without a copy into a string: the
    // stored copy, then a stored copy under the enciphered name (older installations), then the
    // packaged copy; false when none exists. A file that exists but cannot be read gives an empty
    // text.
    static bool read(const std::string& name, platform::FileBytes& text);

    // A downloaded body as it is stored: up to its first zero byte, without what follows the last
    // ']' and what precedes the first '['.
    static std::string cutToRows(std::string_view body);

    // Enciphers `rows` into the table's stored copy. The text goes to a side file that replaces
    // the copy only once it is written whole, so a failed write leaves the earlier copy intact.
    static bool store(const std::string& name, const std::string& rows);

    // The address of the language file of a language: a language address has its first ".json"
    // replaced by "_<code>.json" at its end; any other address stays as it is.
    static std::string languageUrl(std::string url, const std::string& code);

    // Strict JSON (no comments, no trailing commas, nothing after the root) whose root is an
    // array of rows.
    static bool parse(const std::string& text, JsonDocument& document);
    // The same, parsed in the text's own buffer: the document's texts point into `text`, which
    // must outlive it; a load is spared copying every text of the table. `sameNamesAsRowBefore`,
    // when given, gets for each row whether it holds the member names of the row before, in the
    // same order; it is left empty when the text does not parse.
    static bool parseInPlace(std::string& text, JsonDocument& document,
                             std::vector<bool>* sameNamesAsRowBefore = nullptr);
};
