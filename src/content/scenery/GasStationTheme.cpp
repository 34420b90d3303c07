/*
 * Describes a roadside landscape of fuel stations, diners, workshops and oil works, as model
 * functions and one table that says where they may stand. Each model builds around its own origin,
 * with the ground at y = 0 and its front towards +Z, which placement turns to the track. Larger
 * models are put together from smaller ones, such as the shop that both the fuel station and the
 * diner use. Random choices come from the generator passed in, so one seed gives one appearance.
 * The theme function ties the models to depths, plot sizes, levels and densities.
 */
#include "content/scenery/Nature.h"
#include "content/scenery/Works.h"

namespace Scenery {
namespace {

constexpr Paint kBrand = 0xD9603B;
constexpr Paint kTeal = 0x3C9C9A;
constexpr Paint kNavy = 0x2B4C7E;
constexpr Paint kMustard = 0xE9B949;

constexpr Model kAnyCar = In<Car, 0x5B8FC7, 0xE0B04C, 0x6FA889, 0xE8E2D4, 0xC46A4E>;

void ParkCar(MeshBuilder& m, Random& random, Vec3 position, float heading) {
    m.At({position, {0, heading, 0}}, [&] { kAnyCar(m, random); });
}

void Pump(MeshBuilder& m, Paint paint) {
    Block(m, paint, {0, 0.2f, 0}, {0.85f, 1.1f, 0.55f});
    Block(m, kWhitewash, {0, 1.3f, 0}, {0.95f, 0.75f, 0.6f}, 0.08f);
    m.Use(kIron).Panel({0, 1.7f, 0.33f}, {0.6f, 0.32f});
    m.Use(kRubber).Tube({{0.45f, 1.6f, 0}, {0.72f, 1.1f, 0.1f}, {0.62f, 0.55f, 0.15f}, {0.45f, 1.15f, 0.2f}}, 0.05f, 3);
}

void Canopy(MeshBuilder& m, Paint brand) {
    Block(m, kWhitewash, {0, 4.2f, 0}, {11, 1, 5.4f}, 0.12f);
    // Stands 5 cm proud of the white slab on each side, which leaves white edges above and below.
    // The lettering is another 5 cm in front.
    Block(m, brand, {0, 4.38f, 0}, {11.1f, 0.64f, 5.5f});
    m.Use(kWhitewash.Glowing(0.6f)).Text("ZORV FUEL", {0, 4.7f, 2.8f}, 0.5f);
    m.Mirrored(Axis::X, [&] {
        Block(m, kConcrete, {2.9f, 0, 0.6f}, {3.6f, 0.22f, 1.2f});
        Block(m, kWhitewash, {2.9f, 0, 0.6f}, {0.4f, 4.2f, 0.4f});
        // The pumps stand at 1.8 and 4, evenly about the post at 2.9. Mirroring makes four in all.
        m.Row(2, {2.2f, 0, 0}, [&] { m.At({{1.8f, 0, 0.6f}}, [&] { Pump(m, brand); }); });
    });
}

/// A flat-roofed shop with a glass front under a striped awning.
void Shop(MeshBuilder& m, std::string_view name, float width, Paint walls, Paint trim) {
    Block(m, walls, Vec3(0), {width, 3.5f, 4.6f});
    Block(m, trim, {0, 3.4f, 0}, {width + 0.4f, 0.4f, 5});
    Block(m, trim.Shade(0.8f), Vec3(0), {width + 0.1f, 0.6f, 4.7f});
    Block(m, kSteel, {width / 4, 3.8f, -1}, {1.3f, 0.7f, 1.1f});
    // The plinth reaches z = 2.35, so the door lies just in front of it at 2.36.
    Door(m, {0, 0, 2.36f}, {1.2f, 2.3f}, kGlass.Shade(0.7f));
    // These sums keep the inner edge 1.15 m from the middle, clear of the door, and the outer one
    // 0.45 m from the corner, whatever the width. At width 9 the window is 2.9 m wide. The shop
    // must be wider than 3.2 m for any glass to remain.
    m.Mirrored(Axis::X, [&] { Window(m, {width / 4 + 0.35f, 1.6f, 2.3f}, {width / 2 - 1.6f, 1.4f}); });
    // Rounded down, then stretched to fill the front: a width of 6.5 gives 9 stripes of 0.72 m.
    // The cast below matters, as dividing the two integers would put every stripe at the left end.
    const int stripes = width / 0.7f;
    for (int stripe = 0; stripe < stripes; ++stripe) {
        const float left = width * (static_cast<float>(stripe) / stripes - 0.5f), right = left + width / stripes;
        m.Use(stripe % 2 ? kWhitewash : trim);
        m.Face({{left, 3.2f, 2.3f}, {right, 3.2f, 2.3f}, {right, 2.7f, 3.3f}, {left, 2.7f, 3.3f}}, kUp);
        m.Panel({(left + right) / 2, 2.6f, 3.3f}, {right - left, 0.2f});
    }
    Signboard(m, name, {0, 4.45f, 2}, {width * 0.6f, 1.2f}, trim, kWhitewash);
}

void FuelStation(MeshBuilder& m, Random& random) {
    // Drawn once and shared, so that canopy, shop and sign agree.
    const Paint brand = random.Chance(0.6f) ? kBrand : kTeal;
    m.At({{3, 0, 1.4f}}, [&] { Canopy(m, brand); });
    // The roof edge ends at x = −2.75 and the canopy begins at −2.55. A wider shop has to move
    // left to keep that gap.
    m.At({{-6.2f, 0, -2}}, [&] { Shop(m, "SHOP", 6.5f, kWhitewash, brand); });
    ParkCar(m, random, {3.4f, 0, -0.6f}, 0);
    Block(m, kSteel, {-9, 0, 3.6f}, {0.28f, 5, 0.28f});
    Signboard(m, "GAS", {-9, 5.7f, 3.7f}, {2.4f, 1.5f}, brand, kWhitewash);
    Signboard(m, "1.99", {-9, 4.3f, 3.8f}, {2, 0.9f}, kIron, kMustard);
}

void Diner(MeshBuilder& m, Random& random) {
    m.At({{-2.4f, 0, -1}}, [&] {
        Shop(m, random.Chance(0.5f) ? "DINER" : "DONUTS", 9, 0xF3D9B1, kTeal);
        m.Smooth().Use(0xE3A765).Torus({-3.6f, 5.2f, 0.4f}, kForward, 1, 0.5f, 12, 6);
        // The second ring is thinner but 0.2 m further forward, so it shows 12 cm in front of the
        // first and stays within it elsewhere.
        m.Use(0xF08FB0).Torus({-3.6f, 5.2f, 0.6f}, kForward, 1, 0.42f, 12, 5);
    });
    ParkCar(m, random, {4.8f, 0, 0.4f}, 60);
}

void Motel(MeshBuilder& m, Random& random) {
    m.At({{-1, 0, -1.6f}}, [&] {
        LongHouse(m, {{13, 3.1f, 4.4f}, 1.3f, 0xF0C9A0, 0x3F7F8C, 0.8f});
        // Four rooms, each a door and a window, 3.1 m apart. The last window ends at 5.95, inside
        // the 6.5 m half length; z = 2.2 is half the depth of the house.
        m.Row(4, {3.1f, 0, 0}, [&] {
            Door(m, {-5.4f, 0, 2.2f}, {0.95f, 2.1f}, kTeal);
            Window(m, {-3.9f, 1.5f, 2.2f}, {1.1f, 1});
        });
    });
    ParkCar(m, random, {-3, 0, 2.7f}, 4);
    Block(m, kSteel, {6.4f, 0, 2.6f}, {0.25f, 5, 0.25f});
    Signboard(m, "MOTEL", {6.4f, 5.4f, 2.7f}, {3.8f, 1.3f}, kNavy, kMustard);
}

void Workshop(MeshBuilder& m, Random& random) {
    m.At({{-1, 0, -0.6f}}, [&] {
        GabledHouse(m, {{8.4f, 3.9f, 5.5f}, 1.7f, 0x8FA7B8, 0x56606E, 0.35f});
        m.Mirrored(Axis::X, [&] {
            Door(m, {2, 0, 2.75f}, {3, 2.9f}, kWhitewash.Shade(0.88f), kNavy);
            // Strips at heights 0.5 to 2.5 divide the 2.9 m door. They lie in front of it, as does
            // the signboard over the two doors.
            m.Use(kSteel).Row(5, {0, 0.5f, 0}, [&] { m.Panel({2, 0.5f, 2.87f}, {3, 0.06f}); });
        });
        Signboard(m, "TYRES", {0, 3.9f, 2.85f}, {3.8f, 1}, kMustard, kIron);
    });
    for (const Vec3 spot : {Vec3(4.2f, 0, 2.2f), Vec3(4.9f, 0, 1.2f), Vec3(4.1f, 0, 0.3f)}) {
        m.At({spot}, [&] { TyreStack(m, random); });
    }
}

void Tanker(MeshBuilder& m, Random& random) {
    Lorry(m, AnyOf(random, {0x3A78B8, 0xD9603B, 0x3C9C9A}));
    // The profile pairs a radius with a distance along the axis, so the tank runs from x = −2 to
    // 5.4, with rounded ends. Its middle, 1.7, also centres the stripe and the lettering.
    m.Use(0xDDE2E8).Smooth().Lathe(
        {-2, 2.35f, 0}, kRight, {{0, 0}, {0.85f, 0.12f}, {1.15f, 0.5f}, {1.15f, 6.9f}, {0.85f, 7.3f}, {0, 7.4f}}, 14);
    m.Row(2, {3, 0, 0}, [&] { m.Use(kSteel).Cylinder({0.2f, 3.3f, 0}, {0.2f, 3.7f, 0}, 0.35f, 6); });
    // Half the width is 1.18 against the tank's radius of 1.15, so the stripe shows 3 cm outside
    // it.
    m.Use(kBrand).Box({1.7f, 2.35f, 0}, {5.6f, 0.8f, 2.36f});
    m.Use(kWhitewash.Glowing(0.5f)).Text("ZORV FUEL", {1.7f, 2.35f, 1.22f}, 0.52f);
}

void Billboard(MeshBuilder& m, Random& random) {
    const struct {
        const char* text;
        Paint board, letters;
    } posters[] = {{"RIDE ON!", kNavy, kWhitewash},
                   {"COLD SODA", kTeal, kWhitewash},
                   {"FLIP IT!", kMustard, kNavy},
                   {"ZORV", kBrand, kWhitewash},
                   {"LAST GAS", kWhitewash, kBrand}};
    // Text and colours are picked as one entry, so that letters keep their contrast with the
    // board.
    const auto& [text, board, letters] = posters[random.Index(std::size(posters))];
    m.Mirrored(Axis::X, [&] {
        Block(m, kIron, {2.2f, 0, 0}, {0.25f, 4, 0.25f});
        Rod(m, {2.2f, 0.3f, 0}, {-2.2f, 2.7f, 0}, 0.06f);
    });
    Block(m, kIron, {0, 2.7f, 0.45f}, {7, 0.1f, 0.7f});
    Signboard(m, text, {0, 4.4f, 0.2f}, {6.8f, 2.8f}, board, letters);
}

void TankFarm(MeshBuilder& m, Random& random) {
    m.Row(3, {8, 0, 0}, [&] {
        // Drawn inside the row, so that each tank gets a height of its own. The tanks are 6.8 m
        // across and 8 m apart.
        const float height = random.Range(6, 9);
        m.Use(0xE6E4DC).Smooth().Lathe({-8, 0, 0}, kUp, {{3.4f, 0}, {3.4f, height}, {0, height + 0.9f}}, 12);
        // A radius 8 cm larger than the tank's keeps the band outside its wall.
        m.Use(kBrand).Lathe({-8, height - 2, 0}, kUp, {{3.48f, 0}, {3.48f, 0.9f}}, 12);
        Rod(m.Use(kIron), {-10.6f, 0, 2.6f}, {-7.4f, height, 3.6f}, 0.16f);
    });
    Rod(m.Use(kSteel), {-11, 0.7f, 3.8f}, {11, 0.7f, 3.8f}, 0.3f);
}

void Scrapyard(MeshBuilder& m, Random& random) {
    for (int pile = 0; pile < 2; ++pile) {
        // The first pile has two bodies and the second three. Layers are 0.95 m apart, squashed to
        // 0.72 of their height, and the lowest is sunk 0.2 m into the ground.
        for (int tier = 0; tier < 2 + pile; ++tier) {
            const Placement place{
                {pile * 4.8f - 0.8f, tier * 0.95f - 0.2f, 0}, {0, random.Range(-18, 18), 0}, {1, 0.72f, 1}};
            m.At(place, [&] { CarBody(m, AnyOf(random, {0x6F9CB8, 0xB98A4A, 0xA86A54, 0x7FA080}), kRubber); });
        }
    }
    m.Use(0x8E9AA4).Box({0, 1.1f, -2.2f}, {13, 2.2f, 0.1f});
    // Thirteen ribs from −6 to 6, 3 cm in front of the sheet, whose face is at −2.15.
    m.Use(kSteel.Shade(0.75f)).Row(13, kRight, [&] { m.Panel({-6, 1.1f, -2.12f}, {0.14f, 2.2f}); });
    Block(m, kIron, {-4.8f, 0, 0.8f}, {0.2f, 3.4f, 0.2f});
    Signboard(m, "SCRAP", {-4.8f, 3.4f, 1}, {3.2f, 1.1f}, kMustard, kIron);
}

void Refinery(MeshBuilder& m, Random& random) {
    m.Smooth().Row(4, {3.6f, 0, 0}, [&] {
        // Height and radius are shared by the column, its bands and its pipe. At most 2.6 m
        // across, columns 3.6 m apart cannot touch.
        const float height = random.Range(9, 17), radius = random.Range(0.7f, 1.3f);
        m.Use(0xC9CFD6).Lathe({-9, 0, 0}, kUp, {{radius, 0}, {radius, height}, {0, height + 0.6f}}, 8);
        // This row steps downwards: the bands start 2 m and 5 m below the shoulder, still 4 m up
        // on the shortest column.
        m.Use(kBrand).Row(2, kUp * -3.0f, [&] {
            m.Lathe({-9, height - 2, 0}, kUp, {{radius + 0.1f, 0}, {radius + 0.1f, 1.2f}}, 8);
        });
        m.Use(kIron).Tube({{-9, height / 2, 0}, {-7, height / 2, 1.5f}, {-7, 1, 1.5f}}, 0.22f, 4);
    });
    m.Use(kWhitewash).Sphere({8, 4.6f, 0}, 3.6f, 10);
    m.At({{8, 0, 0}}, [&] { LatticeTower(m.Use(kIron), 5, 5, 4.4f, 1, 0.18f); });
}

void PumpJack(MeshBuilder& m, Random&) {
    LatticeTower(m.Use(kIron), 2.2f, 0.4f, 4.4f, 1, 0.15f);
    // The beam is tilted by 12 degrees, which lifts its right end. The rods below are not part of
    // this group: the one on the right ends at y = 5.1, where the tilted beam passes x = 3. Change
    // the angle and their ends must follow.
    m.At({{0, 4.5f, 0}, {0, 0, 12}}, [&] {
        m.Use(kNavy).Box(Vec3(0), {6.4f, 0.5f, 0.4f});
        m.Use(kMustard).Extrude({{-3, -0.3f}, {-3.6f, -1.3f}, {-4, 0}, {-3.6f, 1.1f}, {-3, 0.3f}}, Axis::Z, -0.3f,
                                0.3f);
    });
    Rod(m.Use(kIron), {-3.7f, 0, 0}, {-3.7f, 3.4f, 0}, 0.08f);
    Rod(m, {2.7f, 1.4f, 0.4f}, {3, 5.1f, 0.2f}, 0.12f);
    m.Use(kMustard).Cylinder({2.5f, 1.3f, -0.35f}, {2.5f, 1.3f, 0.35f}, 1.2f, 8);
}

void TownWaterTower(MeshBuilder& m, Random&) {
    m.At({.scale = Vec3(1.3f)}, [&] { WaterTower(m, kSteel, 0xDCE8EE, kTeal); });
}

void Bungalow(MeshBuilder& m, Random& random) {
    // Walls and roof are drawn inside braces, which C++ evaluates from left to right, so a seed
    // gives the same pair with any compiler.
    LongHouse(m, {{9, 3, 6}, 1.9f, AnyOf(random, {0xF1E3C4, 0xCFE0E6, 0xEBC9A8}), AnyOf(random, {0xB5654A, 0x5E6C80})});
    Door(m, {0, 0, 3}, {1, 2.1f}, kTeal);
    m.Mirrored(Axis::X, [&] { Window(m, {2.6f, 1.6f, 3}, {1.6f, 1.1f}); });
}

void TurbineMast(MeshBuilder& m, Random&) {
    // The housing ends at z = 1.4. The theme hangs the blades at height 28 and z = 1.5, so they
    // turn just clear of it; a change in height here must be made there too.
    m.Use(kWhitewash).Cone({0, 0, 0}, {0, 28, 0}, 1.1f, 0.5f, 6).Box({0, 28, -0.3f}, {1.4f, 1.4f, 3.4f});
}

void TurbineBlades(MeshBuilder& m, Random&) {
    // Modelled around the origin, which is the hub, so that they can turn on their own. At 13 m
    // long, the tips come down to 15 m above the ground.
    m.Use(kWhitewash).Around(Axis::Z, 3, [&] {
        m.Extrude({{-0.3f, 0}, {0.3f, 0}, {1.1f, 2.6f}, {0, 13}, {-0.3f, 13}}, Axis::Z, 0, 0.3f);
    });
}

void RoadSign(MeshBuilder& m, Random& random) {
    const char* const texts[] = {"CITY 42", "EXIT 7", "FUEL >", "FOOD >"};
    m.Mirrored(Axis::X, [&] { Block(m, kSteel, {0.8f, 0, 0}, {0.1f, 2.4f, 0.1f}); });
    Signboard(m, texts[random.Index(std::size(texts))], {0, 2.5f, 0.15f}, {2.4f, 1}, 0x35705A, kWhitewash);
}

void GuardRail(MeshBuilder& m, Vec3 to, Random&) {
    m.Use(kSteel.Shade(0.8f));
    // Posts at a quarter and three quarters of the link stay evenly spaced across joints: with a
    // span of 4 they stand at 1, 3, 5, 7. They start 0.3 m below the line between the ends, for
    // ground that dips under it.
    for (const Vec3 foot : {to * 0.25f, to * 0.75f}) Rod(m, foot - kUp * 0.3f, foot + kUp * 0.75f, 0.09f);
    const Vec3 lift{0, 0.62f, 0.08f};
    m.Use(0xC9D0D8).Beam(lift, to + lift, {0.07f, 0.32f});
}

// Fixes the two colours, so that Peak fits the signature which the skyline table takes.
void BluePeak(MeshBuilder& m, Random& random) {
    Peak(m, random, Color::Hex(0x41669A), Color::Hex(0x5C7FAE));
}

}  // namespace

// The five hours belong to levels 0 to 4. Dressing looks the hour up with a checked index, so a
// further level needs a further row.
Theme GasStationTheme() {
    // Named because both sides of the track use them, in separate rows with their own depths and
    // densities.
    constexpr Model kGrass = In<Tuft, 0x8FA445, 0xC2C46A, 0x7F9C42>;
    constexpr Model kShrub = In<Bush, 0x6E9A45, 0x86A04A>;
    constexpr Model kStone = In<Pebble, 0xB5AC9A, 0x9A9184>;
    constexpr Model kFarTree = In<DistantTree, 0x5F9548, 0x7AA44C, 0x4E8747>;
    // Order counts in these tables. A site limited to certain levels opens its lane there if it is
    // listed first: Scrapyard does so on levels 2 and 4. The far lane holds turbines alone, so it
    // stays empty on those two levels. Larger scatters stand before grass and stones, so that they
    // claim their ground first. A site's size is the plot that must be free and level enough, so
    // it has to follow any change to the model's footprint. Lane depths give the front edge of a
    // plot, not its middle.
    return {
        // Sky, horizon, sun, its height and heading, haze.
        .hours = {{{0x3D9BE9, 0xCFEBFF, 0xFFEFD2, 46, 146},
                   {0x2F8CE6, 0xC4E8FA, 0xFFF3DC, 46, 218},
                   {0x4FA3E3, 0xE4F0E8, 0xFFEBC8, 40, 140},
                   {0x3F7FE8, 0xFFDFC0, 0xFFE8C4, 35, 146, 850},
                   {0x5B63B5, 0xFFC49A, 0xFFDCBC, 32, 142, 750}}},
        .terrain = {.hills = 9,
                    .roughness = 0.16f,
                    .patch = Color::Hex(0xCDBF74),
                    .plot = Color::Hex(0x8C8D90),
                    .ravineFloor = Color::Hex(0x4C7F8E),
                    .fields = {Color::Hex(0xD9C46A), Color::Hex(0x86AC4E), Color::Hex(0xBE9F66)}},
        // Model, depth, span, cover.
        .runs = {{GuardRail, 3.5f, 4, 0.45f}, {PowerLine, 21, 22}},
        .lanes = {{.depth = {5.4f, 7},
                   .gap = {3, 11},
                   .sites = {{Scrapyard, {13, 5}, Only(2, 4)},
                             {FuelStation, {20, 10}},
                             {Billboard, {7, 2}},
                             {Tanker, {12, 3.6f}},
                             {Diner, {15, 8}},
                             {RoadSign, {2.2f, 0.6f}},
                             {Workshop, {12, 7.5f}},
                             {Motel, {16, 8.5f}, Only(1, 2, 4)},
                             {PumpJack, {9, 3}, Only(2, 3)}}},
                  {.depth = {28, 52},
                   .gap = {10, 34},
                   .sites = {{Refinery, {24, 8}, Only(3, 4)},
                             {TownWaterTower, {6, 6}},
                             {Bungalow, {11, 8}},
                             {TankFarm, {25, 9}, Only(0, 2, 3)},
                             {PumpJack, {9, 3}},
                             {Bungalow, {11, 8}, Only(0, 1, 4)}}},
                  {.depth = {130, 210},
                   .gap = {30, 80},
                   .sites = {{TurbineMast, {3, 3}, Only(0, 1, 3), {TurbineBlades, {0, 28, 1.5f}, 50}}}}},
        // Model, how many in 100 m, depth, scale, radius.
        .scatters = {{In<LeafyTree, 0x6FA644, 0x8DB04A>, 9, {7, 20}, {0.8f, 1.2f}, 1.6f},
                     {kShrub, 16, {4.8f, 22}, {0.7f, 1.4f}, 0.8f},
                     {In<Boulder, 0xA59C8C>, 4, {5, 22}, {0.5f, 1.1f}, 1},
                     {TyreStack, 4, {4.4f, 6}, {0.9f, 1.1f}, 0.5f},
                     {In<Barrel, 0x4A7FB0, 0x6C8F7A>, 3, {4.4f, 6}, {1, 1}, 0.4f},
                     {kGrass, 60, {3.4f, 14}},
                     {kStone, 14, {3.4f, 12}},
                     {kShrub, 17, {-12, -4.2f}, {0.55f, 0.95f}, 0.8f},
                     {In<Boulder, 0xA59C8C>, 9, {-12, -4}, {0.35f, 0.7f}, 1},
                     {kGrass, 133, {-12, -3.3f}},
                     {kStone, 41, {-12, -3.3f}},
                     {kFarTree, 24, {26, 84}, {0.8f, 1.4f}, 1.5f, kInGroves},
                     {kFarTree, 12, {86, 200}, {1.2f, 1.9f}, 1.5f, kInGroves},
                     {kFarTree, 10, {-84, -30}, {0.8f, 1.4f}, 1.5f, kInGroves}},
        // Model, distance, radius, height, spacing.
        .skylines = {{In<Hill, 0x8FAE58, 0xA7B562>, 330, {80, 130}, {20, 40}, 125},
                     {In<City, 0x8FA3BC>, 520, {70, 100}, {70, 110}, 600, Only(0, 1, 4)},
                     {In<Hill, 0x5E8F72>, 600, {130, 200}, {45, 75}, 190},
                     {BluePeak, 850, {170, 260}, {100, 175}, 220}},
    };
}

}  // namespace Scenery
