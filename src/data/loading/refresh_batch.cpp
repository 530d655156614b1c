#include "data/loading/refresh_batch.h"

#include <utility>

#include "platform/runtime/main_thread_queue.h"

RefreshBatch::RefreshBatch() : rows(std::make_shared<JsonDocument>()) { rows->SetArray(); }

void RefreshBatch::stage(const JsonRow& row, Apply apply) {
    rows->PushBack(JsonRow(row, rows->GetAllocator()), rows->GetAllocator());
    applies.push_back(std::move(apply));
}

void RefreshBatch::post() {
    if (applies.empty()) {
        return;
    }
    platform::MainThreadQueue::getInstance().post([rows = std::move(rows), applies = std::move(applies)] {
        for (rapidjson::SizeType i = 0; i < rows->Size(); ++i) {
            applies[i]((*rows)[i]);
        }
    });
    rows = std::make_shared<JsonDocument>();
    rows->SetArray();
    applies.clear();
}
