/*
 * Turns the press's question and the user's answer into text and into changes of morale and
 * confidence. KeysOf builds the localization keys from the question's enum name, while kEffects
 * holds what an answer moves. Respond applies a row of that table and GetReactions puts the same
 * row into sentences, both by way of EffectOf, so the two work from the same figures. An object
 * holds just the club and the question; the player a question may concern is looked up anew from
 * the pending parameter in the user's message data.
 */
#include "game/match/day/PreMatchConference.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/squad/morale/MoraleManager.h"
#include "text/ScriptLocalization.h"

namespace {

namespace T = ScriptLocalization;
using enum PreConferenceType;

/// Points of morale or of confidence in the user.
struct Effect {
    // Signed changes, where 0 means untouched: Apply then makes no call for that side and
    // GetReactions adds no sentence.
    float manager = 0;
    float staff = 0;
    float players = 0;
    float board = 0;
    float fans = 0;
    // Falls on the player found by NamedPlayer. In the table only the positive answer to
    // PressConfQ6 sets it.
    float namedPlayer = 0;
};

struct EffectRow {
    PreConferenceType question;
    Effect positive;
    Effect negative;
    // A row that gives two effects leaves this at zero, so a neutral answer to its question moves
    // nobody.
    Effect neutral{};
};

// No answer to a question that is missing here changes anything.
// clang-format off
constexpr EffectRow kEffects[] = {
    {ThoughtsOnManager,      {.manager = 2},                {.manager = -5}},
    {General2,               {.manager = 2, .players = 2},  {.manager = -2, .players = -2}},
    {General3,               {.manager = 2, .players = 2},  {.manager = -5, .players = -5}},
    {General4,               {.manager = 2, .players = 2},  {.manager = -5, .players = -5}},
    {General5,               {.staff = 2, .players = 2},    {.staff = -5, .players = -5}},
    {General6,               {.manager = 2, .players = 2},  {.manager = -2, .players = -2}},
    {ManagerLowerThanSquad,  {.manager = 2},                {.manager = -5}},
    {ManagerHigherThanSquad, {.manager = 2, .players = 2},  {.manager = 2, .players = 2}},
    {FinancialIssues,        {.board = 2},                  {.board = -5}},
    {LowPlayerMorale1,       {.manager = 2, .players = 2},  {.manager = -5, .players = -5}},
    {LowPlayerMorale2,       {.manager = 2, .players = 2},  {.manager = -2, .players = -2}},
    {Points1,                {.manager = 2, .players = 2},  {.manager = -5, .players = -5}},
    {Points2,                {.manager = 2, .players = 2},  {.manager = -5, .players = -5}},
    {Points3,                {.manager = 2, .players = 2},  {.manager = -5, .players = -5}},
    {BoardConfInManager1,    {.manager = 5},                {.manager = -2}},
    {BoardConfInManager2,    {.manager = 5},                {.manager = -5}},
    {FansConfInYou,          {.fans = 5},                   {.fans = -5}},
    {BoardConf,              {.board = 5},                  {.board = -5}},
    {BehindExpectations,     {.staff = 2, .players = 2},    {.staff = -5, .players = -5}},
    {ManagerMorale,          {.manager = 2},                {.manager = -5}},
    {FansConfInManager1,     {.board = -2},                 {.board = 2}},
    {FansConfInManager2,     {.board = -5},                 {.board = 5}},
    {ManagerNoConfidence1,   {.manager = 2},                {.manager = -5}},
    {ManagerNoConfidence2,   {.board = 2},                  {.board = -5}},
    {BigGame,                {.staff = 5, .players = 5},    {.staff = 2, .players = 2}},
    {BigGame1,               {.staff = 5, .players = 5},    {.staff = 2, .players = 2}},
    {SoldFirstStringPlayer,  {.players = 5},                {.players = -5}},
    {NoMajorAdditions,       {.players = 5},                {.players = -5, .board = -5, .fans = -5}},
    {ManagerChange,          {.manager = 2, .players = 2},  {.manager = -2, .players = -2}},
    {PressConfQ1,            {.board = 1},                  {.fans = 1},       {.fans = -1}},
    {PressConfQ2,            {.fans = 1},                   {.fans = -1}},
    {PressConfQ3,            {},                            {.fans = -1},      {.fans = -1}},
    {PressConfQ4,            {.board = 1},                  {.board = -1}},
    {PressConfQ5,            {.fans = 1},                   {},                {.fans = -1}},
    {PressConfQ6,            {.namedPlayer = -1},           {.fans = -1}},
    {PressConfQ7,            {},                            {},                {.board = -1}},
    {PressConfQ8,            {.manager = 1},                {.manager = -1},   {.manager = -1}},
    {PressConfQ10,           {.fans = 1},                   {.fans = -1},      {.fans = -1}},
    {PressConfQ11,           {},                            {.manager = 2}},
    {PressConfOwnerQ1,       {.fans = 5},                   {.fans = -10}},
    {PressConfOwnerAdminQ,   {.fans = 10},                  {.fans = -5}},
};
// clang-format on

struct Keys {
    std::string question;
    std::string positive;
    std::string negative;
};

// Builds keys, not text. The <= tests rely on the order in which PreConferenceType declares its
// values, so a value added in the wrong place there would silently get keys of the wrong pattern.
Keys KeysOf(PreConferenceType question)
{
    const std::string name(EnumName<PressConfOwnerAdminQ>(question));
    if (question <= ManagerChange) {
        // ManagerChange has the shorter prefix: its keys are PressManagerChangeQtn,
        // PressManagerChangePos and PressManagerChangeNeg, where the others here begin with
        // PressConf.
        const std::string stem = (question == ManagerChange ? "Press" : "PressConf") + name;
        return {stem + "Qtn", stem + "Pos", stem + "Neg"};
    }
    if (question <= PressConfQ11 || question == PressConfOwnerQ1)
        return {name, name + "Answer1", name + "Answer2"};
    // The question key keeps the Q at the end of the name and the answer keys drop it, so they
    // cannot be made by adding to the name.
    if (question == PressConfOwnerAdminQ)
        return {name, "PressConfOwnerAdminAnswer1", "PressConfOwnerAdminAnswer2"};
    // The two wordings of a question on a second leg, "...Q1" and "...Q2", share their answers.
    const std::string stem = question == PressConfCanYouKeepStriker ? name : name.substr(0, name.size() - 2);
    // Cutting two characters takes off the Q1 or Q2: PressConf2LeadQ1 and PressConf2LeadQ2 both
    // lead to PressConf2LeadA1 and PressConf2LeadA2. The striker question has no such ending and
    // keeps its whole name.
    return {name, stem + "A1", stem + "A2"};
}

// The wordings that take the manager's name as their argument. GetQuestionText reads that name
// straight from the club's manager, so a question listed here must be put only to a club that has
// one.
bool NamesTheManager(PreConferenceType question)
{
    return IsOneOf(question, ThoughtsOnManager, ManagerLowerThanSquad, ManagerHigherThanSquad, BoardConfInManager1,
                   BoardConfInManager2, ManagerMorale, ManagerNoConfidence1, ManagerNoConfidence2);
}

Player* NamedPlayer()
{
    return FindPlayer(UserMsgData().PendingPreMatchParam);
}

Effect EffectOf(PreConferenceType question, PreMatchConference::Response response)
{
    const EffectRow* row = FindRow(kEffects, &EffectRow::question, question);
    // The array must stay in the order of Response: positive, negative, neutral. A neutral answer
    // to PressConfQ1 thus picks the third effect, fans -1.
    return row ? std::array{row->positive, row->negative, row->neutral}[Index(response)] : Effect{};
}

// The sides move in the same order as GetReactions lists them; keep the two in step. Confidence of
// board and fans belongs to the user, which is why those two calls take no club.
void Apply(const Effect& effect, Club& club)
{
    if (effect.manager != 0)
        MoraleManager::AdjustStaffMoraleByPercentage(club, StaffType::Manager, effect.manager);
    if (effect.staff != 0)
        MoraleManager::AdjustAllStaffMoraleByPercentage(club, effect.staff);
    if (effect.players != 0)
        MoraleManager::AdjustAllPlayersMoraleByPrecentage(club, effect.players);
    if (effect.board != 0)
        MoraleManager::UpdateBoardConfidenceInYou(effect.board);
    if (effect.fans != 0)
        MoraleManager::UpdateFansConfidenceInYou(effect.fans);
    // The player may have ceased to exist since the question was queued, and then his share of the
    // effect is dropped.
    if (Player* player = NamedPlayer(); player && effect.namedPlayer != 0)
        MoraleManager::AdjustPlayersMorale(*player, effect.namedPlayer);
}

} // namespace

std::string PreMatchConference::GetIntroText() const
{
    // The general opening needs no names; the other branch picks its wording by whether the user
    // is chairman.
    if (Random::Range(1, 100) <= 50)
        return T::PressConfIntro1.Formatted();
    const Term intro = User().IsChairman() ? T::PressConfIntro3 : T::PressConfIntro2;
    return intro(User()._firstName, User()._lastName, _myClub._clubName);
}

std::string PreMatchConference::GetFinishText() const
{
    return Random::Range(1, 100) > 50 ? T::PressConfOutro2.Formatted() : T::PressConfOutro1(User().GetNameToAddress());
}

std::string PreMatchConference::GetQuestionText() const
{
    const std::string key = KeysOf(conferenceType).question;
    if (NamesTheManager(conferenceType))
        return Localization::Format(key, _myClub.GetManager()->_name);
    // These three wordings have a slot for a player's name. PressConfQ6 is not among them: it can
    // move the named player's morale, but its text is formatted without him.
    if (!IsOneOf(conferenceType, SoldFirstStringPlayer, PressConfQ9, PressConfCanYouKeepStriker))
        return Localization::Format(key);
    const Player* player = NamedPlayer();
    return player ? Localization::Format(key, player->_playerName) : std::string();
}

std::string PreMatchConference::GetResponseText(Response response) const
{
    // One neutral wording serves for any question, so Keys has no entry for it.
    if (response == Response::Neutral)
        return T::PressConfNeutral();
    const Keys keys = KeysOf(conferenceType);
    return Localization::Format(response == Response::Positive ? keys.positive : keys.negative);
}

// Nothing records that an answer was given, so a second call moves everything a second time.
void PreMatchConference::Respond(Response response) const
{
    Apply(EffectOf(conferenceType, response), _myClub);
}

std::vector<std::string> PreMatchConference::GetReactions(Response response) const
{
    const Effect effect = EffectOf(conferenceType, response);
    std::vector<std::string> reactions;
    const auto tell = [&](float change, std::string_view who, const std::string& name = {}) {
        // The sign picks the ending of the key and the size is not told: fans at -5 gives
        // LineUp.ReactionFansDown, just as -1 would.
        if (change != 0)
            reactions.push_back(Localization::Format(
                std::string("LineUp.Reaction") + std::string(who) + (change > 0 ? "Up" : "Down"), name));
    };
    // The manager's morale is the user's own when he manages the side himself.
    const Staff* manager = _myClub.GetManager();
    // A club without a manager gets no sentence about him.
    if (manager && manager->_staffID == ZEFUser::kYourselfAsManagerID)
        tell(effect.manager, "You");
    else if (manager)
        tell(effect.manager, "Manager", manager->_name);
    tell(effect.staff, "Staff");
    tell(effect.players, "Players");
    tell(effect.board, "Board");
    tell(effect.fans, "Fans");
    if (const Player* player = NamedPlayer())
        tell(effect.namedPlayer, "NamedPlayer", player->_playerName);
    // Keeps the result from ever being empty. This also covers a positive answer to PressConfQ6
    // when the player is gone, as his morale was all it would have moved.
    if (reactions.empty())
        reactions.push_back(Localization::Text("LineUp.ReactionNone"));
    return reactions;
}
