/*
 * Reads message declarations out of C++ source text and finds the one a request belongs to.
 * readDescriptors loads the sources below a folder, looks for the form Message<...> name{...}, and
 * takes the reply from the last template argument and the other fields from the designated
 * initializers in the braces. The helpers work by plain text search and not by parsing, so they
 * depend on the spacing of the declarations, for example exactly one space on each side of an
 * equals sign. descriptorOfRequest then picks from the resulting list by method and path.
 */
#include "message_descriptors.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

namespace message_sweep {

namespace {

std::string readFile(const std::filesystem::path& path) {
    // Opened in binary so the text arrives byte for byte. A file that cannot be opened gives an
    // empty string and no error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text between the bracket at `open` and its match; npos when unmatched.
std::size_t matching(std::string_view text, std::size_t open, char opening, char closing) {
    // The count starts at the opening bracket itself, so depth returns to 0 only at its partner.
    // For the text <a<b>> from index 0 it runs 1, 2, 1, 0 and the result is 5.
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == opening) ++depth;
        if (text[i] == closing && --depth == 0) return i;
    }
    return std::string_view::npos;
}

// Returns the text's size when only space is left, so callers must check the result before they
// index with it.
std::size_t skipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

// Gives an empty string when no letter, digit or underscore stands at the position, which
// readDescriptors uses to reject text that is not a declaration.
std::string identifierAt(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
    return std::string(text.substr(at, end - at));
}

// The quoted text after `.key = ` in a declaration's body; empty when absent.
std::string quotedField(std::string_view body, std::string_view key) {
    const std::size_t at = body.find(std::string(".") + std::string(key) + " = \"");
    if (at == std::string_view::npos) return {};
    // The 5 covers the dot, the space, the equals sign, the second space and the opening quote.
    // For the key path the value therefore starts 9 characters after the match.
    const std::size_t start = at + key.size() + 5;
    return std::string(body.substr(start, body.find('"', start) - start));
}

std::string wordField(std::string_view body, std::string_view key) {
    const std::size_t at = body.find(std::string(".") + std::string(key) + " = ");
    if (at == std::string_view::npos) return {};
    // One less than in quotedField, as there is no opening quote to skip. The word ends at the
    // first character that cannot belong to a qualified name, such as the comma after
    // ResultKind::Int32.
    std::size_t start = at + key.size() + 4;
    std::size_t end = start;
    while (end < body.size() && (std::isalnum(static_cast<unsigned char>(body[end])) || body[end] == '_' || body[end] == ':'))
        ++end;
    return std::string(body.substr(start, end - start));
}

// Cuts a qualified name down to its last part and trims the space around it: " proto::proto_reply
// " becomes proto_reply. A name of nothing but space becomes empty.
std::string lastComponent(std::string name) {
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
    const std::size_t colons = name.rfind("::");
    name = colons == std::string::npos ? name : name.substr(colons + 2);
    const std::size_t start = name.find_first_not_of(" \t\n");
    return start == std::string::npos ? std::string() : name.substr(start);
}

// A reply named through a `using` alias of the same file.
std::string resolveAlias(std::string_view text, const std::string& alias) {
    const std::size_t at = text.find("using " + alias + " = ");
    if (at == std::string_view::npos) return alias;
    // The 9 is the length of "using " plus that of " = ". The alias's target runs up to the
    // semicolon and loses its namespaces; an alias not found in this text is returned unchanged.
    const std::size_t start = at + alias.size() + 9;
    return lastComponent(std::string(text.substr(start, text.find(';', start) - start)));
}

// Collects the first item of each braced row in a table written as name[] = {{code, ...}, ...}. An
// empty result also means that the table is not in this text, and codesOf relies on that to go on
// to the next file.
std::vector<std::int32_t> failureCodes(std::string_view text, const std::string& array) {
    std::vector<std::int32_t> codes;
    const std::size_t at = text.find(array + "[] = {");
    if (at == std::string_view::npos) return codes;
    const std::size_t open = text.find('{', at);
    const std::size_t close = matching(text, open, '{', '}');
    for (std::size_t i = open + 1; i < close; ++i) {
        if (text[i] != '{') continue;
        const std::size_t start = skipSpace(text, i + 1);
        if (std::isdigit(static_cast<unsigned char>(text[start])) || text[start] == '-') {
            // Twelve characters are enough for a sign and the ten digits of a 32-bit number, and
            // stol stops at the first character after the digits.
            codes.push_back(static_cast<std::int32_t>(std::stol(std::string(text.substr(start, 12)))));
            continue;
        }
        // A code named by a constant of the same file.
        const std::string constant = identifierAt(text, start);
        // Takes the first place where the constant is given a value. A constant defined elsewhere,
        // or by something other than a number, adds no code.
        const std::size_t defined = text.find(constant + " = ");
        if (defined == std::string_view::npos) continue;
        const std::size_t value = defined + constant.size() + 3;
        if (std::isdigit(static_cast<unsigned char>(text[value])) || text[value] == '-')
            codes.push_back(static_cast<std::int32_t>(std::stol(std::string(text.substr(value, 12)))));
    }
    return codes;
}

// Accepts the word with or without the platform prefix, whose length is the 10 erased here. An
// absent or unknown word means Post, the same default the Descriptor struct has.
platform::HttpMethod methodOf(std::string word) {
    if (word.rfind("platform::", 0) == 0) word.erase(0, 10);
    if (word == "HttpMethod::Get") return platform::HttpMethod::Get;
    if (word == "HttpMethod::Put") return platform::HttpMethod::Put;
    if (word == "HttpMethod::Delete") return platform::HttpMethod::Delete;
    return platform::HttpMethod::Post;
}

// An absent or unknown word means None, again the struct's own default.
ResultKind kindOf(const std::string& word) {
    if (word == "ResultKind::OneByte") return ResultKind::OneByte;
    if (word == "ResultKind::Int32") return ResultKind::Int32;
    return ResultKind::None;
}

}  // namespace

std::vector<Descriptor> readDescriptors(const std::string& dir, std::vector<std::string>& problems) {
    // All texts are read before any is searched, because a declaration may name a failure table in
    // a file that comes later. The list does not change after that, so views into the texts stay
    // valid.
    std::vector<std::pair<std::string, std::string>> files;  // name, text
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        const std::string extension = entry.path().extension().string();
        if (extension == ".cpp" || extension == ".h") files.emplace_back(entry.path().filename().string(), readFile(entry.path()));
    }
    // A failure table may be shared from another file of the folder.
    const auto codesOf = [&files](const std::string& own, const std::string& array) {
        // The declaring file is searched first, so its own table wins over one of the same name
        // elsewhere. The loop then stops at the first file that yields a code.
        std::vector<std::int32_t> codes = failureCodes(own, array);
        for (std::size_t i = 0; codes.empty() && i < files.size(); ++i) codes = failureCodes(files[i].second, array);
        return codes;
    };
    std::vector<Descriptor> found;
    for (const auto& [file, text] : files) {
        // Moves on by one character after each match, so every occurrence is tried, including one
        // inside the braces or arguments of another.
        for (std::size_t at = text.find("Message<"); at != std::string::npos; at = text.find("Message<", at + 1)) {
            const std::size_t close = matching(text, at + 7, '<', '>');
            if (close == std::string::npos) continue;
            // The 8 skips "Message<". For Message<A, B> found at 0 the closing bracket is at 12,
            // and the 4 characters from 8 on are "A, B".
            const std::string arguments = text.substr(at + 8, close - at - 8);
            const std::size_t nameAt = skipSpace(text, close + 1);
            const std::string constant = identifierAt(text, nameAt);
            const std::size_t braceAt = skipSpace(text, nameAt + constant.size());
            // Parameters and the template's own uses are no declarations.
            if (constant.empty() || braceAt >= text.size() || text[braceAt] != '{') continue;
            const std::size_t bodyEnd = matching(text, braceAt, '{', '}');
            const std::string_view body = std::string_view(text).substr(braceAt, bodyEnd - braceAt);
            Descriptor descriptor;
            descriptor.constant = constant;
            descriptor.file = file;
            descriptor.name = quotedField(body, "name");
            descriptor.path = quotedField(body, "path");
            descriptor.method = methodOf(wordField(body, "method"));
            // The reply type is the last template argument. With only one argument there is no
            // comma, the reply stays empty, and the declaration ends up among the problems.
            const std::size_t comma = arguments.rfind(',');
            descriptor.reply = comma == std::string::npos ? std::string() : lastComponent(arguments.substr(comma + 1));
            // A name that begins with proto_ is already the table's own; anything else is looked
            // up as an alias in the same file.
            if (descriptor.reply.rfind("proto_", 0) != 0) descriptor.reply = resolveAlias(text, descriptor.reply);
            descriptor.result = kindOf(wordField(body, "result"));
            const std::string failures = lastComponent(wordField(body, "failures"));
            if (!failures.empty()) descriptor.failures = codesOf(text, failures);
            // A failure table that is named but yields no codes is a problem too, so a table the
            // reader cannot find is not passed off as a message without known failures.
            if (descriptor.path.empty() || descriptor.reply.empty() || (!failures.empty() && descriptor.failures.empty())) {
                problems.push_back(file + ": " + constant);
                continue;
            }
            found.push_back(descriptor);
        }
    }
    return found;
}

const Descriptor* descriptorOfRequest(const std::vector<Descriptor>& all, platform::HttpMethod method,
                                      const std::string& requestPath, const std::string& sender) {
    // Points into the caller's vector, so the result is valid only while that vector lives
    // unchanged.
    const Descriptor* best = nullptr;
    for (const Descriptor& descriptor : all) {
        if (descriptor.method != method) continue;
        // Descriptor paths are kept without the leading slash that a request path has.
        const std::string path = "/" + descriptor.path;
        if (requestPath.rfind(path, 0) != 0) continue;
        // The match has to end at a path segment: v0/user fits /v0/user and /v0/user/5 but not
        // /v0/users. The size is compared first, so the index is never past the end.
        if (requestPath.size() != path.size() && requestPath[path.size()] != '/') continue;
        // Strictly longer, so among equal paths the first declared stays unless the sender's name
        // decides.
        const bool longer = best == nullptr || best->path.size() < descriptor.path.size();
        // Lets a later descriptor with the same path take over when it carries the sender's name
        // and the current choice does not. Once a named one is chosen, another of that path cannot
        // replace it.
        const bool named = best != nullptr && best->path == descriptor.path && best->name != sender &&
                           descriptor.name == sender;
        if (longer || named) best = &descriptor;
    }
    return best;
}

}  // namespace message_sweep
