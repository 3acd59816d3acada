/*
 * Keeps the registry of kinds and answers what a kind counts as and which contact rules it has.
 * Ancestry and contact rules are worked out on first use and then cached, so families and contacts
 * must be added before the first query; later additions to a kind already queried go unseen.
 */
#include "engine/kind.h"

#include <algorithm>
#include <map>

#include "engine/instance.h"

namespace engine {

namespace {
// Being local to the function, the list exists before the first kind is added, even when kinds are
// built during static initialisation.
std::vector<Kind*>& allKinds() {
  static std::vector<Kind*> kinds;
  return kinds;
}
std::map<std::string, const Kind*>& kindsByName() {
  static std::map<std::string, const Kind*> names;
  return names;
}
}  // namespace

// The id is read before the push, so it equals the kind's index in the list.
Kind::Kind(std::string name, const Kind* parent, Factory factory)
    : name_(std::move(name)),
      id_(static_cast<int>(allKinds().size())),
      parent_(parent),
      factory_(factory) {
  // A child inherits its parent's handlers (C++ overrides and contact rules), not its
  // properties: sprite, depth, visibility and the rest are set per kind.
  allKinds().push_back(this);
}

void Kind::registerName() {
  // A later kind with the same name takes over the entry.
  kindsByName()[name_] = this;
}

const Kind* Kind::byName(const std::string& name) {
  auto it = kindsByName().find(name);
  return it == kindsByName().end() ? nullptr : it->second;
}

int Kind::count() {
  return static_cast<int>(allKinds().size());
}

void Kind::prepareAll() {
  for (const Kind* k : allKinds()) {
    k->closure();
    k->contacts();
    k->is(*allKinds().back());
  }
}

// Own id first, then the parent's closure, then each family's, without repeats. Kind 5 with parent
// closure {2, 0} and family closure {3, 0} gives {5, 2, 0, 3}. An empty cache means not yet built,
// as a result holds at least the own id. Families must not form a cycle, or the recursion would
// not end.
const std::vector<int>& Kind::closure() const {
  if (closure_.empty()) {
    std::vector<int> ids{id_};
    auto add = [&ids](const Kind& k) {
      for (int id : k.closure())
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    };
    if (parent_) add(*parent_);
    for (const Kind* f : families_) add(*f);
    closure_ = std::move(ids);
  }
  return closure_;
}

bool Kind::is(const Kind& other) const {
  if (&other == this) return true;
  if (other.id_ >= static_cast<int>(isCache_.size())) {
    // First use, or a kind made after the cache was built.
    isCache_.assign(allKinds().size(), 0);
    for (int id : closure()) isCache_[id] = 1;
  }
  return isCache_[other.id_];
}

void Kind::addContact(const Kind& with, std::function<void(Instance&, Instance&)> handler) {
  for (auto& rule : ownContacts_) {
    // One rule per target kind: setting it again replaces the handler but keeps its place in the
    // order.
    if (rule.with == &with) {
      rule.handler = std::move(handler);
      return;
    }
  }
  ownContacts_.push_back({&with, std::move(handler)});
}

const std::vector<ContactRule>& Kind::contacts() const {
  if (!contactsReady_) {
    std::vector<ContactRule> rules = parent_ ? parent_->contacts() : std::vector<ContactRule>{};
    for (const auto& own : ownContacts_) {
      bool replaced = false;
      for (auto& rule : rules) {
        // Only a rule on exactly the same kind replaces an inherited one; a rule on a descendant
        // of that kind is added beside it.
        if (rule.with == own.with) {
          rule = own;
          replaced = true;
        }
      }
      if (!replaced) rules.push_back(own);
    }
    contacts_ = std::move(rules);
    // A separate flag is needed because an empty rule list is a valid result.
    contactsReady_ = true;
  }
  return contacts_;
}

std::unique_ptr<Instance> Kind::make() const {
  return factory_ ? factory_() : nullptr;
}

}  // namespace engine
