#include "host_boot.h"

#include <filesystem>
#include <fstream>
#include <vector>
#include <system_error>
#include <utility>

#include "boot_summary.h"
#include "data/game_manager.h"
#include "net/game_url_setting.h"
#include "net/global.h"
#include "platform/io/file_utils.h"
#include "platform/io/user_default.h"
#include "platform/net/http_client.h"
#include "platform/runtime/application.h"
#include "platform/runtime/director.h"
#include "platform/runtime/main_thread_queue.h"
#include "scene/game_scene.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

WebClient& web() { return *Global::Instance()->Web(); }

constexpr const char* kTablePictureHost = "banners.example.test";

}  // namespace

HostBoot::HostBoot(HostOptions options, std::ostream& progress)
    : options(std::move(options)),
      progress(progress),
      kit(this->options.writableDir),
      frameDriver([this] { return passOutstanding(); }),
      stages(progress) {}

HostBoot::~HostBoot() {
    // The chat's polls run on threads of their own; they end here rather than during the
    // process's exit.
    if (GameScene* scene = GameScene::getInstance()) scene->DisconnectChatServer();
    // The stored callbacks point at this boot; posted calls read them when they run.
    GameManager::getInstance().SetDataLoadingCallbacks({}, {}, {}, {});
    GameManager::getInstance().SetDataLoadingObserver({});
    web().SetException({});
    web().SetMoveIntro({});
    platform::Application::getInstance()->setDelegate(nullptr);
}

bool HostBoot::launch() {
    platform::FileUtils& files = platform::FileUtils::getInstance();
    std::error_code ec;
    std::filesystem::create_directories(options.writableDir, ec);
    files.setWritablePath(options.writableDir);
    // The store belongs to the device's folder, so it is read again from there.
    platform::UserDefault::destroyInstance();
    files.setResourceRoot(options.resourceDirs.front());
    std::vector<std::string> searchPaths(options.resourceDirs.begin() + 1, options.resourceDirs.end());
    if (!fontFolder.path().empty()) {
        const std::filesystem::path font = std::filesystem::path(fontFolder.path()) / Language::CommonFont();
        std::filesystem::create_directories(font.parent_path(), ec);
        std::ofstream(font) << "headless font stand-in\n";
        searchPaths.push_back(fontFolder.path());
    }
    files.setSearchPaths(searchPaths);

    // The player's choice is on the device before the game starts, so the texts the launch builds
    // are in that language.
    Language::SetLanguage(options.language);
    platform::Director::getInstance()->setFrameSize(
        platform::Size(static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)));
    // The version file is asked of the game server too, so the launch never reaches outside.
    std::string serverRoot = options.serverUrl;
    while (!serverRoot.empty() && serverRoot.back() == '/') serverRoot.pop_back();
    GameUrlSetting::getInstance().SetVersionFileHost(serverRoot);
    // The chat too stays on loopback: the counterpart the run started, or none.
    GameUrlSetting::getInstance().SetChatUrl(options.chatServerUrl);
    kit.install();
    platform::Application* app = platform::Application::getInstance();
    app->setDelegate(&application);
    if (!app->launch()) return false;

    WebClient& client = web();
    client.SetBaseUrl(options.serverUrl);
    // The shipped tables name their pictures on this host, which the game server stands in for.
    if (!platform::HttpClient::getInstance().routeHost(kTablePictureHost, 80, options.serverUrl)) {
        progress << "pictures of " << kTablePictureHost << " not routed: " << options.serverUrl << " names no host\n";
    }
    // The host listens beside the game's own hook, to end a boot the server refused.
    client.SetException([this](const GameWeb::data_onException& record) {
        GameApplication::SetException(record);
        exception = record;
    });
    return true;
}

void HostBoot::startTables() {
    started = true;
    // Watched beside the callbacks of the pass, so the intro's own start of a pass (or a retry)
    // still reports here. Files still on their way when a download fails report too; the pass is
    // over by then.
    GameManager& tables = GameManager::getInstance();
    tables.SetDataLoadingObserver({
        [this](int done, int total) {
            if (!passEnded()) progress << "download " << done << "/" << total << "\n";
        },
        [this](bool ok) {
            if (loadEnded || downloadFailed) return;
            progress << "download " << (ok ? "complete" : "failed") << "\n";
            downloadFailed = !ok;
        },
        [this](int done, int total) {
            if (!passEnded()) printLoadProgress(done, total);
        },
        [this](bool ok) {
            // A later pass (the intro's own start after this one ended) goes unreported.
            if (loadEnded) return;
            progress << "load " << (ok ? "complete" : "failed") << "\n";
            loadEnded = true;
            loadOk = ok;
            if (ok) progress << BootSummary::text();
        },
    });
    tables.StartDataFileLoading(true, {}, {}, {}, {});
}

BootOutcome HostBoot::loadTables() {
    startTables();
    while (!passEnded() && frameDriver.frame()) {
    }
    // A refused or unanswered request reaches the exception hook after the pipeline posted its
    // own failure: one more frame lets it in.
    if (exception || (loadEnded && !loadOk)) frameDriver.frame();
    return outcome();
}

BootOutcome HostBoot::exportReleaseData() {
    // The export stands in for the pass: its end is heard as the pass's would be.
    started = true;
    GameManager::getInstance().ReleaseDataLoadStart([this](bool ok) {
        progress << "release data " << (ok ? "written" : "failed") << "\n";
        loadEnded = ok;
        loadOk = ok;
        downloadFailed = !ok;
    });
    while (!passEnded() && frameDriver.frame()) {
    }
    if (exception) frameDriver.frame();
    return outcome();
}

std::string HostBoot::tablePass() const {
    if (!started) return "idle";
    if (!passEnded()) return "running";
    return outcome().ok ? "complete" : "failed";
}

FrameDriver::Outstanding HostBoot::passOutstanding() const {
    if (GameManager::getInstance().IsLoadingThreadPosting()) return FrameDriver::Outstanding::Posting;
    return started && !passEnded() ? FrameDriver::Outstanding::Awaited : FrameDriver::Outstanding::None;
}

// One line at the start, at every tenth of the tables and at the end, instead of one per table.
void HostBoot::printLoadProgress(int done, int total) {
    const int tenths = total > 0 ? done * 10 / total : 10;
    if (tenths == loadTenthsPrinted) return;
    loadTenthsPrinted = tenths;
    progress << "load " << done << "/" << total << "\n";
}

BootOutcome HostBoot::outcome() const {
    const GameManager& manager = GameManager::getInstance();
    if (loadEnded && loadOk) return {true, {}, {}};
    // A server that never answered is named as such, whether the pipeline's own failure or the
    // transport's report came first.
    if (exception && exception->responseCode < 0) {
        return {false, "Server Error", ZubUtils::format("no answer from %s", options.serverUrl)};
    }
    if (loadEnded || downloadFailed)
        return {false, manager.getLoadErrorTitle(), manager.getLoadErrorMessage()};
    if (exception) {
        return {false, "Server Error",
                ZubUtils::format("%s answered status %lld, code %d, sub-code %d", options.serverUrl,
                                 static_cast<long long>(exception->responseCode),
                                 static_cast<int>(exception->code), static_cast<int>(exception->subCode))};
    }
    return {false, "Timed Out",
            ZubUtils::format("the table pass posted nothing for %lld ms",
                             static_cast<long long>(frameDriver.stallMilliseconds()))};
}
