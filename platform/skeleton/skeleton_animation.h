#pragma once
#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_slot.h"
#include "platform/skeleton/track_entry.h"

namespace platform {

// A node that plays the animations of a skeleton on any number of tracks, numbered from 0 up and
// made as the game names them, as the runtime it stands in for does. Nothing is drawn:
// the node keeps the track times, poses its bones by the playing animations and calls the
// listeners when entries start, end, complete and pass event keyframes. Its content size is the
// skeleton's size; bones sit in its node space.
class SkeletonAnimation : public Node {
public:
    // On shared data, which it retains and whose use count it raises while it exists.
    static SkeletonAnimation* createWithData(SkeletonData* data);
    // Reads its own data; nullptr when the file is missing or invalid.
    static SkeletonAnimation* createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                 float scale = 1.0f);

    virtual bool initWithData(SkeletonData* data);
    virtual bool initWithJsonFile(const std::string& jsonFile, const std::string& atlasFile, float scale);
    const char* getTypeName() const override { return "SkeletonAnimation"; }

    SkeletonData* getSkeletonData() const { return data_; }

    // Replaces whatever the track plays or has queued (their end listeners run). nullptr, with
    // nothing changed, for a negative track or an animation the skeleton lacks.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    // Queues the animation to start `delay` seconds after the track's last entry completes; on an
    // empty track it starts at once, after the delay.
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0.0f);
    TrackEntry* getCurrent(int trackIndex = 0) const;
    // Ends the current entry and every queued one.
    void clearTrack(int trackIndex = 0);
    void clearTracks();

    // Multiplies the time every update advances the tracks by; below 0 counts as 0.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // False, with nothing changed, for a skin the skeleton lacks; the empty name goes back to
    // the setup attachments.
    bool setSkin(const std::string& name);
    const std::string& getSkinName() const { return skinName_; }

    // The bone as the tracks pose it now: each started entry sets the values its animation keys at
    // its animation time, a later track over an earlier one; what none keys keeps the setup pose.
    // The pose is taken again at each update and whenever a track's entries are set or cleared.
    const SkeletonBoneData* findBone(const std::string& name) const;
    const SkeletonSlot* findSlot(const std::string& name) const;
    const std::vector<SkeletonSlot>& getSlots() const { return slots_; }

    // Called for every entry of every track, after the entry's own listener.
    void setStartListener(TrackEntryListener listener) { startListener_ = std::move(listener); }
    void setEndListener(TrackEntryListener listener) { endListener_ = std::move(listener); }
    void setCompleteListener(TrackEntryListener listener) { completeListener_ = std::move(listener); }
    void setEventListener(TrackEventListener listener) { eventListener_ = std::move(listener); }

    // Advances each track by dt × time scale, in track order. Within a track: the start of an
    // entry (once its delay has run), then the events whose time is passed, then completion (an
    // event at the very end fires with it). A completion with an entry queued ends the old entry
    // and plays the rest of the time on the new one. Entries set by listeners during the update
    // play from the next one. Runs by itself every frame while the node is in the running scene.
    void update(float dt) override;
    void onEnter() override;

protected:
    SkeletonAnimation() = default;
    ~SkeletonAnimation() override;

private:
    bool validTrack(int trackIndex, const char* operation) const;
    TrackEntry* newEntry(int trackIndex, const std::string& name, bool loop, float delay,
                         const char* operation);
    void makeCurrent(TrackEntry* entry);
    void endChain(TrackEntry* entry);
    bool isCurrent(const TrackEntry* entry) const;

    // The track's slot, made on first use.
    TrackEntry*& track(int trackIndex);
    void advanceTrack(int trackIndex, float delta);
    // True when the entry completed and the entry queued after it takes over with `leftover`.
    bool advanceEntry(TrackEntry* entry, float delta, float& leftover);
    bool passEvents(TrackEntry* entry, float from, float to, bool includeTo);
    void promote(int trackIndex);
    void pose();

    void notifyStart(TrackEntry* entry);
    void notifyEnd(TrackEntry* entry);
    void notifyComplete(TrackEntry* entry);
    void notifyEvent(TrackEntry* entry, const SkeletonEvent& event);

    SkeletonData* data_ = nullptr;
    std::vector<SkeletonSlot> slots_;
    std::vector<SkeletonBoneData> bones_;  // the current pose
    std::string skinName_;
    std::vector<TrackEntry*> tracks_;  // by index, each retained; queued entries hang off `next`
    float timeScale_ = 1.0f;
    bool updating_ = false;

    TrackEntryListener startListener_;
    TrackEntryListener endListener_;
    TrackEntryListener completeListener_;
    TrackEventListener eventListener_;
};

}  // namespace platform
