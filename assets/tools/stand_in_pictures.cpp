/*
 * Reads the picture list, then draws each listed picture as an all-white PNG built chunk by chunk,
 * with zlib for the compression and the checksums. Parsing checks every path and size first, so
 * the drawing code can rely on sides from 1 to kMaxSide. Writing goes sheet by sheet, the texture
 * before the JSON that names it, and then through the single files. The list of paths names the
 * same files in the same order as the writing makes them, so a change to one needs the same change
 * to the other.
 */
#include "stand_in_pictures.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "stand_in_list.h"
#include "table_files.h"

namespace fs = std::filesystem;

namespace {

// Reads an object of name to [width, height] into out. With paths set the names are output paths
// and must pass safePath; otherwise they are frame names, which only have to be non-empty. A name
// given twice keeps its last size.
bool readSizes(const rapidjson::Value& object, std::map<std::string, StandInPictures::Size>& out, bool paths,
               std::string& error) {
    if (!object.IsObject()) {
        error = "a picture list is not an object";
        return false;
    }
    for (const auto& member : object.GetObject()) {
        const std::string name(member.name.GetString(), member.name.GetStringLength());
        if (paths ? !stand_in_list::safePath(name) : name.empty()) {
            error = "bad picture name \"" + name + "\"";
            return false;
        }
        StandInPictures::Size size;
        if (!stand_in_list::readSize(member.value, size)) {
            error = "\"" + name + "\" needs [width, height] from 1 to " + std::to_string(StandInPictures::kMaxSide);
            return false;
        }
        out[name] = size;
    }
    return true;
}

// PNG stores its whole numbers with the high byte first, so 69 becomes the bytes 0, 0, 0, 69
// whatever the byte order of the build machine.
void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xffu));
}

// A PNG chunk is length, type, data, checksum. The length counts the data alone, while the
// checksum covers type and data, which is why those two are joined before crc32 runs. The type
// must be four characters long.
void appendChunk(std::string& out, const char* type, const std::string& data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
    appendBigEndian(out, static_cast<std::uint32_t>(crc32(crc32(0L, Z_NULL, 0), bytes, static_cast<uInt>(typed.size()))));
}

// "res/atlas/atlasMainUI.plist" gives "res/atlas/atlasMainUI.png".
fs::path texturePathOf(const std::string& sheet) {
    fs::path texture(sheet);
    texture.replace_extension(".png");
    return texture;
}

}  // namespace

std::optional<StandInPictures> StandInPictures::parse(const std::string& json, std::string& error) {
    rapidjson::Document doc;
    if (!stand_in_list::parseObject(json, doc, error)) return std::nullopt;
    StandInPictures pictures;
    if (auto it = doc.FindMember("sheets"); it != doc.MemberEnd()) {
        if (!it->value.IsArray()) {
            error = "\"sheets\" is not an array";
            return std::nullopt;
        }
        for (const rapidjson::Value& entry : it->value.GetArray()) {
            const auto sheetIt = entry.IsObject() ? entry.FindMember("sheet") : entry.MemberEnd();
            const auto framesIt = entry.IsObject() ? entry.FindMember("frames") : entry.MemberEnd();
            if (sheetIt == entry.MemberEnd() || !sheetIt->value.IsString() || framesIt == entry.MemberEnd()) {
                error = "a sheet needs \"sheet\" and \"frames\"";
                return std::nullopt;
            }
            Sheet sheet{sheetIt->value.GetString(), {}};
            if (!stand_in_list::safePath(sheet.path)) {
                error = "bad sheet path \"" + sheet.path + "\"";
                return std::nullopt;
            }
            // Frame names are keys inside the sheet and not files of their own, so they skip the
            // path check.
            if (!readSizes(framesIt->value, sheet.frames, false, error)) return std::nullopt;
            if (sheet.frames.empty()) {
                error = "sheet \"" + sheet.path + "\" has no frames";
                return std::nullopt;
            }
            pictures.sheets.push_back(std::move(sheet));
        }
    }
    if (auto it = doc.FindMember("files"); it != doc.MemberEnd()) {
        if (!readSizes(it->value, pictures.files, true, error)) return std::nullopt;
    }
    return pictures;
}

std::string StandInPictures::png(Size size) {
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::string out(kSignature.begin(), kSignature.end());
    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(size.width));
    appendBigEndian(header, static_cast<std::uint32_t>(size.height));
    // Bit depth 1, greyscale, deflate, adaptive filters, no interlace.
    header += std::string{'\x01', '\x00', '\x00', '\x00', '\x00'};
    appendChunk(out, "IHDR", header);

    // Each row: filter type 0, then the row's bits, all set.
    const std::size_t rowBytes = (static_cast<std::size_t>(size.width) + 7) / 8;
    // A row is rounded up to whole bytes: 69 pixels take (69 + 7) / 8 = 9 bytes, whose last 3 bits
    // are padding that PNG readers ignore. With one-bit greyscale a set bit is white.
    std::string row(1 + rowBytes, '\xff');
    row[0] = '\0';
    std::string raw;
    raw.reserve(row.size() * static_cast<std::size_t>(size.height));
    for (int y = 0; y < size.height; ++y) raw += row;
    // compressBound gives the worst-case size, so compress2 has room for any input; it then sets
    // packedSize to the bytes it really used.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    // Drops the unused tail of the buffer, which would otherwise be counted in the chunk's length
    // and checksum.
    packed.resize(packedSize);
    appendChunk(out, "IDAT", packed);
    appendChunk(out, "IEND", {});
    return out;
}

std::string StandInPictures::sheetJson(const Sheet& sheet, const std::string& texture) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("texture");
    writer.String(texture.c_str());
    writer.Key("frames");
    writer.StartObject();
    for (const auto& [name, size] : sheet.frames) {
        writer.Key(name.c_str());
        writer.StartObject();
        writer.Key("rect");
        writer.StartArray();
        // Each frame's rect starts at 0, 0, so the frames overlap; that is harmless because the
        // texture is one colour throughout.
        for (int value : {0, 0, size.width, size.height}) writer.Int(value);
        writer.EndArray();
        writer.EndObject();
    }
    writer.EndObject();
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

std::vector<std::string> StandInPictures::paths() const {
    std::vector<std::string> made;
    for (const Sheet& sheet : sheets) {
        // generic_string keeps forward slashes on every platform, matching how the list spells its
        // paths.
        made.push_back(texturePathOf(sheet.path).generic_string());
        made.push_back(sheet.path);
    }
    for (const auto& [path, size] : files) made.push_back(path);
    return made;
}

bool StandInPictures::write(const fs::path& folder, std::string& error) const {
    const auto put = [&folder, &error](const fs::path& relative, const std::string& bytes) {
        if (TableFiles::write(folder / relative, bytes)) return true;
        error = "cannot write " + (folder / relative).string();
        return false;
    };
    for (const Sheet& sheet : sheets) {
        // Width and height grow separately, so frames of 69x69 and 180x40 give a 180x69 texture
        // that holds either one from its corner.
        Size largest{1, 1};
        for (const auto& [name, size] : sheet.frames) {
            largest.width = std::max(largest.width, size.width);
            largest.height = std::max(largest.height, size.height);
        }
        const fs::path texture = texturePathOf(sheet.path);
        const std::string picture = png(largest);
        if (picture.empty()) {
            error = "cannot pack " + texture.string();
            return false;
        }
        // The sheet gets only the texture's file name, as the two lie in the same folder.
        if (!put(texture, picture) || !put(sheet.path, sheetJson(sheet, texture.filename().string())))
            return false;
    }
    for (const auto& [path, size] : files) {
        const std::string picture = png(size);
        if (picture.empty()) {
            error = "cannot pack " + path;
            return false;
        }
        if (!put(path, picture)) return false;
    }
    return true;
}
