/*
 * Builds small Tiled maps as text and runs the game on them without a screen. MapBuilder gathers
 * rows, legend, objects and properties call by call, and str() turns them into the map text that a
 * Harness takes as a room. Rooms are added before start() makes a game in one of them; step() then
 * runs it frame by frame. Each Harness has its own temporary data folder, which outlasts its games
 * and is removed with it.
 */
#include "tests/harness.h"

#include <fstream>
#include <iterator>

#include "engine/assets.h"

#ifdef __linux__
#include <linux/capability.h>
#include <sys/syscall.h>
#endif
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <sstream>

namespace testing_support {

// A file that cannot be opened gives no characters, hence the empty result.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void spit(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

MapBuilder::MapBuilder(int tilesWide, int tilesHigh, int tile)
    : w_(tilesWide), h_(tilesHigh), tile_(tile) {}

// The first row sets the width: str() cuts longer rows to it and fills shorter ones with empty
// cells. No rows give a map 1 wide and 0 high, without a tile layer.
MapBuilder::MapBuilder(const std::vector<std::string>& rows, int tile)
    : w_(rows.empty() ? 1 : static_cast<int>(rows[0].size())),
      h_(static_cast<int>(rows.size())),
      tile_(tile),
      rows_(rows) {}

MapBuilder& MapBuilder::legend(char c, const std::string& kind, const std::string& sprite) {
  legend_[c] = {kind, sprite};
  return *this;
}

namespace {
// Names and values go in unescaped, so they must already be valid inside an XML attribute.
std::string propsXml(const std::map<std::string, std::string>& props) {
  if (props.empty()) return "";
  std::string s = "<properties>";
  for (const auto& [k, v] : props) s += "<property name=\"" + k + "\" value=\"" + v + "\"/>";
  return s + "</properties>";
}
}  // namespace

// Ids start at 1 and run on through object(), rect() and path(), so they stay unique within a map.
MapBuilder& MapBuilder::object(const std::string& kind, double x, double y,
                               const std::map<std::string, std::string>& props) {
  std::ostringstream o;
  o << "<object id=\"" << nextId_++ << "\" type=\"" << kind << "\" x=\"" << x << "\" y=\"" << y
    << "\">" << propsXml(props) << "</object>";
  objects_.push_back(o.str());
  return *this;
}

MapBuilder& MapBuilder::rect(const std::string& kind, double x, double y, double w, double h,
                             const std::map<std::string, std::string>& props) {
  std::ostringstream o;
  o << "<object id=\"" << nextId_++ << "\" type=\"" << kind << "\" x=\"" << x << "\" y=\"" << y
    << "\" width=\"" << w << "\" height=\"" << h << "\">" << propsXml(props) << "</object>";
  objects_.push_back(o.str());
  return *this;
}

MapBuilder& MapBuilder::path(const std::string& name,
                             const std::vector<std::pair<double, double>>& points, bool closed) {
  std::ostringstream o;
  o << "<object id=\"" << nextId_++ << "\" name=\"" << name << "\" x=\"0\" y=\"0\"><"
    << (closed ? "polygon" : "polyline") << " points=\"";
  for (const auto& [px, py] : points) o << px << "," << py << " ";
  o << "\"/></object>";
  objects_.push_back(o.str());
  return *this;
}

MapBuilder& MapBuilder::background(const std::string& image) {
  layers_.push_back("<imagelayer name=\"bg\"><properties><property name=\"image\" value=\"" +
                    image + "\"/></properties></imagelayer>");
  return *this;
}

MapBuilder& MapBuilder::property(const std::string& name, const std::string& value) {
  props_.push_back("<property name=\"" + name + "\" value=\"" + value + "\"/>");
  return *this;
}

std::string MapBuilder::str() const {
  std::ostringstream o;
  o << "<?xml version=\"1.0\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" width=\"" << w_
    << "\" height=\"" << h_ << "\" tilewidth=\"" << tile_ << "\" tileheight=\"" << tile_ << "\">\n";
  if (!props_.empty()) {
    o << "<properties>";
    for (const auto& p : props_) o << p;
    o << "</properties>\n";
  }
  // One tileset: tile i is the i-th legend entry.
  std::map<char, int> gid;
  o << "<tileset firstgid=\"1\" name=\"fixture\" tilewidth=\"" << tile_ << "\" tileheight=\""
    << tile_ << "\">";
  int id = 0;
  for (const auto& [c, tile] : legend_) {
    o << "<tile id=\"" << id << "\" type=\"" << tile.first << "\">"
      << propsXml({{"sprite", tile.second}}) << "</tile>";
    // Tile ids count from 0 but cell values from firstgid, 1: the first legend entry has id 0 and
    // cell value 1. That leaves 0 to mean an empty cell.
    gid[c] = ++id;
  }
  o << "</tileset>\n";
  for (const auto& l : layers_) o << l << "\n";
  if (!rows_.empty()) {
    o << "<layer name=\"solids\" width=\"" << w_ << "\" height=\"" << h_
      << "\"><data encoding=\"csv\">";
    // The flag runs on across the rows, so all cells form one comma list. With '#' the only legend
    // entry, rows "#.#" and "#" give 1,0,1,1,0,0.
    bool firstCell = true;
    for (const auto& row : rows_) {
      for (int x = 0; x < w_; ++x) {
        const char c = x < static_cast<int>(row.size()) ? row[x] : '.';
        auto it = gid.find(c);
        o << (firstCell ? "" : ",") << (it == gid.end() ? 0 : it->second);
        firstCell = false;
      }
    }
    o << "</data></layer>\n";
  }
  o << "<objectgroup name=\"objects\">";
  for (const auto& ob : objects_) o << ob;
  o << "</objectgroup>\n</map>\n";
  return o.str();
}

Harness::Harness() {
  // The game's sprites, so fixture rooms can use the game's own objects.
  engine::Assets assets;
  assets.load(TARNEL_ASSETS_DIR);
  for (const auto& [name, s] : assets.sprites.all()) sprites.add(s);
  engine::Sprite block;
  block.name = "tstBlock";
  block.width = block.height = 32;
  block.maskRight = block.maskBottom = 32;
  sprites.add(block);
  engine::Sprite ball;
  ball.name = "tstBall";
  ball.width = ball.height = 16;
  ball.xorigin = ball.yorigin = 8;
  ball.maskRight = ball.maskBottom = 16;
  ball.frames = 4;
  sprites.add(ball);
  dataDir = tempDir("harness");
}

// The current game is cleared only when it is this harness's own, and before reset(), so the
// pointer is not left on a destroyed game. The error code keeps a failed removal from throwing out
// of the destructor.
Harness::~Harness() {
  if (engine::Game::currentOrNull() == game.get()) engine::Game::setCurrent(nullptr);
  game.reset();
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
}

// A second call replaces the game but keeps dataDir, so files left there by the first are present
// for the next. The folder is set before start(), which may already need it.
engine::Game& Harness::start(const std::string& room) {
  game = std::make_unique<engine::Game>(backend.get(), sprites, rooms);
  game->dataDir = dataDir;
  game->start(room);
  // Between frames the test reads the game's state as its objects do.
  engine::Game::setCurrent(game.get());
  return *game;
}

void Harness::step(int frames) {
  for (int i = 0; i < frames; ++i) game->frame();
}

// The process id keeps parallel runs apart and the counter keeps calls within one run apart.
// Clearing first removes what an earlier process with the same id left behind.
std::string tempDir(const std::string& tag) {
  static std::atomic<int> counter{0};
  const auto dir =
      std::filesystem::temp_directory_path() /
      ("tarnel-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

#ifdef __linux__
namespace {
// Reads the effective rights, or with `set` replaces them. Setting also reads first, so that the
// permitted and inheritable sets are written back unchanged. Rights still permitted can be made
// effective again later.
bool capabilities(bool set, unsigned (&effective)[2], unsigned (*permitted)[2] = nullptr) {
  __user_cap_header_struct head{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2] = {};
  if (::syscall(SYS_capget, &head, data) != 0) return false;
  if (!set) {
    effective[0] = data[0].effective;
    effective[1] = data[1].effective;
    if (permitted) {
      (*permitted)[0] = data[0].permitted;
      (*permitted)[1] = data[1].permitted;
    }
    return true;
  }
  data[0].effective = effective[0];
  data[1].effective = effective[1];
  return ::syscall(SYS_capset, &head, data) == 0;
}
}  // namespace

FilePermissionsHold::FilePermissionsHold() {
  if (!capabilities(false, effective_)) return;
  unsigned without[2] = {effective_[0], effective_[1]};
  // Each right is one bit in a pair of 32-bit words: number 1 is word 0, bit 1. The copy is
  // edited, so effective_ keeps what the destructor restores.
  for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
    without[cap / 32] &= ~(1u << (cap % 32));
  dropped_ = capabilities(true, without);
}

FilePermissionsHold::~FilePermissionsHold() {
  if (dropped_) capabilities(true, effective_);
}
#else
// Elsewhere a test runs with the rights its user has.
FilePermissionsHold::FilePermissionsHold() = default;
FilePermissionsHold::~FilePermissionsHold() = default;
#endif

}  // namespace testing_support
