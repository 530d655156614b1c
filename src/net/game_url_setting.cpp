#include "net/game_url_setting.h"

GameUrlSetting& GameUrlSetting::getInstance() {
    static GameUrlSetting instance;
    return instance;
}

void GameUrlSetting::SetServerUrl(const std::string& url) {
    serverUrls[Review][Ios] = url;
    serverUrls[Review][Aos] = url;
    serverUrls[Dev][Ios] = url;
    serverUrls[Dev][Aos] = url;
}

const std::string& GameUrlSetting::GetServerUrl(Section section, Platform platform) const {
    return serverUrls[section][platform];
}
