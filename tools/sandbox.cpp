#include "tools/sandbox.h"

namespace tools {

Sandbox::Sandbox(engine::Assets& assets, const SolverHooks& hooks, std::string room, uint64_t seed)
    : hooks_(hooks), room_(std::move(room)), seed_(seed), assets_(assets) {
  backend_.graphics.keep = false;
}

Sandbox::~Sandbox() {
  if (game_ && engine::Game::currentOrNull() == game_.get()) engine::Game::setCurrent(nullptr);
}

void Sandbox::enter(const std::vector<TouchEvent>& opening, long frames) {
  if (game_ && engine::Game::currentOrNull() == game_.get()) engine::Game::setCurrent(nullptr);
  backend_.input.release();
  backend_.input.poll();  // settles the scripted touch: up, with nothing pending
  game_ = std::make_unique<engine::Game>(backend_.get(), assets_.sprites, assets_.rooms);
  game_->drawEnabled = false;
  game_->seed(seed_);
  hooks_.replay.enter(*game_, room_);
  down_ = false;
  frames_ = 0;
  size_t next = 0;
  while (frames_ < frames) {
    while (next < opening.size() && opening[next].frame == frames_ + 1) {
      const TouchEvent& t = opening[next++];
      const auto at = t.at.value_or(hooks_.pressAt);
      if (t.down)
        backend_.input.press(at.first, at.second);
      else
        backend_.input.release();
      down_ = t.down;
    }
    game_->frame();
    ++frames_;
  }
  backend_.audio.events.clear();
}

void Sandbox::frame(bool held) {
  if (held != down_) {
    if (held)
      backend_.input.press(hooks_.pressAt.first, hooks_.pressAt.second);
    else
      backend_.input.release();
    down_ = held;
  }
  game_->frame();
  ++frames_;
  // Nobody listens: the sounds of a long search would only pile up.
  if (backend_.audio.events.size() > 256) backend_.audio.events.clear();
}

Probe Sandbox::probe() {
  return hooks_.probe(*game_);
}
uint64_t Sandbox::key() {
  return hooks_.stateKey(*game_);
}

namespace {
struct SavedGame {
  engine::Snapshot snapshot;
  long frames;
  bool down;  // the touch, which the snapshot restores as it was
};
}  // namespace

Sandbox::Saved Sandbox::save() {
  return std::make_shared<const SavedGame>(SavedGame{game_->snapshot(), frames_, down_});
}

void Sandbox::restore(const Saved& saved) {
  const auto& s = *static_cast<const SavedGame*>(saved.get());
  // A game of its own first, entered as any other, so that its files go to its own folder.
  if (!game_) enter({}, 0);
  game_->restore(s.snapshot);
  frames_ = s.frames;
  down_ = s.down;
}

}  // namespace tools
