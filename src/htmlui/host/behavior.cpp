/*
 * Keeps a list of living behaviours, which enter and leave it by themselves, and searches it by
 * name.
 */
#include "htmlui/host/behavior.h"

#include <algorithm>

namespace {

std::vector<CBehavior*>& Registry() {
    // Built on first use, so even a global behaviour can register during startup.
    static std::vector<CBehavior*> behaviors;
    return behaviors;
}

} // namespace

CBehavior::CBehavior(QByteArray name, uint32_t eventGroups) : m_Name(std::move(name)), m_EventGroups(eventGroups) {
    Registry().push_back(this);
}

CBehavior::~CBehavior() {
    std::erase(Registry(), this);
}

CBehavior* CBehavior::Find(const QByteArray& name) {
    const auto found = std::ranges::find(Registry(), name, &CBehavior::m_Name);
    return found == Registry().end() ? nullptr : *found;
}
