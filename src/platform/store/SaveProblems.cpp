/*
 * Keeps one process-wide count and notice, and passes on just the first problem's message.
 */
#include "platform/store/SaveProblems.h"

#include <utility>

namespace vm {
namespace {

struct State {
    SaveProblems::Notice notice;
    int count = 0;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

void SaveProblems::SetNotice(Notice notice) {
    Shared().notice = std::move(notice);
}

void SaveProblems::Report(const std::string& message) {
    State& s = Shared();
    // The count rises even without a notice, so one installed later stays silent until Reset.
    if (s.count++ == 0 && s.notice) s.notice(message);
}

int SaveProblems::Count() {
    return Shared().count;
}

void SaveProblems::Reset() {
    Shared().count = 0;
}

}  // namespace vm
