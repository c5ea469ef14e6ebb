/*
 * Fills the player lists on the cards of the user's staff: the injured, the under-23 squad and the
 * academy's prospects. The two prospect sections share ShowProspects. The academy's formation is
 * kept with the user, where the dropdown writes it and DescribeIntake reads it.
 */
#include "screens/squad/StaffCardSections.h"

#include "base/Enums.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/squad/SquadController.h"
#include "game/squad/YouthManager.h"
#include "game/squad/dealings/OwnPlayer.h"
#include "game/squad/morale/InjuryData.h"
#include "text/ScriptLocalization.h"

namespace {

void ShowProspects(const Node& section, ScrollList<ProspectListEntry>& list, const std::vector<Player*>& players)
{
    list.SetListData(players, [](const ProspectListEntry& entry, Player* player) { entry.SetPlayer(*player); });
    section.Set("empty", players.empty());
}

std::string DescribeIntake()
{
    return ScriptLocalization::AcademyDev(Utils::GetFormationString(User().youthGenerationFormation));
}

} // namespace

void InjuredPlayerBtn::SetPlayer(Player& player) const
{
    Draw(player);
    Put("injury", player.IsInjured() ? InjuryData::GetInjuryName(player._injuryIndex) : "");
    Put("returnDate", player.GetEstimatedDaysLeftUntilRecoveryString());
    // The handler holds a reference, so the player must outlive the row's use of it.
    OnClick([&player] { OwnPlayer::OnClickInjuredPlayer(player); });
}

void ProspectListEntry::SetPlayer(Player& player) const
{
    Link(player);
    // Rounds down: 74.9 is shown as 74.
    _rating.SetRating(FloorToInt(player._overall));
}

void U23ManagerPanel::Setup()
{
    // Without a club the list is empty and the section is marked so.
    ShowProspects(*this, _scrollList, MyClub() ? MyClub()->Squad().GetU23Squad() : std::vector<Player*>());
}

void AcademyManager_Panel::SetUp()
{
    std::vector<std::string> formations;
    for (const FormationID formation : EnumsBelow<FormationID::Count>())
        formations.push_back(Utils::GetFormationString(formation));
    formationDd.SetOptions(formations, Index(User().youthGenerationFormation));
    // The choice is stored first, because DescribeIntake reads it back from the user. The handler
    // has its own copy of the text widget and does not refer to this section.
    formationDd.OnChanged([text = formationText](int formation) {
        User().youthGenerationFormation = static_cast<FormationID>(formation);
        text.SetText(DescribeIntake());
    });
    formationText.SetText(DescribeIntake());
    ShowProspects(*this, _scrollList, YouthManager::GetProspects());
}
