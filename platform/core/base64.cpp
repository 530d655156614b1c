#include "platform/core/base64.h"

#include <openssl/evp.h>

namespace platform {

std::string Base64::encode(std::string_view bytes) {
    if (bytes.empty()) return {};
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(written > 0 ? static_cast<size_t>(written) : 0);
    return out;
}

std::string Base64::decode(std::string_view text) {
    std::string out;
    decode(text, out);
    return out;
}

bool Base64::decode(std::string_view text, std::string& out) {
    if (text.empty() || text.size() % 4 != 0) {
        out.clear();
        return false;
    }
    size_t padding = 0;
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    // '=' is only valid as trailing padding; EVP_DecodeBlock would accept it elsewhere.
    if (text.substr(0, text.size() - padding).find('=') != std::string_view::npos) {
        out.clear();
        return false;
    }
    // Resized from what it held, not from empty: only the bytes past its last size are filled
    // before the decoder overwrites them all, which spares a load writing every table twice.
    out.resize(text.size() / 4 * 3);
    int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0 || static_cast<size_t>(written) < padding) {
        out.clear();
        return false;
    }
    out.resize(static_cast<size_t>(written) - padding);
    return true;
}

}  // namespace platform
