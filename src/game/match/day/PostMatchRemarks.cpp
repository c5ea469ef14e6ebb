// What a manager makes of the run of play and of the statistics.

#include "game/match/day/PostMatchStatement.h"

#include "base/Lists.h"
#include "base/Random.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "text/Localization.h"

#include <limits>
#include <span>

namespace {

constexpr float kUnhappyMorale = 40;
// Limit of the last row in each band table. No int is above it, so the search in Remark finds a
// row for any match points.
constexpr int kAny = std::numeric_limits<int>::max();
constexpr int kRemarksInBand = 6;
constexpr int kGenericSentences = 10;
constexpr int kDrawsForSpecificSentence = 3;

/// The numbers of the remarks that suit match points up to a limit.
struct Band {
    // The limit is inclusive. Rows must stand in ascending order, since the first one that fits is
    // taken.
    int upToPoints;
    // A number that stands twice in a row is twice as likely: in the first win row, 4 takes two of
    // the six places.
    int remarks[kRemarksInBand];
};

// clang-format off
constexpr Band kWinRemarks[] = {
    {  -7, { 1,  2,  3, 78,  4,  4}},
    {  -6, { 5,  6,  7, 78,  8,  8}},
    {  -4, { 9, 10, 11, 12, 78, 70}},
    {  -2, {13, 14, 15, 71, 77, 15}},
    {   0, {17, 18, 19, 20, 77, 72}},
    {   2, {21, 22, 23, 24, 77, 73}},
    {   5, {25, 26, 27, 28, 76, 74}},
    {   7, {29, 30, 31, 32, 76, 75}},
    {   9, {33, 34, 35, 76, 36, 36}},
    {kAny, {37, 38, 39, 76, 40, 40}},
};
constexpr Band kDrawRemarks[] = {
    {  -8, { 1,  2,  3, 84,  4,  4}},
    {  -6, { 5,  6,  7, 84,  8,  8}},
    {  -4, { 9, 10, 11, 12, 84, 76}},
    {  -2, {13, 14, 15, 16, 84, 77}},
    {   0, {17, 18, 19, 20, 83, 78}},
    {   2, {21, 22, 23, 24, 83, 79}},
    {   4, {25, 26, 27, 28, 83, 80}},
    {   6, {29, 30, 31, 32, 83, 81}},
    {kAny, {33, 34, 35, 36, 36, 36}},
};
constexpr Band kLossRemarks[] = {
    { -10, { 1,  2,  3,  4, 88, 88}},
    {  -8, { 5,  6,  7,  8, 88, 88}},
    {  -5, { 9, 10, 11, 12, 82, 88}},
    {  -3, {13, 14, 15, 16, 83, 89}},
    {  -1, {17, 18, 19, 20, 84, 89}},
    {   1, {21, 22, 23, 24, 85, 88}},
    {   3, {25, 26, 27, 28, 86, 89}},
    {   5, {29, 30, 31, 32, 87, 90}},
    {   8, {33, 34, 35, 36, 90, 90}},
    {kAny, {37, 38, 39, 40, 90, 90}},
};
// clang-format on

std::string Numbered(const char* stem, int number)
{
    return Localization::Text(stem + std::to_string(number));
}

// A win with 3 match points passes the row up to 2 and stops at the one up to 5. Choice 4 there is
// 76, so the key is PostMatchWinText76.
std::string Remark(const char* stem, std::span<const Band> bands, int matchPoints, int choice)
{
    const auto band = std::ranges::find_if(bands, [&](const Band& row) { return matchPoints <= row.upToPoints; });
    return Numbered(stem, band->remarks[choice]);
}

/// Gathers the sentences on the statistics that fit one result.
struct Candidates {
    int result;
    std::vector<std::string> sentences{};

    /// The sentence's number after a draw, a win and a defeat; 0 where there is none.
    void AddIf(bool fits, int draw, int win, int loss)
    {
        if (const int number = result > 0 ? win : result < 0 ? loss : draw; fits && number != 0)
            sentences.push_back(Numbered("MatchStatsText", number));
    }

    /// The three sentences on the best player name him; the three on the worst are shown as written.
    void AddOnPlayer(const std::string& stem, const Player* named)
    {
        for (const char* number : {"1", "2", "3"})
            sentences.push_back(named ? Localization::Format(stem + number, named->_playerName)
                                      : Localization::Text(stem + number));
    }
};

} // namespace

// Takes the first rule that applies: a shoot-out, then an unhappy manager's grudge, then the
// goals.
std::string PostMatchStatement::GetMatchPointsText(int matchPoints) const
{
    // Each rule draws only when it is reached, and the bands draw afresh.
    if (OnPenalties() != 0) {
        return Numbered(OnPenalties() > 0 ? "PostMatchWinPens" : "PostMatchLosePens",
                        Random::Range(0, kRemarksInBand) < 3 ? 1 : 2);
    }
    if (manager && manager->_morale < kUnhappyMorale) {
        // Draws of 0 to 10, 11 to 20 and 21 to 30 pick the three sentences. Above 30 the grudge
        // stays unspoken and a remark on the result follows.
        if (const int grudge = Random::Range(0, 100); grudge <= 30)
            return Numbered("PostMatchLoseManUnhappy", grudge <= 10 ? 1 : grudge <= 20 ? 2 : 3);
    }
    const int choice = Random::Range(0, kRemarksInBand);
    if (OnGoals() > 0)
        return Remark("PostMatchWinText", kWinRemarks, matchPoints, choice);
    if (OnGoals() < 0)
        return Remark("PostMatchLoseText", kLossRemarks, matchPoints, choice);
    return Remark("PostMatchDrawText", kDrawRemarks, matchPoints, choice);
}

std::string PostMatchStatement::GetMatchStatsText(SquadController::RatedPlayer best,
                                                  SquadController::RatedPlayer worst) const
{
    const float allPossession = _ours._possession + _theirs._possession;
    // The share is taken of both sides' figures together: 30 against 20 makes 60, which adds the
    // sentence for over 54. With no figures it is 50, which avoids a division by zero and adds
    // neither possession sentence.
    const float possession = allPossession > 0 ? _ours._possession / allPossession * 100 : 50;
    const int onTarget = _ours._shotsOnTarget;
    const int shots = onTarget + _ours._shotsOffTarget;

    Candidates list{OnGoals()};
    // Middling values add nothing: possession from 46 to 54, pass accuracy from 70 to 74, or
    // exactly three shots on target.
    list.AddIf(possession < 46, 1, 2, 3);
    list.AddIf(possession > 54, 4, 5, 6);
    list.AddIf(_ours.GetPassAccuracy() > 74, 7, 8, 9);
    list.AddIf(_ours.GetPassAccuracy() < 70, 10, 11, 12);
    list.AddIf(onTarget > 7, 13, 14, 15);
    list.AddIf(onTarget >= 4 && onTarget <= 7, 16, 17, 18);
    list.AddIf(onTarget <= 2, 19, 20, 21);
    list.AddIf(_ours._shotsOffTarget > 14, 22, 23, 24);
    list.AddIf(_ours._shotsOffTarget <= 5, 25, 26, 27);
    // The zeros limit these two: fewer red cards are mentioned only after a win, more only after a
    // defeat.
    list.AddIf(_ours._redCards < _theirs._redCards, 0, 28, 0);
    list.AddIf(_ours._redCards > _theirs._redCards, 0, 0, 29);
    if (OnGoals() > 0 && best.player && best.points > 9)
        list.AddOnPlayer("MatchStatsTextStarPlayer", best.player);
    if (OnGoals() < 0 && worst.player && worst.points < 5)
        list.AddOnPlayer("MatchStatsTextWorstPlayer", nullptr);
    list.AddIf(shots == 0 || _ours._goals < shots, 60, 79, 98);
    list.AddIf(_theirs._goals > 1, 61, 80, 99);
    list.AddIf(_theirs._goals == 0, 62, 81, 0);
    list.AddIf(club.Squad().GetNumInjuredPlayers() > 3, 63, 82, 100);

    // Counted before the general sentences go in, so an index below it means a specific sentence.
    const int specific = Count(list.sentences);
    // These ten keep the list from ever being empty: 30 to 39 after a draw, 40 to 49 after a win,
    // 50 to 59 after a defeat.
    for (int i = 0; i < kGenericSentences; ++i)
        list.AddIf(true, 30 + i, 40 + i, 50 + i);
    int picked = specific;
    // Draws up to three times until a specific sentence comes up. With 5 specific ones among 15, a
    // general one survives with a chance of (10/15)^3, about 30 percent. With no specific ones,
    // the third draw stands.
    for (int draw = 0; draw < kDrawsForSpecificSentence && picked >= specific; ++draw)
        picked = Random::Range(0, Count(list.sentences));
    return list.sentences[picked];
}
