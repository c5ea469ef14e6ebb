#pragma once

#include "base/Lists.h"
#include "game/Presenter.h"
#include "game/core/World.h"

#include <optional>
#include <string>

enum class SponsorshipType;
enum class StaffType;

// Messages and mails wait for days, and the people they are about may move on meanwhile.

/// In the user's squad, lent out from it, or in his academy. False for null.
bool IsUsersPlayer(const Player* player);
/// False for null.
bool IsUsersStaff(const Staff* staff);

/// Nothing for a stored number that is out of range.
std::optional<StaffType> StaffRoleFromNumber(int number);
std::optional<SponsorshipType> SponsorshipTypeFromNumber(int number);
/// Null without a club, or when the post is empty.
Staff* HolderOf(const Club* club, StaffType role);

ScreenRequest PlayerCardOf(Player& player);
/// The market card for somebody who works elsewhere, else the card for the user's own staff.
ScreenRequest StaffCardOf(Staff& staff);

/// Empty for a number that is no campaign.
std::string CampaignName(int campaign);

/// The first row of a table that lists the kind among its `kinds`, or null.
constexpr auto* RowFor(const auto& table, auto kind)
{
    const auto found = std::ranges::find_if(table, [&](const auto& row) { return Contains(row.kinds, kind); });
    return found == std::end(table) ? nullptr : &*found;
}
