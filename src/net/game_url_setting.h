#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

// The game, web and chat server addresses of the version file, by section and platform. The
// application's version picks the section: a build listed as the review version, and not also as
// the live one, talks to the review servers; every other build to the live ones. Main thread.
class GameUrlSetting {
public:
    enum Section { Dev = 0, Review = 1, Live = 2 };
    enum Platform { Aos = 0, Ios = 1 };

    // The path of the version file on its host.
    static constexpr const char* kVersionFilePath = "/info/info.json";

    // Created on first use with every address empty and both flags off; never destroyed.
    static GameUrlSetting& getInstance();

    GameUrlSetting(const GameUrlSetting&) = delete;
    GameUrlSetting& operator=(const GameUrlSetting&) = delete;

    // Forced: fetches the file again. Otherwise an applied file is only applied again; without one
    // the file is fetched. A reply that fails, is no JSON object or lacks one of its 18 texts
    // changes nothing; nothing is retried.
    void LoadVersionInfo(bool force);
    // The live set and address, or the review ones for a review-only build.
    void SetUrl();
    // Always of the "aos" column. Without a version file's address, the build's local chat
    // address; an address given with SetChatUrl wins over both. Empty: no chat server.
    std::string GetChatUrl() const;
    // The host program points the chat at the counterpart it started (or, with "", at none).
    void SetChatUrl(std::string url) { chatUrlOverride = std::move(url); }
    // A development server stands in for the review and development servers of both platforms.
    void SetServerUrl(const std::string& url);

    const std::string& GetServerUrl(Section section, Platform platform) const;
    const std::string& GetVersion(Section section, Platform platform) const;
    bool IsLoaded() const { return isLoaded; }
    bool IsReviewVersion() const { return isReviewVersion; }
    bool IsLiveVersion() const { return isLiveVersion; }

    // The host the file is fetched from, without a final "/"; the build's setting until changed.
    // The host program and the tests point it at a loopback server.
    void SetVersionFileHost(std::string host) { versionFileHost = std::move(host); }
    // Back to the state of a new instance, the build's host included.
    void Clear();

    // Applies a version file's text as a successful reply would; false, changing nothing, for a
    // text that is not a version file or names an address the build does not accept.
    bool ApplyVersionFile(std::string_view text);

private:
    GameUrlSetting();

    void fetch();
    static Platform devicePlatform();

    bool isLoaded = false;
    std::array<std::array<std::string, 2>, 3> versions;
    std::array<std::array<std::string, 2>, 3> serverUrls;
    std::array<std::array<std::string, 2>, 3> chatUrls;
    bool isReviewVersion = false;
    bool isLiveVersion = false;
    std::string versionFileHost;
    std::optional<std::string> chatUrlOverride;
};
