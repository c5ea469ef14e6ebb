/*
 * Builds a mailto link whose body opens with two line breaks and a ruled line, followed by one
 * line for each fact about the account, the device and the career. It reads the loaded user, so a
 * career must be there.
 */
#include "game/online/SupportMail.h"

#include "base/Format.h"
#include "game/OutsideLinks.h"
#include "game/career/ZEFUser.h"
#include "game/core/World.h"
#include "platform/Platform.h"

namespace {

using namespace OutsideLinks;
// A line break that is already percent-encoded. It has to be joined on after PercentEncoded has
// run; encoded twice, its "%" would become "%25" and show up as text.
const std::string kNewLine = "%0D%0A";
constexpr size_t kRuleLength = 22;

} // namespace

std::string SupportMail::GetBody() const
{
    const std::pair<std::string, FormatArg> facts[] = {
        {"ID - ", account.accountID},
        {"Title ID - ", account.titlePlayerID},
        {"Device Model - ", device.model},
        {"Operating System - ", device.operatingSystem},
        {"System Memory - ", device.memoryMegabytes},
        {"Game Version - ", Platform::Version()},
        {"Coin Balance - ", User().GetCoinBalance()},
        {"Directors Points - ", User().GetDPBalance()},
        {"Reputation - ", User().GetReputation(false)},
        {"Managerial Rating - ", User().managerialRating},
    };
    std::string body = kNewLine + kNewLine + std::string(kRuleLength, '-') + kNewLine;
    // Each fact is encoded: a device name holding "&" or "#" would otherwise cut the mail short.
    for (const auto& [label, value] : facts)
        body += PercentEncoded(label + value.ToString()) + kNewLine;
    return body;
}

std::string SupportMail::Address() const
{
    // The subject is encoded here but the body is not, since GetBody returns it encoded.
    return "mailto:" + AddressOf(Link::SupportMail) + "?subject=" + PercentEncoded("VYL23 Support") +
           "&body=" + GetBody();
}
