#include <charconv>
#include <utility>

#include "build_settings.h"
#include "net/web_client.h"
#include "net/web_helper.h"
#include "platform/io/user_default.h"
#include "toolkit/language.h"
#include "toolkit/zub_aes256.h"
#include "toolkit/zub_utils.h"

namespace {

std::string encipher(std::uint32_t value) { return ZubAes256::Encrypt(WebHelper::ToString(value)); }

// Anything that does not decipher to a whole unsigned decimal number counts as no value.
std::uint32_t decipher(const std::string& text) {
    if (text.empty()) return 0;
    const std::string plain = ZubAes256::Decrypt(text);
    std::uint32_t value = 0;
    const char* end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(plain.data(), end, value);
    if (error != std::errc() || stop != end) return 0;
    return value;
}

}  // namespace

void WebClient::SetHeader(std::uint32_t userIndex, std::string gameVersion, std::string platform,
                          std::uint32_t tableVersion, std::uint32_t loginToken) {
    header.userIndex = encipher(userIndex);
    header.gameVersion = std::move(gameVersion);
    header.platform = std::move(platform);
    header.tableVersion = tableVersion;
    header.loginToken = encipher(loginToken);
    header.agentMask = BuildSettings::kAgentConstant;
}

void WebClient::SetHeaderUserData(std::uint32_t userIndex, std::uint32_t loginToken) {
    header.userIndex = encipher(userIndex);
    header.loginToken = encipher(loginToken);
}

void WebClient::SetHeaderTableVersion(std::uint32_t tableVersion) { header.tableVersion = tableVersion; }

void WebClient::SetHeaderGameVersion(std::string gameVersion) { header.gameVersion = std::move(gameVersion); }

void WebClient::SetHeaderServer(std::uint32_t server) {
    header.server = server;
    // Written through to the device at once.
    platform::UserDefault::getInstance().setIntegerForKey("SERVER", static_cast<int>(server));
}

void WebClient::SetBaseUrl(std::string url) { baseUrl = std::move(url); }

const std::string& WebClient::GetBaseUrl() const { return baseUrl; }

std::string WebClient::makeHeaderQueryString() const {
    const std::uint32_t token = loginTokenValue();
    const std::uint32_t agent = token != 0 ? token ^ header.agentMask : 0;
    std::string query;
    query.append("?version=").append(header.gameVersion);
    query.append("&&flatform=").append(header.platform);
    query.append("&&table_version=").append(WebHelper::ToString(header.tableVersion));
    query.append("&&useridx=").append(WebHelper::ToString(userIndexValue()));
    query.append("&&loginToken=").append(WebHelper::ToString(token));
    query.append(ZubUtils::format("&&country=%s", Language::ShortLanguage()));
    query.append("&&server=").append(WebHelper::ToString(header.server));
    query.append("&&agent=").append(WebHelper::ToString(agent));
    return query;
}

flatbuffers::Offset<GameWeb::Document::Protocol::Definition::proto_header> WebClient::getHeaderOffset(
    flatbuffers::FlatBufferBuilder& builder) const {
    // A user index of 0 is the field's default, so the table is left empty.
    return GameWeb::Document::Protocol::Definition::Createproto_header(builder, userIndexValue());
}

std::uint32_t WebClient::userIndexValue() const { return decipher(header.userIndex); }

std::uint32_t WebClient::loginTokenValue() const { return decipher(header.loginToken); }
