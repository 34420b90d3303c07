/*
 * Turns a level's prop descriptions into objects by looking up each one's name in a table and
 * calling the builder found there. AddProps sorts a copy of the list first, because some builders
 * rely on what others have already done to the site.
 */
#include "content/props/Props.h"

namespace {

struct Kind {
    std::string_view name;
    Props::Builder* build;
    // Set for kinds that AddProps accepts only under a piece shaped as a gap.
    bool spansGap = false;
};

const Kind kKinds[] = {
    {"checkpoint", Props::Checkpoint},
    {"coins", Props::Coins},
    {"coinArc", Props::CoinArc},
    {"boost", Props::Boost},
    {"sign", Props::Sign},
    {"alert", Props::Alert},
    {"wind", Props::Wind},
    {"voice", Props::Voice},
    {"camera", Props::Camera},
    {"tutorial", Props::Tutorial},
    {"crates", Props::Crates},
    {"tyres", Props::Tyres},
    {"barrels", Props::Barrels},
    {"hay", Props::Hay},
    {"tnt", Props::Tnt},
    {"tntChain", Props::TntChain},
    {"plane", Props::Plane},
    {"bridge", Props::Bridge, true},
    {"lift", Props::Lift, true},
    {"crane", Props::Crane, true},
    {"helicopter", Props::Helicopter, true},
    {"swingDeck", Props::SwingDeck, true},
    {"drawbridge", Props::Drawbridge, true},
    {"lake", Props::Lake, true},
    {"ship", Props::Ship},
    {"spikes", Props::Spikes},
    {"saw", Props::Saw},
    {"windmill", Props::Windmill},
    {"boulder", Props::Boulder},
    {"rockfall", Props::Rockfall},
    {"train", Props::Train},
    {"crossing", Props::Crossing},
};

/// Cues depend on the checkpoints, and coins must be seated on the track before anything else stands on it.
bool ComesFirst(const PropDef& def) {
    Props::Builder* build = def.RowOf("prop", kKinds).build;
    return build == Props::Checkpoint || build == Props::Coins;
}

}  // namespace

void AddProps(LevelSite& site, const std::vector<PropDef>& props) {
    std::vector<PropDef> ordered = props;
    // False sorts before true, so checkpoints and coins lead, each group ordered by distance.
    // Being stable, the sort keeps the listed order of props at the same distance.
    std::ranges::stable_sort(ordered, {}, [](const PropDef& def) { return std::pair(!ComesFirst(def), def.at); });
    for (const PropDef& def : ordered) {
        const Kind& kind = def.RowOf("prop", kKinds);
        if (kind.spansGap && def.piece.shape != Shape::Gap) def.Fail("prop", "must be listed under a gap");
        kind.build(site, def);
        // This has to follow the builder, since it is the builder that reads the fields.
        def.RejectUnread();
    }
}
