#include "tools/game_hooks.h"

#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/controller.h"
#include "core/death.h"
#include "core/flow.h"
#include "core/gems_exit.h"
#include "core/globals.h"
#include "core/hero.h"
#include "core/music.h"
#include "core/pause_menu.h"
#include "core/solids.h"
#include "core/transitions.h"
#include "engine/assets.h"
#include "mechanics/world4/monkey.h"
#include "missions/progress.h"

namespace tools {

namespace {

// One scratch folder per process and thread, emptied at every entry: the games a thread
// plays run one after another, and a search plays many thousands of them.
std::string freshDataDir(const std::string& root) {
  static std::atomic<int> threads{0};
  thread_local const int thread = threads++;
  const auto dir = std::filesystem::path(root) /
                   ("run-" + std::to_string(::getpid()) + "-" + std::to_string(thread));
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  return dir.string();
}

tarnel::Globals& globals(engine::Game& g) {
  engine::Game::setCurrent(&g);
  return tarnel::G();
}

}  // namespace

// The level as a player enters it: the start-up chain, the main menu, then a level card
// puts up the transition and changes room 34 frames later. The replay's first frame is
// the level's first frame; the transition thaws it 23 frames in (a card room waits for
// its card's tap).
void enterLevelAsPlayer(engine::Game& game, const std::string& room) {
  game.start("Init");
  game.frame();  // Init measures the display, sets the views and leaves for the splash
  game.gotoRoom("MenuPrincipal");
  game.frame();
  engine::Game::setCurrent(&game);
  engine::Room& menu = game.room();
  engine::Instance* overlay =
      menu.create(engine::kindOf<tarnel::objDeathTransition>(), menu.view().x + menu.view().w / 2,
                  menu.view().y + menu.view().h / 2);
  // The main menu belongs to no world, so the overlay put up there does not time its
  // thaw by itself; a level card in the world's level select does. Time it as that one.
  if (overlay && overlay->alarm[1] < 0) overlay->alarm[1] = tarnel::kTransitionThaw;
  for (int i = 1; i < tarnel::kTransitionRoomChange; ++i) game.frame();
  game.gotoRoom(room);
  game.frame();
}

void enterAsPlayer(engine::Game& game, const std::string& room) {
  if (tarnel::roomPlace(room).isLevel()) {
    enterLevelAsPlayer(game, room);
    return;
  }
  game.start("Init");
  if (room == "Init") return;
  game.frame();  // Init measures the display, sets the views and leaves for the splash
  if (room == "Orvane") return;
  game.gotoRoom(room);
  game.frame();
}

namespace {

std::map<std::string, double> levelOutcome(engine::Game& game) {
  tarnel::Globals& g = globals(game);
  std::map<std::string, double> out;
  const tarnel::RoomPlace place = tarnel::roomPlace(game.room().name());
  out["complete"] = g.complete;
  out["items"] = g.items;
  out["jumps"] = g.jumps;
  out["time"] = g.time;
  out["deaths"] = g.deaths;
  if (place.isLevel()) {
    const auto stars = tarnel::progress::readLevelStars(place.world, place.level);
    out["stars"] = stars[0] + stars[1] + stars[2];
    out["star1"] = stars[0];
    out["star2"] = stars[1];
    out["star3"] = stars[2];
    // The first finish of a world's last level grants the world's achievement (slot w - 1).
    if (place.level == tarnel::kLevelsPerWorld)
      out["achievement"] = tarnel::progress::readAchievements()[place.world - 1];
  }
  return out;
}

void levelState(engine::Game& game, std::string& s) {
  const tarnel::Globals& g = globals(game);
  std::ostringstream o;
  o.precision(17);
  o << g.pause << ' ' << g.items << ' ' << g.jumps << ' ' << g.time << ' ' << g.deaths << ' '
    << g.complete << ' ' << g.jumpstotal << ' ' << g.deathstotal;
  s += o.str();
}

// FNV-1a over the values that decide how play goes on.
struct KeyHash {
  uint64_t h = 0xcbf29ce484222325ull;
  void add(double v) {
    if (v == 0) v = 0;  // -0 and 0 play the same
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i) {
      h ^= (bits >> (8 * i)) & 0xff;
      h *= 0x100000001b3ull;
    }
  }
};

uint64_t levelStateKey(engine::Game& game) {
  const tarnel::Globals& g = globals(game);
  KeyHash k;
  // The jumps and time counters are left out: the solver weighs them itself.
  for (double v : {g.pause, g.nogravity, g.canwork, g.pux, g.complete, g.items}) k.add(v);
  k.add(game.touch().held ? 1 : 0);
  for (engine::Instance* i : game.room().thinkers()) {
    if (i->destroyed()) continue;
    k.add(i->kind().id());
    k.add(i->inPlay() ? 1 : 0);
    for (double v : {i->x.value(), i->y.value(), i->hspeed, i->vspeed, i->gravity, i->pathPosition})
      k.add(v);
    for (int a : i->alarm) k.add(a);
    if (auto* hero = dynamic_cast<tarnel::objPlayer*>(i)) {
      // The hero's image and its float-mode spin are only drawn.
      for (double v : {hero->hspd, hero->vspd, hero->grav, hero->dir, hero->jump, hero->pressed,
                       hero->ispaused, hero->dead, hero->wallgrab, hero->magnetico, hero->djump,
                       hero->candjump, hero->fly})
        k.add(v);
      k.add(hero->savingstats.latched() ? 1 : 0);
    } else if (!dynamic_cast<tarnel::objGem*>(i)) {
      // A gem's turning is only drawn; a device's image may be its state.
      k.add(i->imageIndex);
      k.add(i->imageAngle);
    }
  }
  return k.h;
}

RoomMap levelRoomMap(engine::Game& game) {
  engine::Game::setCurrent(&game);
  engine::Room& room = game.room();
  RoomMap map;
  map.width = room.width();
  map.height = room.height();
  // Only what never moves: a door or a moving saw is no wall and no way through. Nor is
  // a rope wall, which the monkey's pull takes away.
  for (engine::Instance* inst : room.instances()) {
    engine::Instance& i = *inst;
    if (i.destroyed() || !i.kind().inert()) continue;
    const engine::Kind& k = i.kind();
    if (k.is(engine::kindOf<tarnel::objCordaBlock>())) continue;
    if (k.is(engine::kindOf<tarnel::obj_block>()) || k.is(engine::kindOf<tarnel::objWallJump>()) ||
        k.is(engine::kindOf<tarnel::objWallDown>()))
      map.solids.push_back(i.bbox());
    else if (k.is(engine::kindOf<tarnel::objBad>()) || k.is(engine::kindOf<tarnel::objHazard>()))
      map.hazards.push_back(i.bbox());
  }
  if (auto* hero = room.first<tarnel::objPlayer>()) {
    const engine::Box b = hero->bbox();
    map.heroHalfWidth = (b.right - b.left) / 2;
    map.heroHalfHeight = (b.bottom - b.top) / 2;
  }
  return map;
}

}  // namespace

ReplayHooks levelReplayHooks(const std::string& dataRoot) {
  ReplayHooks h;
  h.enter = [dataRoot](engine::Game& game, const std::string& room) {
    game.dataDir = freshDataDir(dataRoot);
    enterLevelAsPlayer(game, room);
  };
  h.outcome = levelOutcome;
  h.extraState = levelState;
  return h;
}

SolverHooks levelSolverHooks(const std::string& dataRoot) {
  SolverHooks h;
  h.replay = levelReplayHooks(dataRoot);
  // A card room waits for its card's tap, at the card in the middle of the display.
  h.opening = [](const std::string& room) {
    std::vector<TouchEvent> taps;
    if (tarnel::isCardRoom(room)) {
      taps.push_back({30, true, std::make_pair(640.0, 360.0)});
      taps.push_back({31, false, std::nullopt});
    }
    return taps;
  };
  h.probe = [](engine::Game& game) {
    Probe p;
    tarnel::Globals& g = globals(game);
    engine::Room& room = game.room();
    p.finished = g.complete == 1 || room.first<tarnel::objEntradaPortal>();
    p.frozen = g.pause == 1;
    p.jumps = g.jumps;
    p.gems = static_cast<int>(g.items);
    p.dead = room.first<tarnel::objPlayerDead>() || room.first<tarnel::objRealDeathTran>();
    const double comb = g.comb;
    p.timeBudget = comb == 3 || comb == 4;
    p.overBudget = (comb == 1 || comb == 2) ? g.jumps < 0 : g.time < 0;
    p.budgetLeft = (comb == 1 || comb == 2) ? g.jumps : g.time;
    if (auto* hero = room.first<tarnel::objPlayer>()) {
      p.heroAlive = true;
      p.heroX = hero->x;
      p.heroY = hero->y;
      p.heroDir = hero->dir;
    }
    room.each<tarnel::objGem>([&](tarnel::objGem& gem) { p.gemsLeft.push_back({gem.x, gem.y}); });
    if (auto* light = room.first<tarnel::objLightR>()) p.exit = {light->x, light->y};
    return p;
  };
  h.stateKey = levelStateKey;
  h.roomMap = levelRoomMap;
  return h;
}

namespace {

// The kinds whose state has no say in where the hero can go: the level's clock and bar,
// its buttons, music and achievement counters. Leaving them out of a state's identity
// keeps the same place at another second of the clock one state.
bool outsidePlay(const engine::Instance& i) {
  const engine::Kind& k = i.kind();
  return k.touchable() || i.tile || k.is(engine::kindOf<tarnel::objController>()) ||
         k.is(engine::kindOf<tarnel::objMusic>()) || k.name().rfind("objAch", 0) == 0 ||
         k.is(engine::kindOf<tarnel::objPauseFundo>());
}

template <class T>
void put(std::string& s, const T& v) {
  s.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// What tells two states apart: the touch, the level's switches, and every device and
// figure in play by its kind, place, speeds, timers, path, image and visibility, with
// the hero's own speeds, direction, jump state and abilities. Animation frames and
// drawing angles are left out: they decide nothing.
void reachKey(engine::Game& game, std::string& s) {
  const tarnel::Globals& g = globals(game);
  put(s, game.touch().held);
  for (double v : {g.pause, g.nogravity, g.canwork, g.pux, g.complete, g.items}) put(s, v);
  for (const engine::Instance* i : game.room().instances()) {
    if (i->destroyed() || outsidePlay(*i)) continue;
    put(s, i->kind().id());
    put(s, i->id());
    put(s, static_cast<char>(i->inPlay() * 2 + i->visible));
    for (double v : {i->x.value(), i->y.value(), i->hspeed, i->vspeed, i->gravity, i->pathPosition,
                     i->pathSpeed})
      put(s, v == 0 ? 0.0 : v);
    put(s, i->alarm);
    put(s, i->sprite());
    if (const auto* h = dynamic_cast<const tarnel::objPlayer*>(i)) {
      for (double v : {h->hspd, h->vspd, h->grav, h->dir, h->jump, h->pressed, h->ispaused, h->dead,
                       h->wallgrab, h->magnetico, h->djump, h->candjump, h->fly, h->hspdtemp(),
                       h->vspdtemp(), h->gravtemp()})
        put(s, v == 0 ? 0.0 : v);
      put(s, h->savingstats.latched());
    }
  }
}

}  // namespace

ReachHooks levelReachHooks(const std::string& dataRoot) {
  ReachHooks h;
  const SolverHooks solver = levelSolverHooks(dataRoot);
  h.replay = solver.replay;
  h.opening = solver.opening;
  h.pressAt = solver.pressAt;
  h.key = reachKey;
  h.probe = [](engine::Game& game) {
    ReachProbe p;
    tarnel::Globals& g = globals(game);
    engine::Room& room = game.room();
    p.running = g.pause == 0 && tarnel::roomPlace(room.name()).isLevel();
    p.finished = g.complete == 1 || room.first<tarnel::objEntradaPortal>();
    p.dead = room.first<tarnel::objPlayerDead>() || room.first<tarnel::objRealDeathTran>();
    p.jumps = g.jumps;
    if (auto* hero = room.first<tarnel::objPlayer>()) {
      p.heroX = hero->x;
      p.heroY = hero->y;
    } else if (!p.finished) {
      p.dead = true;
    }
    room.each<tarnel::objGem>([&](engine::Instance& gem) {
      if (p.gemCount < static_cast<int>(p.gemIds.size())) p.gemIds[p.gemCount++] = gem.id();
    });
    return p;
  };
  h.gemPlaces = [](engine::Game& game) {
    std::vector<std::pair<double, double>> at;
    game.room().each<tarnel::objGem>([&](engine::Instance& gem) { at.push_back({gem.x, gem.y}); });
    return at;
  };
  h.exitPlace = [](engine::Game& game) -> std::optional<std::pair<double, double>> {
    if (auto* light = game.room().first<tarnel::objLightR>())
      return std::make_pair(light->x.value(), light->y.value());
    return std::nullopt;
  };
  // The hero runs at 5; from world 2 on, a dash off a slide wall at 12 (nothing else sets
  // its speed across, or moves it).
  h.topSpeed = [](engine::Game& game) {
    const auto* hero = game.room().first<tarnel::objPlayer>();
    return hero ? (hero->world() == 1 ? 5.0 : 12.0) : 0.0;
  };
  h.firstTickIn = [](engine::Game& game) {
    auto* c = game.room().first<tarnel::objController>();
    return c && c->alarm[0] > 0 ? c->alarm[0] : 30;
  };
  return h;
}

bool checkReplayFile(const std::string& path, ReplayMode mode, std::string& report,
                     const std::string& trace) {
  const bool rerecord = mode != ReplayMode::Check;
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string error;
  auto replay = Replay::parse(ss.str(), error);
  if (!replay) {
    report = path + ": " + error;
    return false;
  }
  // A level replay proves at least the finish and what it earned; a new one takes the
  // usual outcome, one that promises nothing fails.
  if (mode == ReplayMode::Accept)
    for (const char* key : {"complete", "items", "stars", "star1", "star2", "star3"})
      replay->expect.emplace(key, 0);
  if (!replay->expect.count("complete")) {
    report = path + ": promises nothing: it has no 'expect complete' line (record it with " +
             "tarnel-check --accept)";
    return false;
  }
  engine::Assets assets;
  assets.load(TARNEL_ASSETS_DIR);
  if (!assets.rooms.has(replay->room)) {
    report = path + ": its room '" + replay->room.substr(0, 40) + "' does not exist";
    return false;
  }
  const std::string roomFile = std::string(TARNEL_ASSETS_DIR) + "/rooms/" + replay->room + ".tmx";
  const std::string hash = hashFile(roomFile);
  const std::string again = "build/tools/tarnel-check --rerecord " + path;
  if (!rerecord && replay->roomHash != hash) {
    report = path + ": its room " + replay->room +
             " changed since it was recorded: re-record it (" + again +
             ") and check that it still earns what it should";
    return false;
  }
  if (!rerecord && replay->simulation != kSimulationVersion) {
    report = path + ": recorded with simulation " + std::to_string(replay->simulation) +
             ", the game is at " + std::to_string(kSimulationVersion) + ": re-record it (" + again +
             ")";
    return false;
  }
  engine::headless::Backend backend;
  backend.platform.width = replay->displayW;
  backend.platform.height = replay->displayH;
  backend.graphics.keep = false;
  engine::Game game(backend.get(), assets.sprites, assets.rooms);
  game.drawEnabled = false;
  const std::string dataRoot = (std::filesystem::temp_directory_path() / "tarnel-check").string();
  ReplayHooks hooks = levelReplayHooks(dataRoot);
  std::ofstream pathOut;
  if (!trace.empty()) {
    pathOut.open(trace);
    long frame = 0;
    hooks.done = [&pathOut, frame](engine::Game& g) mutable {
      ++frame;
      if (auto* hero = g.room().first<tarnel::objPlayer>())
        pathOut << frame << ' ' << hero->x.value() << ' ' << hero->y.value() << '\n';
      return false;
    };
  }
  PlayResult result;
  try {
    result = play(*replay, game, backend, hooks, rerecord);
  } catch (const engine::LoadError& e) {
    if (engine::Game::currentOrNull() == &game) engine::Game::setCurrent(nullptr);
    report = path + ": " + e.what();
    return false;
  }
  if (engine::Game::currentOrNull() == &game) engine::Game::setCurrent(nullptr);
  if (rerecord) {
    Replay fresh = *replay;
    fresh.roomHash = hash;
    fresh.simulation = kSimulationVersion;
    fresh.checksums = result.checksums;
    std::string lost;
    for (auto& [key, value] : fresh.expect) {
      if (mode == ReplayMode::Rerecord && result.outcome[key] != value)
        lost += "\n  " + key + " is now " + std::to_string(result.outcome[key]) + ", expected " +
                std::to_string(value);
      value = result.outcome[key];
    }
    if (!lost.empty()) {
      report =
          path + ": not re-recorded, it no longer reaches what it did (solve it again):" + lost;
      return false;
    }
    std::ofstream(path, std::ios::binary) << fresh.serialize();
    report = path + ": re-recorded";
    return true;
  }
  if (!result.ok) {
    report = path + ":";
    for (const auto& p : result.problems) report += "\n  " + p;
    return false;
  }
  report = path + ": ok";
  const auto& o = result.outcome;
  const auto figure = [&o](const char* key) {
    const auto it = o.find(key);
    return it == o.end() ? std::string("-") : std::to_string(static_cast<long>(it->second));
  };
  // The bar's counters count down from each budget, and on past zero once it is spent.
  report += " (the bar at the finish: time " + figure("time") + ", jumps " + figure("jumps") +
            ", deaths " + figure("deaths") + ", gems " + figure("items") + "; stars " +
            figure("stars") + ")";
  return true;
}

}  // namespace tools
