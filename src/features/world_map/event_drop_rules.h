#pragma once

class InfoEventDropItem;

// Which event drop of a field counts, for the field's panel and the offline-hunt estimate alike.
namespace event_drop_rules {

// A drop counts when it exists, has a chance above 0, a type and not index 600; pass points
// (type 18) count only for their pass (index 1, pass type 1) or their event (index 2: event 56,
// index 3: event 60).
bool counts(const InfoEventDropItem* drop);

}  // namespace event_drop_rules
