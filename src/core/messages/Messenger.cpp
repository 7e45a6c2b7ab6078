/*
 * Finds a key's topic in one map shared through PerRun, then drops listeners from its two lists or
 * runs them. Drop does not edit a list in place: it builds a changed copy and swaps the pointer,
 * which leaves the old list as it was for a broadcast still running it.
 */
#include "core/messages/Messenger.h"

#include "core/util/TextMap.h"
#include "engine/scene/PerRun.h"

#include <algorithm>

namespace Vorsa {

/// A topic stays once it has been made, so a broadcast can hold on to it whatever its listeners do.
struct Messenger::Topics : TextMap<Topic> {};

template <class... Args>
void Messenger::Listeners<Args...>::Drop(const Object& owner, const Listener::Method* onlyLatestOf) {
    const auto matches = [&](const std::shared_ptr<Listener>& listener) {
        return listener->owner == owner.GetLifetime() && (!onlyLatestOf || listener->method == *onlyLatestOf);
    };
    // Besides sparing a copy, this guarantees a match for the erase below, which would otherwise
    // step outside the list.
    if (!this->_listeners || std::ranges::none_of(*this->_listeners, matches)) return;

    auto kept = std::make_shared<ListenerList::List>(*this->_listeners);
    // The search runs from the back, and base() points one past the element found, hence the prev.
    // With matches at 0 and 2, index 2 goes.
    if (onlyLatestOf)
        kept->erase(std::prev(std::find_if(kept->rbegin(), kept->rend(), matches).base()));
    else
        std::erase_if(*kept, matches);
    this->_listeners = std::move(kept);
}

Messenger::Topic& Messenger::TopicOf(std::string_view key) {
    Topics& topics = PerRun<Topics>();
    const auto found = topics.find(key);
    // A std::string is built only for a new key. Even a removal or a broadcast creates the topic
    // it asks for.
    return found != topics.end() ? found->second : topics[std::string(key)];
}

void Messenger::RemoveMethod(std::string_view key, const Object& owner, const Listener::Method& method) {
    Topic& topic = TopicOf(key);
    topic.plain.Drop(owner, &method);
    topic.withBundle.Drop(owner, &method);
}

void Messenger::RemoveListener(std::string_view key, const Object* owner) {
    Topic& topic = TopicOf(key);
    topic.plain.Drop(*owner);
    topic.withBundle.Drop(*owner);
}

void Messenger::RemoveListeners(const Object* owner) {
    for (auto& [key, topic] : PerRun<Topics>()) {
        topic.plain.Drop(*owner);
        topic.withBundle.Drop(*owner);
    }
}

void Messenger::Broadcast(std::string_view key, Bundle& bundle) {
    const Topic& topic = TopicOf(key);
    topic.plain();
    topic.withBundle(bundle);
}

} // namespace Vorsa
