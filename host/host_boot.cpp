#include "host_boot.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "app/game_application.h"
#include "data/game_manager.h"
#include "net/global.h"
#include "net/zub_native.h"
#include "platform/io/file_utils.h"
#include "platform/io/user_default.h"
#include "platform/runtime/application.h"
#include "platform/runtime/director.h"
#include "platform/runtime/main_thread_queue.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

WebClient& web() { return *Global::Instance()->Web(); }

}  // namespace

HostBoot::HostBoot(HostOptions options, std::ostream& progress)
    : options(std::move(options)), progress(progress) {}

HostBoot::~HostBoot() {
    // The stored callbacks point at this boot; posted calls read them when they run.
    GameManager::getInstance().SetDataLoadingCallbacks({}, {}, {}, {});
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
    files.setSearchPaths({options.resourceDirs.begin() + 1, options.resourceDirs.end()});

    auto* director = platform::Director::getInstance();
    director->setFrameSize(
        platform::Size(static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)));
    platform::Application* app = platform::Application::getInstance();
    app->setDelegate(&delegate);
    if (!app->launch()) return false;

    Language::SetLanguage(options.language);
    WebClient& client = web();
    client.SetBaseUrl(options.serverUrl);
    client.SetHeader(0, ZubNative::GetGameVersion(), ZubNative::GetDeivcePlatform(), 0, 0);
    client.SetException([this](const GameWeb::data_onException& record) {
        GameApplication::SetException(record);
        exception = record;
    });
    client.SetMoveIntro(&GameApplication::ExceptionProcessMoveIntroPopup);
    return true;
}

BootOutcome HostBoot::loadTables() {
    GameManager& manager = GameManager::getInstance();
    // Files still on their way when a download fails report too; the pass is over by then.
    manager.StartDataFileLoading(
        true,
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
            progress << "load " << (ok ? "complete" : "failed") << "\n";
            loadEnded = true;
            loadOk = ok;
        });

    auto* director = platform::Director::getInstance();
    platform::MainThreadQueue& queue = platform::MainThreadQueue::getInstance();
    int quietWaits = 0;
    while (!passEnded()) {
        director->step(HostDelegate::kFrame);
        if (passEnded()) break;
        if (queue.waitForPost(kIdleWait)) {
            quietWaits = 0;
        } else if (++quietWaits >= kQuietWaits) {
            break;
        }
    }
    // A refused reply reaches the exception hook after the pipeline posted its own failure.
    if (exception) director->step(HostDelegate::kFrame);
    return outcome();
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
    if (loadEnded || downloadFailed)
        return {false, manager.getLoadErrorTitle(), manager.getLoadErrorMessage()};
    if (exception && exception->responseCode < 0) {
        return {false, "Server Error", ZubUtils::format("no answer from %s", options.serverUrl)};
    }
    if (exception) {
        return {false, "Server Error",
                ZubUtils::format("%s answered status %lld, code %d, sub-code %d", options.serverUrl,
                                 static_cast<long long>(exception->responseCode),
                                 static_cast<int>(exception->code), static_cast<int>(exception->subCode))};
    }
    return {false, "Timed Out",
            ZubUtils::format("the table pass posted nothing for %lld ms",
                             static_cast<long long>(kIdleWait.count()) * kQuietWaits)};
}
