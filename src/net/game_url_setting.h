#pragma once
#include <array>
#include <string>

// The server addresses of the start-up URL settings, by section of the version file and platform.
class GameUrlSetting {
public:
    enum Section { Dev = 0, Review = 1, Live = 2 };
    enum Platform { Aos = 0, Ios = 1 };

    // Created on first use with every address empty; never destroyed.
    static GameUrlSetting& getInstance();

    GameUrlSetting(const GameUrlSetting&) = delete;
    GameUrlSetting& operator=(const GameUrlSetting&) = delete;

    // A development server stands in for the review and development servers of both platforms.
    void SetServerUrl(const std::string& url);
    const std::string& GetServerUrl(Section section, Platform platform) const;

private:
    GameUrlSetting() = default;

    std::array<std::array<std::string, 2>, 3> serverUrls;
};
