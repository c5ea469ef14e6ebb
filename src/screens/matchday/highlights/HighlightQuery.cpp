/*
 * Translates what happened in the match into a search of the highlight catalogue. The event
 * decides the outcome, the shot type picks a row of masks for action, build-up and quality, and
 * special cases then narrow the quality.
 */
#include "screens/matchday/highlights/HighlightQuery.h"

#include "base/Random.h"

namespace {

using Outcome = HighlightsDB::Outcome;
using Action = HighlightsDB::Action;
using BuildUp = HighlightsDB::BuildUp;
using Quality = HighlightsDB::Quality;

constexpr int kMissesToAnOffside = 50;
constexpr int kCloseRange = Action::Shot | Action::Header | Action::DivingHeader;
constexpr int kOpenPlay = BuildUp::Open | BuildUp::Through | BuildUp::LongBall | BuildUp::Tackle;

// Each shot type has one row, so the search through them needs no early exit. A type without a row
// would keep the empty masks and find nothing.
constexpr struct {
    ShotType shotType;
    int action, buildUp, quality;
} kMasks[] = {
    {ShotType::ShortShot, kCloseRange, kOpenPlay, Quality::Clean | Quality::OffGK | Quality::Scrappy},
    {ShotType::LongShot, Action::ShotLong, kOpenPlay, Quality::Any},
    {ShotType::Cross, kCloseRange, BuildUp::Cross, Quality::Any},
    {ShotType::Corner, kCloseRange, BuildUp::Corner, Quality::Any},
    {ShotType::Freekick, kCloseRange | Action::ShotLong | Action::FreeKick, BuildUp::FreeKick, Quality::Any},
    {ShotType::Penalty, Action::Penalty, BuildUp::Penalty, Quality::Any},
    {ShotType::Rebound, kCloseRange, BuildUp::Any, Quality::Rebound},
};

} // namespace

HighlightQuery HighlightQuery::ForShot(MatchEvent event, ShotType shotType, bool shootout, bool resultedInCorner,
                                       RandomSource& random)
{
    HighlightQuery query;
    if (event == MatchEvent::SavedShot)
        query.outcome = Outcome::Save;
    else if (event == MatchEvent::MissedShot)
        query.outcome = random.Range(0, kMissesToAnOffside) == 0 ? Outcome::OffsideGoal : Outcome::Miss;
    else if (event != MatchEvent::Goal)
        return query;

    for (const auto& row : kMasks) {
        if (row.shotType == shotType)
            query = {query.outcome, row.action, row.buildUp, row.quality};
    }
    // Shootout goals keep the row's full choice of quality; only saves and misses are held to
    // clean ones.
    if (shootout && shotType == ShotType::Penalty && event != MatchEvent::Goal)
        query.quality = Quality::Clean;
    // This comes last and replaces any earlier quality: a saved cross that goes out for a corner
    // keeps the cross masks but asks for Quality::Corner alone.
    if (resultedInCorner)
        query.quality = Quality::Corner;
    return query;
}

HighlightQuery HighlightQuery::ForFoul(MatchEvent event)
{
    // Other fouls get the default query, which finds no highlight.
    if (event != MatchEvent::PenaltyGiven)
        return {};
    return {Outcome::PenAwarded, Action::Any, BuildUp::Any, Quality::Any};
}
