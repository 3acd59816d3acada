#pragma once
// Object kinds: one C++ class per game object, named as the game names it.
//
// A kind has one parent (its C++ base) and may also belong to further families: a
// rolling stone is a hazard and a body the water pushes; a door is solid and a door.
// "Every instance of X" reaches X itself, X's descendants and every member of family X.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Instance;
class Kind;

struct ContactRule {
  const Kind* with = nullptr;
  std::function<void(Instance& self, Instance& other)> handler;
};

class Kind {
 public:
  using Factory = std::unique_ptr<Instance> (*)();

  Kind(std::string name, const Kind* parent, Factory factory);
  Kind(const Kind&) = delete;
  Kind& operator=(const Kind&) = delete;

  const std::string& name() const { return name_; }
  int id() const { return id_; }
  const Kind* parent() const { return parent_; }

  // True when this kind is `other`, descends from it, or belongs to its family.
  bool is(const Kind& other) const;
  // Ids of every kind this kind counts as (itself included).
  const std::vector<int>& closure() const;
  // Contact handlers, the parent's included (a rule on the same kind replaces the parent's).
  const std::vector<ContactRule>& contacts() const;

  std::unique_ptr<Instance> make() const;
  bool placeable() const { return factory_ != nullptr; }
  const std::string& defaultSprite() const { return sprite_; }
  // Inert kinds are placed in numbers and never move or think: floor tiles and markers.
  // They skip the per-frame phases and are drawn only when they meet the view.
  bool inert() const { return inert_; }
  bool touchable() const { return touchable_; }
  double defaultDepth() const { return depth_; }
  bool defaultVisible() const { return visible_; }
  bool defaultPersistent() const { return persistent_; }

  // Set-up, used by KindSetup.
  void addFamily(const Kind& family) { families_.push_back(&family); }
  void addContact(const Kind& with, std::function<void(Instance&, Instance&)> handler);
  void setSprite(std::string sprite) { sprite_ = std::move(sprite); }
  void setInert(bool v) { inert_ = v; }
  void setTouchable(bool v) { touchable_ = v; }
  void setDepth(double d) { depth_ = d; }
  void setVisible(bool v) { visible_ = v; }
  void setPersistent(bool v) { persistent_ = v; }
  void registerName();

  static const Kind* byName(const std::string& name);
  static int count();
  // Builds every kind's lookup caches now, so that games on several threads only read them.
  static void prepareAll();

 private:
  std::string name_;
  int id_;
  const Kind* parent_;
  Factory factory_;
  std::vector<const Kind*> families_;
  std::vector<ContactRule> ownContacts_;
  std::string sprite_;
  bool inert_ = false;
  bool touchable_ = false;
  bool visible_ = true;
  bool persistent_ = false;
  double depth_ = 0;
  mutable std::vector<int> closure_;
  mutable std::vector<char> isCache_;
  mutable std::vector<ContactRule> contacts_;
  mutable bool contactsReady_ = false;
};

template <class T>
Kind& kindOf() {
  return T::staticKind();
}

template <class T>
Kind::Factory factoryFor() {
  if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
    return nullptr;
  } else {
    return []() -> std::unique_ptr<Instance> { return std::make_unique<T>(); };
  }
}

// Declares a kind inside its class body: TARNEL_OBJECT(objGem, engine::Instance).
#define TARNEL_OBJECT(Name, Parent)                                                      \
 public:                                                                                 \
  static ::engine::Kind& staticKind() {                                                  \
    static ::engine::Kind k(#Name, &Parent::staticKind(), ::engine::factoryFor<Name>()); \
    return k;                                                                            \
  }                                                                                      \
  const ::engine::Kind& kind() const override {                                          \
    return staticKind();                                                                 \
  }                                                                                      \
  std::unique_ptr<::engine::Instance> clone() const override {                           \
    return ::engine::cloneOf<Name>(*this);                                               \
  }                                                                                      \
                                                                                         \
 public:

// Describes a kind once, in its .cpp file:
//   TARNEL_SETUP(objGem) { k.sprite("sprtGem").onContact<objPlayer>(&objGem::taken); }
template <class T>
class KindSetup {
 public:
  explicit KindSetup(void (*describe)(KindSetup&)) {
    describe(*this);
    kindOf<T>().registerName();
  }
  KindSetup& sprite(std::string name) {
    kindOf<T>().setSprite(std::move(name));
    return *this;
  }
  template <class Family>
  KindSetup& family() {
    kindOf<T>().addFamily(kindOf<Family>());
    return *this;
  }
  KindSetup& inert(bool v = true) {
    kindOf<T>().setInert(v);
    return *this;
  }
  KindSetup& touchable(bool v = true) {
    kindOf<T>().setTouchable(v);
    return *this;
  }
  KindSetup& depth(double d) {
    kindOf<T>().setDepth(d);
    return *this;
  }
  KindSetup& invisible() {
    kindOf<T>().setVisible(false);
    return *this;
  }
  KindSetup& persistent(bool v = true) {
    kindOf<T>().setPersistent(v);
    return *this;
  }
  // Runs `method(other)` in every frame in which an instance of this kind overlaps an
  // instance of `Other` (its descendants and family members included), frozen or not.
  template <class Other>
  KindSetup& onContact(void (T::*method)(Instance& other)) {
    kindOf<T>().addContact(kindOf<Other>(), [method](Instance& self, Instance& other) {
      (static_cast<T&>(self).*method)(other);
    });
    return *this;
  }
};

#define TARNEL_SETUP(Name)                                                                      \
  static void tarnelDescribe_##Name(::engine::KindSetup<Name>& k);                              \
  [[maybe_unused]] static ::engine::KindSetup<Name> tarnelSetup_##Name(&tarnelDescribe_##Name); \
  static void tarnelDescribe_##Name([[maybe_unused]] ::engine::KindSetup<Name>& k)

}  // namespace engine
