#pragma once
#include <optional>
#include <stdexcept>
#include <string>

#include "account_generated.h"
#include "data_folder.h"
#include "server/sample_data_folder.h"
#include "support/finished_buffer.h"

namespace server_testing {

// The bodies of the account messages, as the client sends them.
inline std::string membershipBody(const std::string& id) {
    return support::finishedBuffer([&](auto& fbb) {
        return GameWeb::Document::Protocol::Definition::Createproto_checkUserMembershipDirect(
            fbb, id.c_str(), "", "phone", "");
    });
}

inline std::string accountBody(const std::string& id) {
    return support::finishedBuffer([&](auto& fbb) {
        return GameWeb::Document::Protocol::Definition::Createproto_createUserAccountDirect(
            fbb, 0, id.c_str(), "PELKIN", "", "phone", "aos", "1.0.0");
    });
}

inline std::string nicknameBody(const std::string& id, const std::string& nickname) {
    return support::finishedBuffer([&](auto& fbb) {
        return GameWeb::Document::Protocol::Definition::Createproto_createUserNicknameDirect(
            fbb, id.c_str(), nickname.c_str());
    });
}

// The sample folder opened as the server opens its data folder; throws when it cannot be.
inline DataFolder openSampleFolder(const SampleDataFolder& sample) {
    std::string error;
    std::optional<DataFolder> folder = DataFolder::open(sample.path(), error);
    if (!folder) throw std::runtime_error(error);
    return std::move(*folder);
}

}  // namespace server_testing
