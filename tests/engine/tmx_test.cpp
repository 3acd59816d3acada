// Rooms from Tiled maps.
#include "engine/tmx.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/engine/kinds.h"
#include "tests/harness.h"

using testing_support::Harness;
using testing_support::MapBuilder;
using namespace tst;

TEST(Tmx, TilesObjectsPathsAndBackgroundsBecomeTheRoom) {
  Harness h;
  engine::Sprite bg;
  bg.name = "tstBack";
  bg.width = 512;
  bg.height = 504;
  h.sprites.add(bg);
  h.addRoom("a", MapBuilder({"#..#", "####"})
                     .legend('#', "tstSolid")
                     .background("tstBack")
                     .object("tstCoinB", 40, 20, {{"speed", "2.5"}})
                     .rect("tstSolid", 32, 0, 64, 16)
                     .path("p", {{0, 0}, {30, 40}}));
  const engine::RoomData& d = h.rooms.get("a");
  EXPECT_EQ(d.width, 128);
  EXPECT_EQ(d.height, 64);
  ASSERT_EQ(d.instances.size(), 8u);  // 6 tiles, then the objects in order
  // Tiles come row by row from the left: index 1 is the # in column 3 (3 * 32 = 96) and index 2
  // opens the second row at y 32. The path adds no instance, so the coin is 6 and the rectangle 7.
  EXPECT_EQ(d.instances[1].x, 96);
  EXPECT_EQ(d.instances[2].y, 32);
  EXPECT_EQ(d.instances[6].kind, &engine::kindOf<tstCoinB>());
  EXPECT_EQ(d.instances[6].props.at("speed"), "2.5");
  // The rectangle scales the 32 × 32 block over 64 × 16.
  EXPECT_EQ(d.instances[7].xscale, 2);
  EXPECT_EQ(d.instances[7].yscale, 0.5);
  ASSERT_EQ(d.paths.count("p"), 1u);
  // A 3-4-5 triangle: the square root of 30 * 30 + 40 * 40 is 50.
  EXPECT_DOUBLE_EQ(d.paths.at("p").length(), 50);
  ASSERT_EQ(d.backgrounds.size(), 1u);
  EXPECT_EQ(d.backgrounds[0].image->name, "tstBack");

  h.start("a");
  // The rectangle covers x 32 to 96 and y 0 to 16, so (95, 15) lies in its last pixel. The tile to
  // its right starts at x 96 and the row below at y 32, so no other block can answer.
  auto* wide = h.room().instances()[7];
  EXPECT_TRUE(h.room().atPoint(95, 15, engine::kindOf<tstSolid>()) == wide);
  EXPECT_EQ(h.room().first<tstCoinB>()->prop("speed", 0), 2.5);
}

// Blocks with edge variants start on the frame that matches their neighbours, so floors
// get tops and masses cores; another tile beside them counts as open, the map's edge as
// more of the same, and tiles without variants keep frame 0.
TEST(Tmx, EdgeTilesStartOnTheFrameOfTheirNeighbours) {
  Harness h;
  engine::Sprite edges;
  edges.name = "tstEdges";
  // Frames 0 to 15 are the sums of four side bits and 16 is the core, which makes 17.
  edges.frames = 17;
  edges.width = edges.height = edges.maskRight = edges.maskBottom = 32;
  edges.edgeTiles = true;
  h.sprites.add(edges);
  // Both symbols place tstSolid and differ in the sprite alone, so it is the sprite, not the kind,
  // that makes W count as another tile.
  h.addRoom("mixed", MapBuilder({".#W", "###", ".#."})
                         .legend('#', "tstSolid", "tstEdges")
                         .legend('W', "tstSolid", "tstBlock"));
  h.addRoom("mass", MapBuilder({"###", "###", "###"}).legend('#', "tstSolid", "tstEdges"));
  // Finds a tile by its exact top-left corner. ADD_FAILURE does not stop the test, so a missing
  // tile also returns -1, which matches no expected frame. It is written -1.0 because both returns
  // of the lambda must have one type.
  auto frameAt = [&](const char* room, double x, double y) {
    for (const engine::PlacedInstance& p : h.rooms.get(room).instances)
      if (p.x == x && p.y == y) return p.imageIndex;
    ADD_FAILURE() << "no tile at " << x << "," << y;
    return -1.0;
  };
  // Bits 1 and 4 belong to the neighbours above and below, 2 and 8 to those at the sides. The tile
  // at (64, 32) has W above and nothing below, so just the sides count: 2 + 8 = 10. Four sides
  // give 15, and 16 needs the corners filled too.
  struct Case {
    const char* room;
    double x, y, frame;
  } cases[] = {
      {"mixed", 32, 0, 1 | 4},           // above is the map's edge; W on its right is another tile
      {"mixed", 64, 0, 0},               // W has no variants
      {"mixed", 0, 32, 2 | 8},           // the map's edge on its left
      {"mixed", 32, 32, 1 | 2 | 4 | 8},  // blocks on four sides, open corners
      {"mixed", 64, 32, 2 | 8},
      {"mixed", 32, 64, 1 | 4},  // the edge below counts as more block
      {"mass", 32, 32, 16},      // blocks all round: the core
  };
  for (const Case& c : cases)
    EXPECT_EQ(frameAt(c.room, c.x, c.y), c.frame) << c.room << " at " << c.x << "," << c.y;

  h.start("mixed");
  // The point (48, 48) is the middle of the tile at (32, 32). Its frame 15 shows that the parsed
  // imageIndex reaches the live instance.
  const engine::Instance* centre = h.room().atPoint(48, 48, engine::kindOf<tstSolid>());
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(centre->frame(), 15);
}

TEST(Tmx, ABrokenMapNamesTheFileAndTheObject) {
  Harness h;
  struct Case {
    std::string xml;
    std::string mentions;
  };
  const Case cases[] = {
      {"<map", "not a valid map"},
      {"<other/>", "no <map>"},
      {MapBuilder(4, 4).object("objNoSuchThing", 1, 1).str(), "unknown object 'objNoSuchThing'"},
      {MapBuilder(4, 4).rect("tstSolid", 1, 1, 2, 2, {{"sprite", "sprtMissing"}}).str(),
       "unknown sprite 'sprtMissing'"},
      {"<map width=\"0\" height=\"0\" tilewidth=\"32\" tileheight=\"32\"/>", "no size"},
      {"<map width=\"2\" height=\"1\" tilewidth=\"32\" tileheight=\"32\"><layer><data "
       "encoding=\"base64\">AA==</data></layer></map>",
       "CSV"},
  };
  for (const Case& c : cases) {
    try {
      engine::parseTmx(c.xml, "broken", "rooms/broken.tmx", h.sprites);
      // Reached when parseTmx accepts the map. An exception of a type other than LoadError is not
      // caught here and fails the test as well.
      ADD_FAILURE() << "no error for " << c.mentions;
    } catch (const engine::LoadError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("rooms/broken.tmx"), std::string::npos) << what;
      EXPECT_NE(what.find(c.mentions), std::string::npos) << what;
    }
  }
}

TEST(Tmx, NumbersThatMeanNoPlaceOrNoSizeAreRefusedNamingTheirAttribute) {
  Harness h;
  // Left open on purpose: object and path below append their element and close the map.
  const std::string head = "<map width=\"4\" height=\"4\" tilewidth=\"32\" tileheight=\"32\">";
  auto object = [&](const std::string& attributes, const std::string& inside = "") {
    return head + "<objectgroup><object id=\"7\" type=\"tstSolid\" " + attributes + ">" + inside +
           "</object></objectgroup></map>";
  };
  // The object has a name as well as an id, so its errors read "object 7 'rail'" where an unnamed
  // one reads "object 7".
  auto path = [&](const std::string& points) {
    return head +
           "<objectgroup><object id=\"7\" name=\"rail\" x=\"0\" y=\"0\"><polyline points=\"" +
           points + "\"/></object></objectgroup></map>";
  };
  struct Case {
    std::string xml;
    std::string says;
  };
  // A count can be in range and the room still too large: 4000 tiles pass the limit of 65536, but
  // 4000 * 32 = 128000 pixels do not. In the last case the column points at the name in the wrong
  // closing tag: 4 spaces, 21 characters of opening tag, "1," and "</" put it at column 30.
  const Case cases[] = {
      {"<map width=\"4\" height=\"4\" tilewidth=\"nan\" tileheight=\"32\"/>",
       "map: tilewidth 'nan' is not a number from 1 to 1024"},
      {"<map width=\"100000\" height=\"100000\" tilewidth=\"32\" tileheight=\"32\"/>",
       "map: width '100000' is not a number from 0 to 65536"},
      {"<map width=\"4000\" height=\"4\" tilewidth=\"32\" tileheight=\"32\"/>",
       "the room is 128000 x 128, larger than the game holds (65536 either way)"},
      {"<map width=\"2.5\" height=\"4\" tilewidth=\"32\" tileheight=\"32\"/>",
       "map: width '2.5' is not a whole number"},
      {object("x=\"inf\" y=\"0\""), "object 7: x 'inf' is not a number"},
      {object("x=\"0\" y=\"0\" width=\"1e308\" height=\"32\""),
       "object 7: width '1e308' is not a number"},
      {object("x=\"0\" y=\"0\" rotation=\"nan\""), "object 7: rotation 'nan' is not a number"},
      {object("x=\"0\" y=\"0\"",
              "<properties><property name=\"xscale\" value=\"1e300\"/></properties>"),
       "object 7: property xscale '1e300' is not a number"},
      {path("0,0 nan,nan"), "object 7 'rail': points: bad path point 'nan,nan'"},
      {path("5,5"), "object 7 'rail': points: a path needs at least two points"},
      {head + "<imagelayer name=\"sky\" opacity=\"2\"/></map>", "image layer 'sky': opacity '2'"},
      // A bad token is quoted by its beginning only.
      {object("x=\"" + std::string(5000, '9') + "x\" y=\"0\""),
       "object 7: x '" + std::string(40, '9') + "...' is not a number"},
      // An XML error says where it is.
      {"<map width=\"4\" height=\"4\">\n  <layer>\n    <data encoding=\"csv\">1,</wrong>",
       "line 3, column 30: not a valid map"},
  };
  for (const Case& c : cases) {
    try {
      engine::parseTmx(c.xml, "broken", "rooms/broken.tmx", h.sprites);
      ADD_FAILURE() << "no error for " << c.says;
    } catch (const engine::LoadError& e) {
      const std::string what = e.what();
      // With a start position of 0, rfind can match at the beginning alone, so this checks a
      // prefix.
      EXPECT_EQ(what.rfind("rooms/broken.tmx: ", 0), 0u) << what;
      EXPECT_NE(what.find(c.says), std::string::npos) << what;
      // Holds for the 5000-digit token only because the message cuts it to 40 characters.
      EXPECT_LT(what.size(), 200u) << what;
    }
  }
}

TEST(TmxFuzz, RandomAndTruncatedMapsGiveARoomOrAClearError) {
  Harness h;
  const std::string good = MapBuilder({"#..#", "####"})
                               .legend('#', "tstSolid")
                               .object("tstCoinB", 40, 20)
                               .path("p", {{0, 0}, {30, 40}})
                               .str();
  // The fixed seed gives the same 2000 maps on each run, so a failure can be repeated.
  std::mt19937 rng(11);
  int parsed = 0, rejected = 0;
  for (int round = 0; round < 2000; ++round) {
    // The length runs from 0 to the full size, so the empty and the whole map are both possible.
    // Odd rounds drop this cut and damage the whole map instead.
    std::string xml = good.substr(0, rng() % (good.size() + 1));
    if (round % 2) {
      xml = good;
      // Overwrites four characters, perhaps the same one twice, with one of the 18 in the list.
      // The length stays the same; change the list and the 18 must follow.
      for (int e = 0; e < 4; ++e) xml[rng() % xml.size()] = "<>\"=,0123456789-x "[rng() % 18];
    }
    try {
      engine::RoomData d = engine::parseTmx(xml, "fuzz", "fuzz.tmx", h.sprites);
      EXPECT_GT(d.width, 0);
      EXPECT_GT(d.height, 0);
      ++parsed;
    } catch (const engine::LoadError& e) {
      EXPECT_NE(std::string(e.what()).find("fuzz.tmx"), std::string::npos);
      ++rejected;
    }
  }
  // Both outcomes have to occur, or the loop would have exercised one branch alone.
  EXPECT_GT(parsed, 0);
  EXPECT_GT(rejected, 0);
}
