/*
 * Turns a level file into a track and a list of props placed along it. Parse goes over the entries
 * twice: first it reads the pieces and builds the track, which works out where each one starts;
 * then it places the props by those starts. Each entry is checked at the end for fields that were
 * not read, so a misspelt name throws.
 */
#include "content/levels/LevelFile.h"

#include <fmt/core.h>

#include "platform/core/Engine.h"
#include "platform/storage/Files.h"

namespace {

// In the order of their enums.
const Fields::Names kShapes = {"flat", "slope", "hill", "bumps", "kicker", "landing", "gap", "drop"};
const Fields::Names kSurfaces = {"ground", "ice", "ramp", "deck", "canopy", "containers"};

constexpr Fields::Range kLengths{1, 300}, kRises{-60, 60};
constexpr float kMaxHeading = 40;  // degrees off the x axis, beyond which flips no longer count truly

void ReadProfile(const Fields& fields, Piece& piece) {
    switch (piece.shape) {
        case Shape::Flat: break;
        case Shape::Slope: piece.rise = fields.Number("rise", kRises); break;
        case Shape::Gap: piece.rise = fields.Number("rise", kRises, 0); break;
        case Shape::Hill: piece.bulge = fields.Number("height", {-20, 20}); break;
        case Shape::Bumps:
            piece.bulge = fields.Number("height", {0.05f, 5});
            piece.bumps = fields.Count("count", {1, 20});
            break;
        case Shape::Kicker:
            piece.rise = fields.Number("height", {0.2f, 15});
            // The length follows from height and angle: 2 m at 45 degrees gives 2 / (1 * 0.65),
            // about 3.1 m.
            piece.length = Piece::KickerLength(piece.rise, fields.Number("angle", {5, 55}));
            break;
        case Shape::Landing:
        // The file gives a positive height, which is stored as a negative rise.
        case Shape::Drop: piece.rise = -fields.Number("height", {0.2f, 60}); break;
    }
}

Piece ReadPiece(const Fields& fields) {
    Piece piece{.shape = static_cast<Shape>(fields.Choice("piece", kShapes))};
    // A kicker's length is worked out in ReadProfile, and a drop keeps 0, which makes it a sheer
    // step.
    if (piece.shape != Shape::Kicker && piece.shape != Shape::Drop) piece.length = fields.Number("length", kLengths);
    ReadProfile(fields, piece);
    // Gaps and drops leave before the surface and the turn are read, so either field in one of
    // them is rejected as unknown.
    if (!piece.IsSolid()) return piece;

    const Surface usual = piece.shape == Shape::Kicker ? Surface::Ramp : Surface::Ground;
    piece.surface = static_cast<Surface>(fields.Choice("on", kSurfaces, static_cast<int>(usual)));
    piece.turn = fields.Number("turn", {-piece.length, piece.length}, 0);  // at most a degree a metre
    return piece;
}

TrackRef ReadTrack(const std::vector<Fields>& entries) {
    std::vector<Piece> pieces;
    float heading = 0;
    for (const Fields& entry : entries) {
        pieces.push_back(ReadPiece(entry));
        // The limit holds for the sum so far: turns of 25 and 20 fail at the second piece, while
        // 25, -20 and 20 pass.
        heading += pieces.back().turn;
        if (std::abs(heading) > kMaxHeading) {
            entry.Fail("turn", fmt::format("takes the track more than {} degrees off its course", kMaxHeading));
        }
    }
    return std::make_shared<const Track>(std::move(pieces));
}

PropDef ReadProp(const Fields& fields, const Piece& piece) {
    const float at = fields.Number("at", {-piece.length, piece.length}, 0);
    // A negative value counts back from the end: -5 on a piece from 100 to 120 gives 115.
    return {fields, piece, at < 0 ? piece.End() + at : piece.start + at};
}

}  // namespace

LevelFile LevelFile::Load(std::string_view scene) {
    const std::string file = fmt::format("levels/{}.json", scene);
    const std::optional<std::string> text = Files::Read(Engine::AssetPath(file));
    if (!text) throw LevelFileError(file + ": there is no such file");
    return Parse(file, *text);
}

LevelFile LevelFile::Parse(const std::string& file, std::string_view text) {
    const Fields root = Fields::Parse(file, text);
    const std::vector<Fields> entries = root.List("track");
    if (entries.empty()) root.Fail("track", "must list at least one piece");
    root.RejectUnread();

    LevelFile level{ReadTrack(entries)};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Piece& piece = level.track->Pieces()[i + 1];  // after the run-in
        for (const Fields& prop : entries[i].List("props")) level.props.push_back(ReadProp(prop, piece));
        // Covers the entry's own fields only. Its props keep their own sets, to which their
        // builders still add.
        entries[i].RejectUnread();
    }
    return level;
}
