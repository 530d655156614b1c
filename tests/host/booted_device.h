#pragma once
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "net/global.h"
#include "platform/io/file_utils.h"
#include "platform/io/user_default.h"
#include "platform/runtime/application.h"
#include "platform/runtime/director.h"
#include "platform/runtime/main_thread_queue.h"
#include "toolkit/language.h"

namespace host_test {

// What a boot of the host in a test changes of the process: the device's folders, the table pass,
// the texts, the web client, the director and the application. Made before the boot; restore()
// puts it all back once the boot's work has been answered.
class BootedDevice {
public:
    BootedDevice() : savedRoot(files().getResourceRoot()), savedSearchPaths(files().getSearchPaths()) {
        platform::MainThreadQueue::getInstance().clear();
        Language::SetTextTable(0, {});
    }

    void restore() {
        platform::MainThreadQueue::getInstance().clear();
        GameManager& manager = GameManager::getInstance();
        manager.SetDataLoadingProgress(false);
        manager.SetDataLoadingComplete(false);
        manager.SetLoadList({});
        GameManager::InitAllData();
        Language::SetTextTable(0, {});
        Global::Close();
        platform::Director::getInstance()->reset();
        platform::Application::getInstance()->reset();
        files().setResourceRoot(savedRoot);
        files().setSearchPaths(savedSearchPaths);
        platform::UserDefault::destroyInstance();
        files().setWritablePath({});
    }

private:
    static platform::FileUtils& files() { return platform::FileUtils::getInstance(); }

    std::string savedRoot;
    std::vector<std::string> savedSearchPaths;
};

}  // namespace host_test
