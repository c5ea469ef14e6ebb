#pragma once

#include "base/Format.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/messages/MessageSubjects.h"
#include "game/messages/mail/Mail.h"
#include "text/ScriptLocalization.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

/// What the tables of subject lines and bodies fill their placeholders with. `N` is the number of a value, 1 to 5.
namespace MailValues {

/// Nothing when what it describes has gone.
using Value = std::optional<std::string>;
using Source = Value (*)(Mail&);

/// The values of a row, up to its first empty place; nothing when any of them has gone.
std::optional<std::vector<std::string>> Gather(std::span<const Source> sources, Mail& mail);

template <int N>
int Raw(const Mail& mail)
{
    return std::array{mail._value1, mail._value2, mail._value3, mail._value4, mail._value5}[N - 1];
}

template <int N>
Value Number(Mail& mail)
{
    return FormatNumber(Raw<N>(mail), "N0");
}

template <int N>
Value Amount(Mail& mail)
{
    return Utils::GetFormattedCurrency(Raw<N>(mail));
}

Value PlayerName(Mail& mail);
Value StaffName(Mail& mail);
/// The player, or else the staff member.
Value PersonName(Mail& mail);
Value ClubName(Mail& mail);
Value StaffMembersRole(Mail& mail);
Value FixedText(Mail& mail);

// Names for the first value.
Value RoleName(Mail& mail);
Value SponsorshipName(Mail& mail);
Value CountryName(Mail& mail);
Value Campaign(Mail& mail);

/// The competition whose id is the fixed text.
Value CupName(Mail& mail);

/// The Friday of fixture week 50, when the summer's tournament is on.
Date TournamentDate();
Value TournamentYear(Mail& mail);

} // namespace MailValues
