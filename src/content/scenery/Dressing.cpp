/*
 * Turns a theme's tables into a list of placed pieces for one level, without building a mesh yet.
 * Dresser lays the runs first, then builds the lanes of sites, scatters smaller things, and ends
 * with skylines and clouds on a loop around the track. Reserved ground goes into taken_, which
 * lanes and scatters test together with the land's own rules, so whatever comes earlier wins the
 * space. One random generator, seeded from level and theme, feeds all the steps in turn; adding or
 * reordering a draw changes what is placed after it.
 */
#include "content/scenery/Dressing.h"

#include "content/scenery/Nature.h"

namespace Scenery {
namespace {

constexpr float kNearDepth = 24;
constexpr float kMiddleDepth = 85;
constexpr float kFirstSite = 40;            // metres along: in view from the starting line
constexpr float kFirstSiteStagger = 1.25f;  // for each metre of depth, so that the lanes do not hide one another
constexpr float kRetryStep = 3;

struct Plot {
    Range along, depth;

    bool Overlaps(const Plot& other) const {
        // Strict comparisons let plots that merely touch stand side by side.
        return along.low < other.along.high && other.along.low < along.high && depth.low < other.depth.high &&
               other.depth.low < depth.high;
    }
};

Tier TierAt(float depth) {
    // Depth is negative in front of the track, so its size alone decides: −84 is Middle, 85 is
    // Far.
    return std::abs(depth) < kNearDepth ? Tier::Near : std::abs(depth) < kMiddleDepth ? Tier::Middle : Tier::Far;
}

/// A terrace whose banks reach `height` down into the slope.
void ModelTerrace(MeshBuilder& m, Vec2 size, float height, Color top) {
    m.Use(top.Shade(0.9f)).Taper({0, -height, 0}, size + Vec2(height, height * 0.6f), size, height - 0.02f);
    m.Use(top).Panel(Vec3(0), size, kUp);
}

// Serves for one call. Dress() needs a temporary, because it moves the pieces out. Land and theme
// are held by reference and must live until it returns.
class Dresser {
public:
    Dresser(const Land& land, const Theme& theme, int level)
        : land_(land), theme_(theme), level_(level), random_(level * 101 + theme.hours[0].skyTop) {}

    std::vector<Piece> Dress() && {
        for (const Run& run : theme_.runs) Lay(run);
        for (const Lane& lane : theme_.lanes) Build(lane);
        for (const Scatter& scatter : theme_.scatters) Strew(scatter);
        for (const Skyline& skyline : theme_.skylines) Raise(skyline);
        AddClouds();
        return std::move(pieces_);
    }

private:
    /// The stretch that can be seen at that depth from somewhere on the track.
    Range Stretch(float depth) const {
        // At depth 210 this adds 60 + 420 = 480 m before the start and after the end.
        const float beyond = 60 + std::abs(depth) * 2;
        return {-beyond, land_.Length() + beyond};
    }

    bool IsVacant(const Plot& plot) const {
        return land_.IsFree(plot.along, plot.depth) &&
               std::ranges::none_of(taken_, [&](const Plot& other) { return plot.Overlaps(other); });
    }

    Mesh::Recipe Seeded(Model model) {
        // The seed is drawn now and kept by value, so the model comes out the same in whatever
        // order the recipes run, and the recipe does not refer back to the Dresser, which is gone
        // by then.
        return [model, seed = random_.Bits()](MeshBuilder& m) {
            Random random(seed);
            model(m, random);
        };
    }

    void Lay(const Run& run) {
        if (!run.levels.Has(level_)) return;
        const auto [start, end] = Stretch(run.depth);
        for (float along = start; along < end; along += run.span) {
            // Noise runs from −1 to 1, so a cover of 0.45 lays a link where it is below −0.06. As
            // it changes slowly, links and gaps come in stretches. The depth picks the noise row,
            // so that runs do not all break off at the same places.
            const bool wanted = land_.Noise({along, run.depth * 31}, 29) < (run.cover - 0.5f) * 1.2f || run.cover >= 1;
            const bool passesOver = run.span > 10;  // wires need ground only under their poles
            if (!wanted || !land_.IsFree({along, along + (passesOver ? 0 : run.span)}, {run.depth, run.depth}))
                continue;

            // A long link reaches over blocked feet to the next free one. The outer loop still
            // steps by one span, but the blocked feet in between fail the test above, so no
            // stretch is laid twice. Ground past the end of the track counts as free, which ends
            // the search.
            float next = along + run.span;
            while (passesOver && !land_.IsFree({next, next}, {run.depth, run.depth})) next += run.span;
            const Vec3 from = land_.Surface(along, run.depth), to = land_.Surface(next, run.depth);
            if (land_.IsSea(from) || land_.IsSea(to)) continue;
            pieces_.push_back({TierAt(run.depth),
                               {from},
                               next - along + 3,
                               [model = run.model, step = to - from, seed = random_.Bits()](MeshBuilder& m) {
                                   Random random(seed);
                                   model(m, step, random);
                               }});
        }
        if (run.width > 0) taken_.push_back({{start, end}, {run.depth - run.width / 2, run.depth + run.width / 2}});
    }

    void Build(const Lane& lane) {
        std::vector<Site> round;
        std::ranges::copy_if(lane.sites, std::back_inserter(round),
                             [&](const Site& s) { return s.levels.Has(level_); });
        if (round.empty()) return;
        // A site of the level's own greets the rider. Levels without one each start somewhere else in the round.
        const bool hasOwnFirst = round.front().levels.bits != LevelSet().bits;
        if (!hasOwnFirst) std::ranges::rotate(round, round.begin() + level_ % round.size());
        const float first = kFirstSite + lane.depth.low * kFirstSiteStagger;
        BuildOutwards(lane, round, first, 1);
        // Down the track the list is read from its end, so its order carries on across the
        // starting point. The widest gap is left beside the first site.
        std::ranges::reverse(round);
        BuildOutwards(lane, round, first - lane.gap.high, -1);
    }

    /// Builds up the track from `along`, or down it when `way` is −1.
    void BuildOutwards(const Lane& lane, std::vector<Site> round, float along, float way) {
        constexpr int kPatience = 6;
        const Range stretch = Stretch(lane.depth.high);
        for (std::size_t next = 0; along > stretch.low && along < stretch.high; next = (next + 1) % round.size()) {
            const Site& site = round[next];
            // A site that does not fit moves on by 3 m with a fresh depth; after six tries, or 18
            // m, the turn passes to the next site. The break skips the retry step, so a built site
            // moves `along` by its width and a gap.
            for (int attempt = 0; attempt < kPatience; ++attempt, along += way * kRetryStep) {
                const float start = way > 0 ? along : along - site.size.x, front = lane.depth.Pick(random_);
                if (!TryToBuild(site, {{start, start + site.size.x}, {front, front + site.size.y}}, lane.afloat))
                    continue;
                along += way * (site.size.x + lane.gap.Pick(random_));
                break;
            }
            if (next + 1 == round.size()) Shuffle(round);
        }
    }

    /// The last stays last, so that no site follows itself.
    void Shuffle(std::vector<Site>& round) {
        // Shuffles the entries before the last. With one or two sites there is nothing to swap.
        for (int i = std::ssize(round) - 2; i > 0; --i) std::swap(round[i], round[random_.Index(i + 1)]);
    }

    /// The lowest and highest ground in the plot; empty when some of it is sea and should be land, or the reverse.
    std::optional<Range> Relief(const Plot& plot, bool afloat) const {
        Range relief{INFINITY, -INFINITY};
        for (int i = 0; i < 9; ++i) {
            const Vec3 point = land_.Surface(Lerp(plot.along.low, plot.along.high, i % 3 * 0.5f),
                                             Lerp(plot.depth.low, plot.depth.high, i / 3 * 0.5f));
            if (land_.IsSea(point) != afloat) return std::nullopt;
            relief = {std::min(relief.low, point.y), std::max(relief.high, point.y)};
        }
        return relief;
    }

    bool TryToBuild(const Site& site, const Plot& plot, bool afloat) {
        const std::optional<Range> relief = IsVacant(plot) ? Relief(plot, afloat) : std::nullopt;
        // Wider and deeper plots may hide more slope: 20 m wide at depth 6 allows 0.7 + 1 + 0.24 =
        // 1.94 m.
        const float steepest = 0.7f + site.size.x * 0.05f + plot.depth.low * 0.04f;
        if (!relief || relief->high - relief->low > steepest) return false;

        const float along = (plot.along.low + plot.along.high) / 2;
        Vec3 position = land_.Surface(along, (plot.depth.low + plot.depth.high) / 2);
        // Stands just above the highest ground measured, so that the slope does not poke through.
        // The terrace reaches 0.6 m below the lowest: with 1 m of relief it is 1.66 m tall.
        position.y = relief->high + (afloat ? 0 : 0.06f);
        const float terrace = afloat ? 0 : position.y - relief->low + 0.6f;
        pieces_.push_back(
            {TierAt(plot.depth.low),
             {position, {0, land_.Heading(along), 0}},
             glm::length(site.size) * 0.6f + 6,
             [model = Seeded(site.model), size = site.size, terrace, top = theme_.terrain.plot](MeshBuilder& m) {
                 if (terrace > 0) ModelTerrace(m, size, terrace, top);
                 model(m);
             },
             site.rotor});
        taken_.push_back(plot);
        return true;
    }

    void Strew(const Scatter& scatter) {
        if (!scatter.levels.Has(level_)) return;
        const Range stretch = Stretch(std::max(std::abs(scatter.depth.low), std::abs(scatter.depth.high)));
        const bool inGroves = scatter.habitat == kInGroves;
        const float groveOffset = random_.Range(0, 500);
        // Counts tries, not things placed. A 1000 m track with 9 per 100 m at depths up to 20 gets
        // 1200 / 100 * 9 = 108. Groves drop the places with negative noise, about half, so they
        // try twice as often.
        const int count = (stretch.high - stretch.low) / 100 * scatter.per100m * (inGroves ? 2 : 1);
        for (int i = 0; i < count; ++i) {
            const Vec2 place{stretch.Pick(random_), scatter.depth.Pick(random_)};
            if (inGroves && land_.Noise(place + groveOffset, 14 + scatter.depth.high / 4) < 0) continue;
            TryToPlace(scatter, place);
        }
    }

    void TryToPlace(const Scatter& scatter, Vec2 place) {
        const float scale = scatter.scale.Pick(random_), radius = scatter.radius * scale;
        const Plot plot{{place.x - radius, place.x + radius}, {place.y - radius, place.y + radius}};
        if (!IsVacant(plot)) return;
        Vec3 position = land_.Surface(place.x, place.y);
        const bool afloat = scatter.habitat == kAfloat;
        if (land_.IsSea(position) != afloat) return;
        if (radius > 0) {
            // Down to the lower side of a slope, so that no edge hangs in the air.
            const float foot = radius * 0.6f;
            // Two opposite corners stand for the whole foot. A radius of 1.6 m tolerates a drop of
            // 0.8 m; on steeper ground the thing is left out.
            const float lowest = std::min(land_.Surface(place.x - foot, place.y - foot).y,
                                          land_.Surface(place.x + foot, place.y + foot).y);
            if (position.y - lowest > radius * 0.5f) return;
            position.y = std::min(position.y, lowest);
        }
        const Tier tier = radius > 0 || TierAt(place.y) != Tier::Near ? TierAt(place.y) : Tier::Cover;
        const float turn = afloat ? 6 : 180;
        const Placement placement{position, {0, random_.Range(-turn, turn), 0}, Vec3(scale)};
        pieces_.push_back({tier, placement, radius * 2 + scale * 2, Seeded(scatter.model), {}, afloat});
        // Small or distant things may overlap one another. The scaled radius counts: a shrub of
        // 0.8 m reserves its plot at scale 1, but not at 0.7.
        if (radius > 0.6f && tier == Tier::Near) taken_.push_back(plot);
    }

    /// Visits points about `spacing` apart on a rounded loop at that distance from the track, with the heading that
    /// faces it.
    void GoRound(float distance, float spacing, const std::function<void(Vec3, float)>& visit) {
        const Vec3 start = land_.Surface(0, 0), end = land_.Surface(land_.Length(), 0);
        // One straight side and one half circle. With a 1000 m track and a distance of 330 the
        // loop is 2 * (1000 + 1037) = 4074 m, so a spacing of 125 gives about 33 visits.
        const float straight = land_.Length(), half = straight + kPi * distance;
        for (float way = 0; way < 2 * half; way += spacing * random_.Range(0.65f, 1.35f)) {
            const bool behind = way < half;
            const float gone = behind ? way : way - half;
            // Constant beside the straight; on the curve it turns by arc length over radius, up to
            // the 180 degrees where the other half takes over.
            const float heading = (behind ? 0 : 180) + Degrees(std::max(0.0f, gone - straight) / distance);
            const Vec3 centre = behind ? Lerp(start, end, gone / straight) : Lerp(end, start, gone / straight);
            const Vec3 outwards = AngleAxis(heading, kUp) * -kForward * (distance * random_.Range(0.92f, 1.12f));
            visit({centre.x + outwards.x, land_.Floor(), centre.z + outwards.z}, heading);
        }
    }

    void Raise(const Skyline& skyline) {
        if (!skyline.levels.Has(level_)) return;
        GoRound(skyline.distance, skyline.spacing, [&](Vec3 position, float heading) {
            const float radius = skyline.radius.Pick(random_);
            const Vec3 scale{radius, skyline.height.Pick(random_), radius * 0.7f};
            pieces_.push_back(
                {Tier::Skyline, {position, {0, heading, 0}, scale}, radius * 1.8f, Seeded(skyline.model)});
        });
    }

    void AddClouds() {
        const Hour& hour = theme_.hours.at(level_);
        const Color lit = Lerp(kWhite, Color::Hex(hour.sun), 0.55f);
        const Color shaded = Lerp(Color::Hex(hour.horizon), Color::Hex(hour.skyTop), 0.25f);
        GoRound(980, 1000 / theme_.cloudsPerKilometre, [&](Vec3 position, float heading) {
            // Higher clouds are larger: 18.8 to 42.8 at 110 m, 42 to 66 at 400 m.
            const float altitude = random_.Range(110, 400), size = random_.Range(10, 34) + altitude * 0.08f;
            pieces_.push_back({Tier::Cloud,
                               {position + kUp * altitude, {0, heading, 0}, Vec3(size)},
                               size * 4,
                               [lit, shaded, seed = random_.Bits()](MeshBuilder& m) {
                                   Random random(seed);
                                   Cloud(m, random, lit, shaded);
                               }});
        });
    }

    const Land& land_;
    const Theme& theme_;
    const int level_;
    Random random_;
    std::vector<Plot> taken_;
    std::vector<Piece> pieces_;
};

}  // namespace

std::vector<Piece> Dress(const Land& land, const Theme& theme, int level) {
    return Dresser(land, theme, level).Dress();
}

}  // namespace Scenery
