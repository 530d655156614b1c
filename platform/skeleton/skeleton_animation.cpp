/*
 * Plays named animations on numbered tracks and poses a skeleton's bones and slots from them. Each
 * track points at its current entry, which links to the queued ones; the track or link owns one
 * reference to its entry. An update advances the tracks in order, notifying listeners of starts,
 * events, completions and ends, and then poses once. Listeners may change tracks from inside these
 * calls, so entries are put in place before listeners run, objects in use are held, and the
 * current entry is checked again after a call.
 */
#include "platform/skeleton/skeleton_animation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/log.h"
#include "platform/io/missing_resources.h"

namespace platform {
namespace {

// A looped entry with a tiny played length and a long frame would otherwise complete without
// bound inside one update.
constexpr double kMaxLoopsPerUpdate = 1000.0;

// Listeners may drop the last other reference to what is being worked on.
class Hold {
public:
    explicit Hold(Ref* object) : object_(object) { object_->retain(); }
    ~Hold() { object_->release(); }
    // A copy would release a reference it had not taken.
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    Ref* object_;
};

// The keyed value at `time`; the keys are sorted and not empty.
SkeletonKey sample(const std::vector<SkeletonKey>& keys, float time) {
    // Finds the first key strictly later than `time`, so with equal key times the last of them
    // applies and the division below has a positive divisor.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const SkeletonKey& key) { return t < key.time; });
    // Outside the keyed range the nearest key's value holds.
    if (after == keys.begin()) return keys.front();
    if (after == keys.end()) return keys.back();
    const SkeletonKey& before = *(after - 1);
    // For x keyed 10 at time 0 and 30 at time 2, time 0.5 gives a part of 0.25 and x = 15.
    const float part = (time - before.time) / (after->time - before.time);
    return {time, before.x + (after->x - before.x) * part, before.y + (after->y - before.y) * part};
}

SkeletonAnimation* finish(SkeletonAnimation* node, bool ok) {
    if (!ok) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithData(SkeletonData* data) {
    auto* node = new SkeletonAnimation;
    return finish(node, node->initWithData(data));
}

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& jsonFile,
                                                         const std::string& atlasFile, float scale) {
    auto* node = new SkeletonAnimation;
    return finish(node, node->initWithJsonFile(jsonFile, atlasFile, scale));
}

bool SkeletonAnimation::initWithData(SkeletonData* data) {
    // A node that already has data is refused, because the slots below would be appended to the
    // old ones.
    if (!data || data_ || !Node::init()) return false;
    data_ = data;
    data_->retain();
    data_->increaseUseCount();
    for (const SkeletonSlotData& slot : data_->getSlots()) slots_.emplace_back(slot);
    // A working copy that pose overwrites. It keeps the order of the data's bones, so one index
    // serves both.
    bones_ = data_->getBones();
    setContentSize(data_->getSize());
    return true;
}

bool SkeletonAnimation::initWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                         float scale) {
    SkeletonData* data = SkeletonData::createWithJsonFile(jsonFile, atlasFile, scale);
    return data && initWithData(data);
}

SkeletonAnimation::~SkeletonAnimation() {
    // Destruction is silent: listeners often point at owners that are going away too.
    for (TrackEntry*& entry : tracks_) {
        if (entry) entry->release();
        entry = nullptr;
    }
    if (data_) {
        // The use count goes down while this node's reference still keeps the data alive.
        data_->decreaseUseCount();
        data_->release();
    }
}

bool SkeletonAnimation::validTrack(int trackIndex, const char* operation) const {
    if (trackIndex >= 0) return true;
    Log::warning(std::string("SkeletonAnimation::") + operation + ": no track " + std::to_string(trackIndex));
    return false;
}

// Makes an entry without placing it on a track, so a bad track or name changes nothing. The caller
// takes over the new reference and passes it to a track or queue. Negative delays become 0.
TrackEntry* SkeletonAnimation::newEntry(int trackIndex, const std::string& name, bool loop, float delay,
                                        const char* operation) {
    if (!validTrack(trackIndex, operation)) return nullptr;
    const SkeletonAnimationData* animation = data_->findAnimation(name);
    if (!animation) {
        reportMissing(ResourceKind::SkeletonPart, data_->getJsonFile() + " animation " + name,
                      std::string("SkeletonAnimation::") + operation + ": no animation \"" + name +
                          "\" in skeleton \"" + data_->getJsonFile() + "\"");
        return nullptr;
    }
    auto* entry = new TrackEntry(data_, *animation, trackIndex, loop, std::max(0.0f, delay));
    // An entry made by a listener during an update is held until the next one, so it does not
    // consume time that passed before it existed.
    entry->held_ = updating_;
    return entry;
}

// Grows the list on demand and needs an index of at least 0. The reference is for immediate use: a
// later call that grows the list can invalidate it.
TrackEntry*& SkeletonAnimation::track(int trackIndex) {
    const auto at = static_cast<std::size_t>(trackIndex);
    if (at >= tracks_.size()) tracks_.resize(at + 1, nullptr);
    return tracks_[at];
}

void SkeletonAnimation::makeCurrent(TrackEntry* entry) {
    // Time below 0 is the delay still to wait: a delay of 0.5 starts at -0.5. The delay thus
    // counts from becoming current, not from being queued.
    entry->trackTime_ = -entry->delay_;
    entry->startPending_ = true;
    entry->completed_ = false;
    track(entry->trackIndex_) = entry;
}

bool SkeletonAnimation::isCurrent(const TrackEntry* entry) const { return getCurrent(entry->trackIndex_) == entry; }

// Ends an entry and everything queued behind it, including entries that had not started, and gives
// up the reference to each. The chain must already be off its track.
void SkeletonAnimation::endChain(TrackEntry* entry) {
    while (entry) {
        // The link is read and cut before the listener runs, so the walk does not depend on what
        // the listener does to the entry.
        TrackEntry* next = entry->next_;
        entry->next_ = nullptr;
        notifyEnd(entry);
        entry->release();
        entry = next;
    }
}

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    TrackEntry* entry = newEntry(trackIndex, name, loop, 0.0f, "setAnimation");
    if (!entry) return nullptr;
    Hold self(this);
    // An end listener may replace the new entry and so release it, yet isCurrent still has to read
    // it afterwards.
    Hold keep(entry);
    TrackEntry* old = track(trackIndex);
    // The new entry goes in before the old chain ends, so end listeners already see it as current
    // and may override it.
    makeCurrent(entry);
    endChain(old);
    pose();
    // An end listener may already have replaced it.
    return isCurrent(entry) ? entry : nullptr;
}

TrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    TrackEntry* entry = newEntry(trackIndex, name, loop, delay, "addAnimation");
    if (!entry) return nullptr;
    TrackEntry* last = track(trackIndex);
    if (!last) {
        makeCurrent(entry);
        // Without a delay the entry is at time 0 and shows at once, before the next update.
        pose();
        return entry;
    }
    while (last->next_) last = last->next_;
    // The queue takes over the entry's reference; it waits here until advanceTrack promotes it.
    last->next_ = entry;
    return entry;
}

TrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const {
    const auto at = static_cast<std::size_t>(trackIndex);
    // Unlike track, this does not grow the list, and a negative index gives null.
    return trackIndex >= 0 && at < tracks_.size() ? tracks_[at] : nullptr;
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    if (!validTrack(trackIndex, "clearTrack") || !getCurrent(trackIndex)) return;
    Hold self(this);
    // The track is empty before end listeners run, so an animation started by one of them is not
    // cleared with the old chain.
    TrackEntry* old = std::exchange(track(trackIndex), nullptr);
    endChain(old);
    pose();
}

void SkeletonAnimation::clearTracks() {
    Hold self(this);
    // Everything leaves before the first end listener runs, so what listeners start stays.
    const std::vector<TrackEntry*> old = tracks_;
    std::fill(tracks_.begin(), tracks_.end(), nullptr);
    for (TrackEntry* entry : old) endChain(entry);
    pose();
}

// An empty name returns to the slots' own attachments. An unknown name is reported and leaves the
// current skin as it was.
bool SkeletonAnimation::setSkin(const std::string& name) {
    const SkeletonSkinData* skin = nullptr;
    if (!name.empty()) {
        skin = data_->findSkin(name);
        if (!skin) {
            reportMissing(ResourceKind::SkeletonPart, data_->getJsonFile() + " skin " + name,
                          "SkeletonAnimation::setSkin: no skin \"" + name + "\" in skeleton \"" +
                              data_->getJsonFile() + "\"");
            return false;
        }
    }
    skinName_ = name;
    for (SkeletonSlot& slot : slots_) {
        // Reset first, so that a slot the new skin does not mention does not keep an attachment
        // from the previous skin.
        slot.attachment_ = slot.data_->attachment;
        if (!skin) continue;
        auto it = skin->attachments.find(slot.getName());
        if (it != skin->attachments.end()) slot.attachment_ = it->second;
    }
    return true;
}

// The result points into the posed bones, so its values change with each pose. An unknown name
// gives null.
const SkeletonBoneData* SkeletonAnimation::findBone(const std::string& name) const {
    for (const SkeletonBoneData& bone : bones_) {
        if (bone.name == name) return &bone;
    }
    return nullptr;
}

const SkeletonSlot* SkeletonAnimation::findSlot(const std::string& name) const {
    for (const SkeletonSlot& slot : slots_) {
        if (slot.getName() == name) return &slot;
    }
    return nullptr;
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::update(float dt) {
    // A listener calling update again would play the same time twice.
    if (updating_) return;
    Hold self(this);
    float delta = dt * std::max(0.0f, timeScale_);
    // Negative, infinite or NaN time counts as 0. The update still runs, so an entry with no delay
    // left can start.
    if (!std::isfinite(delta) || delta < 0.0f) delta = 0.0f;
    updating_ = true;
    for (TrackEntry* entry : tracks_) {
        // Releases the whole queue, not just the current entry, so entries added since the last
        // update can take part in this one.
        for (; entry; entry = entry->next_) entry->held_ = false;
    }
    // Tracks that listeners add meanwhile hold only entries that wait for the next update.
    for (std::size_t at = 0; at < tracks_.size(); ++at) advanceTrack(static_cast<int>(at), delta);
    updating_ = false;
    pose();
}

// Spends the time on the current entry and, when that one gives way, the rest on its successor, so
// short queued animations can pass within one update. The track is read again each round because
// listeners may have changed it.
void SkeletonAnimation::advanceTrack(int trackIndex, float delta) {
    float remaining = delta;
    while (TrackEntry* entry = tracks_[static_cast<std::size_t>(trackIndex)]) {
        if (entry->held_) return;
        // A listener may clear the track while the entry is still being worked on.
        Hold keep(entry);
        if (entry->startPending_) {
            // With -0.5 on the clock, 0.2 only moves it to -0.3. With 0.6 the delay ends, and
            // advanceEntry plays the 0.1 beyond it.
            if (entry->trackTime_ + remaining < 0.0f) {
                entry->trackTime_ += remaining;
                return;
            }
            entry->startPending_ = false;
            notifyStart(entry);
            if (!isCurrent(entry)) return;
        }
        float leftover = 0.0f;
        if (!advanceEntry(entry, remaining, leftover)) return;
        promote(trackIndex);
        remaining = leftover;
    }
}

// Moves one entry on and fires its events and completions. True means the next entry must take
// over, with `leftover` as the time it receives; the caller then relies on `next_` being set and
// the entry still being current.
bool SkeletonAnimation::advanceEntry(TrackEntry* entry, float delta, float& leftover) {
    const float before = entry->trackTime_;
    const float after = before + delta;
    entry->trackTime_ = after;
    const float start = entry->animationStart_;
    const float length = entry->length();
    const float end = start + length;
    // Time spent in the delay plays nothing, so the played span starts at 0 at the earliest.
    const float from = std::max(before, 0.0f);

    if (!entry->loop_) {
        if (entry->completed_) {
            // Finished earlier; an entry queued since then follows now.
            leftover = delta;
            return entry->next_ != nullptr;
        }
        if (after < length) {
            // The span leaves out its end; an event exactly at `after` fires in the next update,
            // as that one's start, and so only once.
            passEvents(entry, start + from, start + after, false);
            return false;
        }
        // No later span follows, so this one includes the end, or an event on the last moment
        // would be lost.
        if (!passEvents(entry, start + std::min(from, length), end, true)) return false;
        entry->completed_ = true;
        notifyComplete(entry);
        if (!isCurrent(entry) || !entry->next_) return false;
        // With length 1, going from 0.8 to 1.3 leaves 0.3. Taking the larger of `from` and
        // `length` keeps the leftover within this update's time if the clock was already past the
        // length.
        leftover = after - std::max(from, length);
        return true;
    }

    // Also keeps a zero length out of the divisions below.
    if (after <= 0.0f || length <= 0.0f) return false;
    // With length 1, going from 0.8 to 2.3 crosses two loop ends: events play over 0.8 to 1, then
    // 0 to 1, each followed by a completion, and last over 0 to 0.3.
    const double firstLoop = std::floor(from / length);
    const double lastLoop = std::floor(after / length);
    const double loops = std::min(lastLoop - firstLoop, kMaxLoopsPerUpdate);
    // Rounding in the division can put the result slightly outside the loop, hence the clamp.
    float local = std::clamp(static_cast<float>(from - firstLoop * length), 0.0f, length);
    for (double loop = 0.0; loop < loops; loop += 1.0) {
        if (!passEvents(entry, start + local, end, true)) return false;
        notifyComplete(entry);
        if (!isCurrent(entry)) return false;
        // A queued entry takes over at the first loop end. In the example above it receives 2.3 -
        // 1 = 1.3.
        if (entry->next_) {
            leftover = std::max(0.0f, static_cast<float>(after - (firstLoop + loop + 1.0) * length));
            return true;
        }
        local = 0.0f;
    }
    // Uses the real last loop even when the loop count was capped, so the cap drops notifications
    // but does not shift the position.
    const float to = std::clamp(static_cast<float>(after - lastLoop * length), 0.0f, length);
    passEvents(entry, start + local, start + to, false);
    return false;
}

// Fires the events from `from` up to `to`, and needs them sorted by time, since it stops at the
// first one beyond. False means a listener made the entry no longer current, and the caller must
// stop working on it.
bool SkeletonAnimation::passEvents(TrackEntry* entry, float from, float to, bool includeTo) {
    for (const SkeletonEvent& event : entry->animation_->events) {
        if (event.time < from) continue;
        if (includeTo ? event.time > to : event.time >= to) break;
        notifyEvent(entry, event);
        if (!isCurrent(entry)) return false;
    }
    return true;
}

// Needs a queued entry behind the current one. The reference held by the link passes to the track,
// so there is no retain; cutting the link keeps the old entry from still pointing at its
// successor.
void SkeletonAnimation::promote(int trackIndex) {
    TrackEntry* old = tracks_[static_cast<std::size_t>(trackIndex)];
    TrackEntry* next = old->next_;
    old->next_ = nullptr;
    makeCurrent(next);
    notifyEnd(old);
    old->release();
}

// Starts from the setup pose each time, so a bone or slot that no track drives any more returns to
// its setup values.
void SkeletonAnimation::pose() {
    // A node whose file could not be read has no bones, only empty tracks.
    if (!data_) return;
    const std::vector<SkeletonBoneData>& setup = data_->getBones();
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        bones_[i].x = setup[i].x;
        bones_[i].y = setup[i].y;
        bones_[i].rotation = setup[i].rotation;
        bones_[i].scaleX = setup[i].scaleX;
        bones_[i].scaleY = setup[i].scaleY;
    }
    for (SkeletonSlot& slot : slots_) slot.color_ = slot.data_->color;
    // Timelines replace values rather than add to them, so on a shared bone the higher track wins.
    for (const TrackEntry* entry : tracks_) {
        // An entry still waiting out its delay shows nothing yet.
        if (!entry || entry->trackTime_ < 0.0f) continue;
        const float time = entry->getAnimationTime();
        for (const SkeletonBoneTimeline& timeline : entry->animation_->bones) {
            SkeletonBoneData& bone = bones_[static_cast<std::size_t>(timeline.bone)];
            if (!timeline.position.empty()) {
                const SkeletonKey key = sample(timeline.position, time);
                bone.x = key.x;
                bone.y = key.y;
            }
            // Rotation and alpha have a single value, kept in the key's x.
            if (!timeline.rotation.empty()) bone.rotation = sample(timeline.rotation, time).x;
            if (!timeline.scale.empty()) {
                const SkeletonKey key = sample(timeline.scale, time);
                bone.scaleX = key.x;
                bone.scaleY = key.y;
            }
        }
        for (const SkeletonSlotTimeline& timeline : entry->animation_->slots) {
            if (timeline.alpha.empty()) continue;
            slots_[static_cast<std::size_t>(timeline.slot)].color_.a = sample(timeline.alpha, time).x;
        }
    }
    // Comes last, once the tracks have set the bones' own values.
    updateWorldTransforms(bones_);
}

// Listeners are copied before the call: one may replace itself.
void SkeletonAnimation::notifyStart(TrackEntry* entry) {
    // The entry's own listener runs before the node's. The node's is called even if the first one
    // replaced the entry, so callers keep both the entry and the node alive throughout.
    if (TrackEntryListener own = entry->startListener_) own(entry);
    if (TrackEntryListener all = startListener_) all(entry);
}

void SkeletonAnimation::notifyEnd(TrackEntry* entry) {
    if (TrackEntryListener own = entry->endListener_) own(entry);
    if (TrackEntryListener all = endListener_) all(entry);
}

void SkeletonAnimation::notifyComplete(TrackEntry* entry) {
    if (TrackEntryListener own = entry->completeListener_) own(entry);
    if (TrackEntryListener all = completeListener_) all(entry);
}

void SkeletonAnimation::notifyEvent(TrackEntry* entry, const SkeletonEvent& event) {
    if (TrackEventListener own = entry->eventListener_) own(entry, event);
    if (TrackEventListener all = eventListener_) all(entry, event);
}

}  // namespace platform
