#pragma once
#include <vector>

#include "platform/core/ref.h"

// Drops one reference to each record on the main thread, at the next drain. A record that a
// loader removes may still be borrowed by the frame being drawn, and reference counts are not
// atomic, so the loading thread never releases.
void releaseOnMainThread(std::vector<platform::Ref*> records);
