#pragma once
#include <functional>
#include <memory>
#include <string>

#include "features/passes/pass_receive_all.h"

// The mission passes' skip of the current mission for gems.
namespace pass_skip {

struct Request {
    int passKind = 0;
    int season = 0;
    int passIdx = 0;
    int order = 0;
};

// The gems one skip costs.
int price();
// The two-button question naming the mission; yes runs `confirmed`.
void ask(const std::string& missionName, std::function<void()> confirmed);
// Too few gems alert "common_1017" / "common_611" and send nothing; otherwise the skip goes out
// under the loading cover and its reply comes to `replied`.
void send(const Request& request, std::function<void(const char*)> replied);
// A skip the server made re-reads the pass and hands the read's reply to `read`; any other
// result lowers the loading cover (the message layer toasts the refusal).
void afterSkip(const char* reply, const pass_claims::Reread& reread, std::function<void(const char*)> read);

}  // namespace pass_skip
