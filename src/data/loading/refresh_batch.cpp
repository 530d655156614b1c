/*
 * Keeps one table's staged work in two parallel lists: copied rows in a JSON array and steps in a
 * vector. Staging with a row appends to both, while staging with a key alone appends only a step.
 * Posting moves both lists into a single main-thread task, which walks the steps in staging order.
 */
#include "data/loading/refresh_batch.h"

#include <utility>

#include "platform/runtime/main_thread_queue.h"

namespace {

// A copy that owns its texts: a row parsed in place points into its table's text, which is gone
// by the time the main thread applies the batch.
JsonRow stagedRowCopy(const JsonRow& value, JsonDocument::AllocatorType& allocator) {
    switch (value.GetType()) {
        case rapidjson::kStringType:
            return JsonRow(value.GetString(), value.GetStringLength(), allocator);
        case rapidjson::kObjectType: {
            JsonRow copy(rapidjson::kObjectType);
            for (const auto& member : value.GetObject()) {
                copy.AddMember(stagedRowCopy(member.name, allocator), stagedRowCopy(member.value, allocator),
                               allocator);
            }
            return copy;
        }
        case rapidjson::kArrayType: {
            JsonRow copy(rapidjson::kArrayType);
            copy.Reserve(value.Size(), allocator);
            for (const JsonRow& item : value.GetArray())
                copy.PushBack(stagedRowCopy(item, allocator), allocator);
            return copy;
        }
        // Numbers, booleans and null hold no pointer into the table's text, so a plain copy is
        // enough.
        default:
            return JsonRow(value, allocator);
    }
}

}  // namespace

RefreshBatch::RefreshBatch() : rows(std::make_shared<JsonDocument>()) { rows->SetArray(); }

void RefreshBatch::stage(const JsonRow& row, Apply apply) {
    rows->PushBack(stagedRowCopy(row, rows->GetAllocator()), rows->GetAllocator());
    steps.push_back({std::move(apply)});
}

void RefreshBatch::stage(KeyStep step, GameManager& manager, std::int32_t key) {
    steps.push_back({nullptr, step, &manager, key});
}

void RefreshBatch::post() {
    if (steps.empty()) {
        return;
    }
    platform::MainThreadQueue::getInstance().post([rows = std::move(rows), steps = std::move(steps)] {
        // Counts only the steps that take a row: for staged row, key, row, the applies read rows 0
        // and 1.
        rapidjson::SizeType row = 0;
        for (const Step& step : steps) {
            if (step.keyStep != nullptr) {
                step.keyStep(*step.manager, step.key);
            } else {
                step.apply((*rows)[row++]);
            }
        }
    });
    // The move left the pointer null, and the next staged row would dereference it.
    rows = std::make_shared<JsonDocument>();
    rows->SetArray();
    steps.clear();
}
