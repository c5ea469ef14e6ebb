// Amounts of money as text, and the colours of labels.

#include "game/core/Utils.h"

#include "base/Enums.h"
#include "base/Format.h"
#include "base/Lists.h"
#include "game/core/Player.h"
#include "text/ScriptLocalization.h"

#include <cmath>

namespace {

// From GoalKeeper to None.
constexpr uint32_t kRoleColours[] = {0x049810, 0x0072FF, 0xFF6A00, 0xE90009, 0xE90009};
// From FreeAgent to YouthPlayer.
constexpr uint32_t kContractColours[] = {0x7E7E7E, 0x00AB09, 0x525252, 0xDB0000,
                                         0xD39A00, 0xAE0095, 0xFF3500, 0x00AB09};

// The symbol on the side of the amount where the language writes it.
std::string WithSymbol(const std::string& amount)
{
    std::string text = CurrentNumberMarks().money;
    for (const auto& [mark, value] :
         {std::pair<std::string_view, std::string>{"{0}", amount}, {"{1}", ScriptLocalization::CurrencySymbol()}})
        if (const size_t at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), value);
    return text;
}

} // namespace

// A debt reads "−£1,900": the minus sign of print, before the symbol, or before the amount where the symbol follows
// it ("−1.900 £"). A word joiner holds the sign to what follows, so that a line never ends in a lone "−".
std::string Utils::GetFormattedCurrency(std::int64_t amount)
{
    const std::string magnitude = amount == 0 ? "0" : FormatNumber(std::abs(static_cast<double>(amount)), "#,#");
    return (amount < 0 ? "\u2212\u2060" : "") + WithSymbol(magnitude);
}

std::string Utils::GetFormattedPriceCurrency(float price)
{
    return WithSymbol(FormatNumber(price, "0.00"));
}

Colour Utils::GetRoleColour(PlayerRole role)
{
    return Colour::Rgb(kRoleColours[Index(role)]);
}

Colour Utils::GetRoleColour(PlayingPosition position)
{
    return GetRoleColour(Player::GetRole(position));
}

Colour Utils::GetContractStatusColour(ContractStatus status)
{
    return Index(status) < Count(kContractColours) ? Colour::Rgb(kContractColours[Index(status)]) : Colour();
}
