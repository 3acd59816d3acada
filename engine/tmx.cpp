/*
 * Turns Tiled maps into RoomData and keeps a library of them. MapReader reads the size first, then
 * the tilesets, whose tile sizes default to the map's, and then the layers, which look tiles up in
 * those tilesets. Tile cells and objects become instances, untyped polylines and polygons become
 * paths, and image layers become backgrounds. RoomLibrary holds sources by name, parses a room
 * when it is first asked for, and keeps the result until that source is replaced.
 */
#include "engine/tmx.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/kind.h"
#include "engine/util.h"

namespace engine {

namespace {

// Tiled stores a tile's flips in the top bits of its number, so they must be masked off before any
// lookup: 0x80000005 is tile 5, flipped horizontally.
constexpr uint32_t kFlipH = 0x80000000u, kFlipV = 0x40000000u, kFlipD = 0x20000000u;
constexpr uint32_t kGidMask = ~(kFlipH | kFlipV | kFlipD);

// What a tileset says about one tile. A null kind marks decoration in a tile layer; props holds
// what is left once the object and sprite properties have been taken out.
struct TileInfo {
  const Kind* kind = nullptr;
  const Sprite* sprite = nullptr;
  std::map<std::string, std::string> props;
};

// Holds just the tiles the tileset describes with an element of their own. A local id is the
// map-wide number less firstGid.
struct Tileset {
  uint32_t firstGid = 1;
  double tileW = 32, tileH = 32;
  std::map<uint32_t, TileInfo> tiles;  // by local id
};

std::map<std::string, std::string> readProps(pugi::xml_node node) {
  std::map<std::string, std::string> props;
  for (pugi::xml_node p : node.child("properties").children("property")) {
    // A property without a value attribute keeps its value as the element's text, which is how
    // Tiled writes values of several lines.
    std::string value = p.attribute("value") ? p.attribute("value").as_string() : p.text().get();
    props[p.attribute("name").as_string()] = value;
  }
  return props;
}

// The class attribute wins over type. With neither, pugixml gives an empty string, which callers
// read as untyped.
std::string kindName(pugi::xml_node node) {
  if (node.attribute("class")) return node.attribute("class").as_string();
  return node.attribute("type").as_string();
}

// Accepts the text only if the whole of it is one finite number: "12px", "inf" and an empty string
// are refused. out may have been written even when the result is false, so callers use it after
// success alone.
bool number(const char* text, double& out) {
  if (!text || !*text) return false;
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end != text && *end == '\0' && std::isfinite(out);
}

// A bad token as a message quotes it: its beginning only, printable.
std::string excerpt(const std::string& text) {
  constexpr size_t kMost = 40;
  std::string out;
  for (size_t i = 0; i < text.size() && i < kMost; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // Works byte by byte, so a UTF-8 letter of two bytes becomes two question marks.
    out += c < ' ' || c >= 127 ? '?' : static_cast<char>(c);
  }
  if (text.size() > kMost) out += "...";
  return out;
}

// For messages only: %g keeps six significant digits, so 1000000 comes out as 1e+06.
std::string format(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Line and column (from 1) of a byte offset in the text.
std::string lineAndColumn(const std::string& text, size_t offset) {
  offset = std::min(offset, text.size());
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Gives each tile with edge variants the frame that matches its neighbours: a bit for
// each side (1 above, 2 right, 4 below, 8 left) where the same tile continues, and frame
// 16 for one with the same tile on all eight sides, corners too. Beyond
// the map's edge counts as more of the same, so a room's border walls show no face
// towards the outside that no one sees.
void chooseEdgeVariants(const std::vector<uint32_t>& gids, long width,
                        const std::vector<std::pair<long, size_t>>& tiles,
                        std::vector<PlacedInstance>& instances) {
  const long count = static_cast<long>(gids.size());
  // Rounds up so that a short last row still counts: 10 cells at width 4 make 3 rows. The two
  // cells lacking in the last row are then treated by same as more of the same tile.
  const long height = (count + width - 1) / width;
  auto same = [&](long col, long row, uint32_t gid) {
    if (col < 0 || row < 0 || col >= width || row >= height) return true;
    const long at = row * width + col;
    return at >= count || gids[at] == gid;
  };
  for (const auto& [cell, instance] : tiles) {
    const long col = cell % width, row = cell / width;
    const uint32_t gid = gids[cell];
    // A tile that continues to the right and below gets 2 + 4 = 6. One with four matching sides
    // but a differing corner stays at 15.
    int variant = 0;
    if (same(col, row - 1, gid)) variant |= 1;
    if (same(col + 1, row, gid)) variant |= 2;
    if (same(col, row + 1, gid)) variant |= 4;
    if (same(col - 1, row, gid)) variant |= 8;
    // Frame 16: deep inside a mass, the same tile on all eight sides.
    if (variant == 15 && same(col - 1, row - 1, gid) && same(col + 1, row - 1, gid) &&
        same(col - 1, row + 1, gid) && same(col + 1, row + 1, gid))
      variant = 16;
    instances[instance].imageIndex = variant;
  }
}

// Reads one map into a room: the map's size, its tilesets, then each layer by its kind.
// Every refusal names the file, what holds the fault and the attribute.
class MapReader {
 public:
  // The file name and the sprite bank are held by reference, so both must outlive the reader;
  // parseTmx uses it within a single expression.
  MapReader(const std::string& name, const std::string& file, const SpriteBank& sprites)
      : file_(file), sprites_(sprites) {
    room_.name = name;
    room_.file = file;
  }

  RoomData read(const std::string& xml) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed)
      throw fail(
          lineAndColumn(xml, static_cast<size_t>(std::max<std::ptrdiff_t>(parsed.offset, 0))) +
          ": not a valid map: " + parsed.description());
    pugi::xml_node map = doc.child("map");
    if (!map) throw fail("no <map> element");
    readSize(map);
    readTilesets(map);
    // Layers are taken in document order, which is also the order of the room's instances and
    // backgrounds. Elements with other tags are passed over.
    for (pugi::xml_node layer : map.children()) {
      const std::string tag = layer.name();
      if (tag == "layer")
        readTileLayer(layer);
      else if (tag == "objectgroup")
        readObjectGroup(layer);
      else if (tag == "imagelayer")
        readImageLayer(layer);  // hidden ones too, as hidden backgrounds
    }
    // The room is moved out, so a reader is good for one map.
    return std::move(room_);
  }

 private:
  // Builds the error without throwing it; the caller writes the throw, which lets the compiler see
  // that the path ends there.
  LoadError fail(const std::string& what) const { return LoadError(file_ + ": " + what); }

  // A number the map gives: its default when the attribute is absent; a value that is not
  // a finite number from lo to hi is refused, naming what holds it and the attribute.
  double real(pugi::xml_node node, const char* attribute, double fallback, double lo, double hi,
              const std::string& where) const {
    const pugi::xml_attribute a = node.attribute(attribute);
    // The fallback is returned without a range check, so a caller may use a default outside its
    // own limits.
    if (!a) return fallback;
    double v;
    if (!number(a.value(), v) || v < lo || v > hi)
      throw fail(where + ": " + attribute + " '" + excerpt(a.value()) + "' is not a number from " +
                 format(lo) + " to " + format(hi));
    return v;
  }

  int whole(pugi::xml_node node, const char* attribute, double fallback, double lo, double hi,
            const std::string& where) const {
    const double v = real(node, attribute, fallback, lo, hi, where);
    // The range has been checked by now. 4.0 passes as 4, while 4.5 is refused rather than
    // rounded.
    if (v != std::floor(v))
      throw fail(where + ": " + attribute + " '" + excerpt(node.attribute(attribute).value()) +
                 "' is not a whole number");
    return static_cast<int>(v);
  }

  // Never returns null. A kind that exists but may not be placed is reported just like an unknown
  // one.
  const Kind* findKind(const std::string& kname, const std::string& where) const {
    const Kind* k = Kind::byName(kname);
    if (!k || !k->placeable()) throw fail(where + ": unknown object '" + excerpt(kname) + "'");
    return k;
  }

  const Sprite* findSprite(const std::string& sname, const std::string& where) const {
    const Sprite* s = sprites_.find(sname);
    if (!s) throw fail(where + ": unknown sprite '" + excerpt(sname) + "'");
    return s;
  }

  void readSize(pugi::xml_node map) {
    room_.props = readProps(map);
    tileW_ = real(map, "tilewidth", 32, 1, kMaxTileSize, "map");
    tileH_ = real(map, "tileheight", 32, 1, kMaxTileSize, "map");
    mapW_ = whole(map, "width", 0, 0, kMaxRoomSize, "map");
    const int mapH = whole(map, "height", 0, 0, kMaxRoomSize, "map");
    // 40 tiles of 32 pixels make a room 1280 wide. A width or height property then replaces that
    // product, even a product of 0, but leaves mapW_ alone, so the cells keep their row length.
    room_.width = mapW_ * tileW_;
    room_.height = mapH * tileH_;
    for (const char* side : {"width", "height"}) {
      auto it = room_.props.find(side);
      if (it == room_.props.end()) continue;
      double v;
      if (!number(it->second.c_str(), v) || v <= 0 || v > kMaxRoomSize)
        throw fail(std::string("map: property ") + side + " '" + excerpt(it->second) +
                   "' is not a size up to " + format(kMaxRoomSize));
      (side[0] == 'w' ? room_.width : room_.height) = v;
    }
    // Checked after the properties, so it is the final size that must be positive and within the
    // limit.
    if (room_.width <= 0 || room_.height <= 0) throw fail("the room has no size");
    if (room_.width > kMaxRoomSize || room_.height > kMaxRoomSize)
      throw fail("the room is " + format(room_.width) + " x " + format(room_.height) +
                 ", larger than the game holds (" + format(kMaxRoomSize) + " either way)");
  }

  // Tilesets, embedded or in .tsx files beside the map.
  void readTilesets(pugi::xml_node map) {
    for (pugi::xml_node ts : map.children("tileset")) {
      Tileset set;
      // Taken from the map's own element before def moves to the external file, because the first
      // number belongs to the map's use of the tileset.
      set.firstGid = ts.attribute("firstgid").as_uint(1);
      // pugixml nodes are handles into their document, so external has to live as long as def is
      // read.
      pugi::xml_document external;
      pugi::xml_node def = ts;
      if (ts.attribute("source")) {
        const auto path =
            std::filesystem::path(file_).parent_path() / ts.attribute("source").as_string();
        if (!external.load_file(path.string().c_str()))
          throw fail("cannot read tileset " + path.string());
        def = external.child("tileset");
        if (!def) throw fail("tileset " + path.string() + " has no <tileset>");
      }
      set.tileW = real(def, "tilewidth", tileW_, 1, kMaxTileSize, "tileset");
      set.tileH = real(def, "tileheight", tileH_, 1, kMaxTileSize, "tileset");
      for (pugi::xml_node tile : def.children("tile")) {
        TileInfo info;
        info.props = readProps(tile);
        const std::string where = "tile " + std::string(tile.attribute("id").as_string());
        std::string kname = kindName(tile);
        // The object property counts only where the tile has no class or type.
        if (kname.empty() && info.props.count("object")) kname = info.props["object"];
        if (!kname.empty()) info.kind = findKind(kname, where);
        if (info.props.count("sprite")) info.sprite = findSprite(info.props["sprite"], where);
        // Both have served their purpose here and are removed, so that instances made from the
        // tile do not inherit them as ordinary properties.
        info.props.erase("object");
        info.props.erase("sprite");
        set.tiles[tile.attribute("id").as_uint()] = std::move(info);
      }
      tilesets_.push_back(std::move(set));
    }
    // tileFor needs ascending order, since it keeps the last set that starts at or below the
    // number. With sets starting at 1 and 101, number 105 is local tile 4 of the second.
    std::sort(tilesets_.begin(), tilesets_.end(),
              [](const Tileset& a, const Tileset& b) { return a.firstGid < b.firstGid; });
  }

  std::pair<const Tileset*, const TileInfo*> tileFor(uint32_t gid) const {
    const Tileset* set = nullptr;
    for (const Tileset& t : tilesets_)
      if (t.firstGid <= gid) set = &t;
    if (!set) return {nullptr, nullptr};
    // The set may be found while the tile is not: a tile without an element of its own gives a
    // null second member, and callers test for it.
    auto it = set->tiles.find(gid - set->firstGid);
    return {set, it == set->tiles.end() ? nullptr : &it->second};
  }

  // Places an instance so that its image's box covers (left, top, w, h).
  void placeRect(PlacedInstance& p, double left, double top, double w, double h) const {
    // The kind must already be set, because its default sprite supplies the measurements when the
    // instance names none; p.sprite itself stays null then. A 32 x 32 sprite with origin 16,16
    // over a 64 x 32 box at 100,50 gets xscale 2 and yscale 1, and lands at 132,66.
    const Sprite* s = p.sprite;
    if (!s && !p.kind->defaultSprite().empty()) s = sprites_.find(p.kind->defaultSprite());
    if (s && w > 0 && h > 0) {
      p.xscale = w / s->width;
      p.yscale = h / s->height;
      p.x = left + s->xorigin * p.xscale;
      p.y = top + s->yorigin * p.yscale;
    } else {
      // With no sprite to measure, the corner of the box serves as the position and the scale is
      // left alone.
      p.x = left;
      p.y = top;
    }
  }

  // A tile layer: each cell whose tile names an object becomes an instance over the cell.
  void readTileLayer(pugi::xml_node layer) {
    const std::string where = "layer '" + std::string(layer.attribute("name").as_string()) + "'";
    pugi::xml_node data = layer.child("data");
    if (std::string(data.attribute("encoding").as_string()) != "csv")
      throw fail(where + ": tile layers must be CSV encoded");
    // Kept at 1 or more because the cell arithmetic below divides by it.
    const int lw = std::max(layer.attribute("width").as_int(mapW_), 1);
    std::stringstream csv(data.text().get());
    std::string cell;
    std::vector<uint32_t> gids;                      // the layer's cells, row by row
    std::vector<std::pair<long, size_t>> edgeTiles;  // cell, instance: tiles with edge variants
    while (std::getline(csv, cell, ',')) {
      // getline splits at commas alone, so the line breaks between rows end up inside the tokens
      // and have to be removed.
      std::erase_if(cell, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
      // An empty token, such as the one after a trailing comma, does not count as a cell.
      if (cell.empty()) continue;
      char* end = nullptr;
      const unsigned long raw = std::strtoul(cell.c_str(), &end, 10);
      if (*end != '\0') throw fail(where + ": bad tile '" + excerpt(cell) + "'");
      const long here = static_cast<long>(gids.size());
      const uint32_t gid = static_cast<uint32_t>(raw) & kGidMask;
      // Stored before any cell is skipped, empty ones included, so that the list's length remains
      // the index of the next cell.
      gids.push_back(gid);
      if (gid == 0) continue;
      const TileInfo* info = tileFor(gid).second;
      if (!info || !info->kind) continue;  // pure decoration
      PlacedInstance p;
      p.kind = info->kind;
      p.sprite = info->sprite;
      p.props = info->props;
      // Cell 45 in a layer 20 wide is column 5, row 2; with 32-pixel tiles its corner is 160,64.
      placeRect(p, static_cast<double>(here % lw) * tileW_, static_cast<double>(here / lw) * tileH_,
                tileW_, tileH_);
      // The size before the push is the index the instance is about to get. An index is stored
      // because growing the vector would invalidate a pointer.
      if (p.sprite && p.sprite->edgeTiles) edgeTiles.emplace_back(here, room_.instances.size());
      room_.instances.push_back(std::move(p));
    }
    // Runs after the whole layer is read, since a tile's neighbours to the right and below come
    // later in the list.
    chooseEdgeVariants(gids, lw, edgeTiles, room_.instances);
  }

  // An object layer: polylines and polygons without a type are paths, the rest instances.
  void readObjectGroup(pugi::xml_node layer) {
    for (pugi::xml_node obj : layer.children("object")) {
      const std::string where =
          "object " + std::string(obj.attribute("id").as_string()) +
          (obj.attribute("name") ? std::string(" '") + obj.attribute("name").as_string() + "'"
                                 : "");
      // A polyline or polygon that does have a type goes to readObject and becomes an instance.
      const bool path = (obj.child("polyline") || obj.child("polygon")) && kindName(obj).empty();
      if (path)
        readPath(obj, where);
      else
        readObject(obj, where);
    }
  }

  void readPath(pugi::xml_node obj, const std::string& where) {
    const double ox = real(obj, "x", 0, -kMaxCoordinate, kMaxCoordinate, where);
    const double oy = real(obj, "y", 0, -kMaxCoordinate, kMaxCoordinate, where);
    pugi::xml_node poly = obj.child("polyline");
    const bool closed = !poly;
    if (closed) poly = obj.child("polygon");
    std::vector<Point> pts;
    std::stringstream ss(poly.attribute("points").as_string());
    std::string pair;
    while (ss >> pair) {
      const size_t comma = pair.find(',');
      double px, py;
      if (comma == std::string::npos || !number(pair.substr(0, comma).c_str(), px) ||
          !number(pair.substr(comma + 1).c_str(), py) || std::fabs(px) > kMaxCoordinate ||
          std::fabs(py) > kMaxCoordinate)
        throw fail(where + ": points: bad path point '" + excerpt(pair) + "'");
      // Points are relative to the object: with the object at 100,50, the pair 32,16 becomes
      // 132,66.
      pts.push_back({ox + px, oy + py});
    }
    const std::string pname = obj.attribute("name").as_string();
    if (pname.empty()) throw fail(where + ": a path needs a name");
    if (pts.size() < 2) throw fail(where + ": points: a path needs at least two points");
    // A later path of the same name replaces the earlier one.
    room_.paths[pname] = Path(pname, std::move(pts), closed);
  }

  void readObject(pugi::xml_node obj, const std::string& where) {
    const double ox = real(obj, "x", 0, -kMaxCoordinate, kMaxCoordinate, where);
    const double oy = real(obj, "y", 0, -kMaxCoordinate, kMaxCoordinate, where);
    std::string kname = kindName(obj);
    PlacedInstance p;
    p.props = readProps(obj);
    // The object's name attribute overrides a property called name.
    if (obj.attribute("name")) p.props["name"] = obj.attribute("name").as_string();
    double w = real(obj, "width", 0, 0, kMaxRoomSize, where);
    double h = real(obj, "height", 0, 0, kMaxRoomSize, where);
    const uint32_t rawGid = obj.attribute("gid").as_uint(0);
    double top = oy;
    if (rawGid) {
      auto [set, info] = tileFor(rawGid & kGidMask);
      if (info) {
        // What the object says for itself comes first: the tile's kind is a fallback, and emplace
        // leaves a property the object already has untouched.
        if (kname.empty() && info->kind) kname = info->kind->name();
        p.sprite = info->sprite;
        for (const auto& [k, val] : info->props) p.props.emplace(k, val);
      }
      if (set) {
        if (w <= 0) w = set->tileW;
        if (h <= 0) h = set->tileH;
      }
      // Follows the size defaults because it needs the final height: y 96 with height 32 gives a
      // top of 64.
      top = oy - h;  // tile objects are anchored at their bottom-left
    }
    if (kname.empty()) throw fail(where + ": has no object type");
    p.kind = findKind(kname, where);
    // Settled before placeRect, so that the scale is worked out from the sprite that will be used.
    if (p.props.count("sprite")) p.sprite = findSprite(p.props["sprite"], where);
    if (w > 0 && h > 0) {
      placeRect(p, ox, top, w, h);
    } else {
      // An object without a size, such as a point, puts the instance's origin right at its
      // coordinates.
      p.x = ox;
      p.y = oy;
    }
    // Applied after placeRect, which derives the position from the positive scales.
    if (rawGid & kFlipH) p.xscale = -p.xscale;
    if (rawGid & kFlipV) p.yscale = -p.yscale;
    // Tiled turns clockwise; the game measures angles counter-clockwise.
    p.angle = -real(obj, "rotation", 0, -360, 360, where);
    // These properties set the scale outright, replacing both the stretch to the box and the
    // flips; the position stays as placed.
    for (const char* scale : {"xscale", "yscale"}) {
      auto it = p.props.find(scale);
      if (it == p.props.end()) continue;
      double v;
      if (!number(it->second.c_str(), v) || std::fabs(v) > kMaxScale)
        throw fail(where + ": property " + scale + " '" + excerpt(it->second) +
                   "' is not a number from -" + format(kMaxScale) + " to " + format(kMaxScale));
      (scale[0] == 'x' ? p.xscale : p.yscale) = v;
    }
    room_.instances.push_back(std::move(p));
  }

  void readImageLayer(pugi::xml_node layer) {
    PlacedBackground bg;
    const std::string where =
        "image layer '" + std::string(layer.attribute("name").as_string()) + "'";
    const std::string source = layer.child("image").attribute("source").as_string();
    auto props = readProps(layer);
    // The image property names the sprite if present; otherwise the file's stem does, so
    // "art/sky.png" looks for the sprite sky. An empty name skips the lookup.
    const std::string sname =
        props.count("image") ? props["image"] : std::filesystem::path(source).stem().string();
    if (!sname.empty()) bg.image = findSprite(sname, where);
    bg.x = real(layer, "offsetx", 0, -kMaxCoordinate, kMaxCoordinate, where);
    bg.y = real(layer, "offsety", 0, -kMaxCoordinate, kMaxCoordinate, where);
    bg.visible = layer.attribute("visible").as_int(1) != 0;
    bg.alpha = real(layer, "opacity", 1, 0, 1, where);
    // The defaults differ: an absent repeatx tiles across, an absent repeaty does not tile down.
    // The properties below have the last word: tilex is on unless it is "false" or "0", tiley is
    // off unless it is "true" or "1".
    bg.tileX = layer.attribute("repeatx") ? layer.attribute("repeatx").as_bool() : true;
    bg.tileY = layer.attribute("repeaty").as_bool(false);
    if (props.count("tilex")) bg.tileX = props["tilex"] != "false" && props["tilex"] != "0";
    if (props.count("tiley")) bg.tileY = props["tiley"] == "true" || props["tiley"] == "1";
    room_.backgrounds.push_back(bg);
  }

  const std::string& file_;
  const SpriteBank& sprites_;
  RoomData room_;
  double tileW_ = 32, tileH_ = 32;
  int mapW_ = 0;
  std::vector<Tileset> tilesets_;
};

}  // namespace

RoomData parseTmx(const std::string& xml, const std::string& name, const std::string& file,
                  const SpriteBank& sprites) {
  return MapReader(name, file, sprites).read(xml);
}

void RoomLibrary::scanDirectory(const std::string& dir) {
  namespace fs = std::filesystem;
  // Being sorted, the set supplies the order for rooms that order.txt does not list.
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() == ".tmx") {
      const std::string n = entry.path().stem().string();
      files_[n] = entry.path().string();
      names.insert(n);
    }
  }
  std::vector<std::string> order;
  // If the file cannot be opened, the loop ends at once and the rooms simply come in name order.
  std::ifstream in(fs::path(dir) / "order.txt");
  std::string line;
  while (std::getline(in, line)) {
    line.erase(std::remove_if(line.begin(), line.end(),
                              [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
               line.end());
    if (line.empty() || line[0] == '#') continue;
    // erase succeeds once per room found, so repeated and unknown names are dropped. With rooms a,
    // b and c and a file listing c, the order is c, a, b.
    if (names.erase(line)) order.push_back(line);
  }
  for (const auto& n : names) order.push_back(n);
  order_ = std::move(order);
}

void RoomLibrary::addText(const std::string& name, const std::string& xml) {
  texts_[name] = xml;
  // Forgets the parsed room so that the next get reads the new text; a reference obtained from get
  // earlier must not be used after this.
  loaded_.erase(name);
  if (std::find(order_.begin(), order_.end(), name) == order_.end()) order_.push_back(name);
}

void RoomLibrary::addFile(const std::string& name, const std::string& path) {
  // A text already added under this name still wins, because get looks there first.
  files_[name] = path;
  loaded_.erase(name);
  if (std::find(order_.begin(), order_.end(), name) == order_.end()) order_.push_back(name);
}

bool RoomLibrary::has(const std::string& name) const {
  return texts_.count(name) || files_.count(name);
}

// Tries the parsed rooms, then texts, then files. Parsing happens at the first request, so that is
// when a faulty map throws.
const RoomData& RoomLibrary::get(const std::string& name) {
  auto it = loaded_.find(name);
  if (it != loaded_.end()) return it->second;
  if (auto t = texts_.find(name); t != texts_.end())
    return loaded_[name] = parseTmx(t->second, name, name + ".tmx", sprites_);
  auto f = files_.find(name);
  if (f == files_.end()) throw LoadError("no room named '" + excerpt(name) + "'");
  std::ifstream in(f->second, std::ios::binary);
  if (!in) throw LoadError(f->second + ": cannot read the room");
  std::stringstream ss;
  ss << in.rdbuf();
  // The right side of an assignment is evaluated first, so when parsing throws no empty room is
  // left in loaded_.
  return loaded_[name] = parseTmx(ss.str(), name, f->second, sprites_);
}

// Parses ahead of use; the first room that fails throws and ends the loop, while those before it
// stay loaded.
void RoomLibrary::loadAll() {
  for (const auto& n : order_) get(n);
}

}  // namespace engine
