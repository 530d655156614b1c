#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "net/messages/packet_manager.h"
#include "platform/core/ref.h"

// The player's data after login: a fixed list of reads of the player state, sent strictly one
// after another (each only once the previous one has answered), with a progress report after
// every answer and a completion callback after the last. Main thread only.
class DataLoadingManager : public platform::Ref {
public:
    using ProgressListener = std::function<void(int answered)>;
    using CompleteListener = std::function<void()>;
    using Step = std::function<void(const PacketManager::ReplyCallback& answered)>;
    // The step whose answer holds whether last season's results were shown.
    static constexpr int kRankContentRead = 21;

    // Made on first use and kept for the process.
    static DataLoadingManager* getInstance();

    int getDataListSize() const;
    // From the first read when fromStart, else from the next one.
    void loadData(bool fromStart);
    // Every read but the first: the resource record was read already.
    void loadDataWithoutResource();
    // An empty callback clears the listener.
    void setOnProgressListener(ProgressListener listener);
    void setOnCompleteListener(CompleteListener listener);

    bool getIsComplete() const { return isComplete; }
    // A new intro starts with no finished run, so the office of a new player reads again, and with
    // none out: a late answer of an older run advances nothing, and its waits are forgotten.
    void clearComplete();
    int getLoadIndex() const { return loadIndex; }
    // Runs `then` once step `number` (1-based) of the running sequence has answered; at once when no
    // sequence runs or that step has answered already. A new sequence forgets the waiting ones.
    void afterRead(int number, std::function<void()> then);
    // The read method of a step (0-based), for the log and the tests.
    static const char* stepName(int index);
    // Sends the read of step `number` (1-based) alone, outside the sequence; a read not built
    // answers at once.
    static void runRead(int number, const PacketManager::ReplyCallback& answered);

    // --- Banner images the game data names by address (data_loading_manager_banners.cpp) ---
    // One downloaded copy per key, "<writable>/<key>.png", fetched again only for another address.
    // The address is fetched, stored and compared as given. Only http and https addresses are fetched; an empty key becomes the address's last path segment, and the key is a
    // plain file name of letters, digits, "_", "-" and "." not starting with ".". The file is written under a partial name and renamed when whole. The callback gets the
    // file's path, at once when the copy is current; "" when the key or address is refused, the
    // download failed, or the body is no image or could not be saved.
    using BannerCallback = std::function<void(const std::string& path)>;
    void resourceLoading(std::string key, const std::string& address, BannerCallback callback);
    // As above, an empty key taking the address's file name only when that is a plain name, and
    // `fallbackKey` otherwise.
    void resourceLoading(std::string key, const std::string& address, const std::string& fallbackKey,
                         BannerCallback callback);

    DataLoadingManager(const DataLoadingManager&) = delete;
    DataLoadingManager& operator=(const DataLoadingManager&) = delete;

private:
    DataLoadingManager() = default;

    void runStep();
    void stepAnswered(unsigned answeredRun);
    void startRun(int firstIndex);
    void runAnsweredWaiters();

    ProgressListener onProgress;
    CompleteListener onComplete;
    int loadIndex = 0;
    bool isComplete = false;
    bool running = false;
    std::vector<std::pair<int, std::function<void()>>> waiters;
    // A run started while a read of an older run is out must not be advanced by that read's
    // late answer: every answer carries the run it belongs to.
    unsigned run = 0;
};
