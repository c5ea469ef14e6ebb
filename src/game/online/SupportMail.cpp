#include "game/online/SupportMail.h"

#include "base/Format.h"
#include "game/career/ZEFUser.h"
#include "game/core/World.h"
#include "platform/Platform.h"

#include <cctype>

namespace {

const std::string kNewLine = "%0D%0A";
constexpr size_t kRuleLength = 22;

std::string PercentEncoded(std::string_view text)
{
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    constexpr std::string_view kHarmless = "-._~@";
    std::string encoded;
    for (const unsigned char byte : text) {
        if ((byte < 0x80 && std::isalnum(byte)) || kHarmless.find(static_cast<char>(byte)) != kHarmless.npos)
            encoded += static_cast<char>(byte);
        else
            encoded += {'%', kDigits[byte >> 4], kDigits[byte & 15]};
    }
    return encoded;
}

} // namespace

std::string SupportMail::Recipient()
{
    return Platform::Settings().GetString("supportMailAddress");
}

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
    for (const auto& [label, value] : facts)
        body += PercentEncoded(label + value.ToString()) + kNewLine;
    return body;
}

std::string SupportMail::Address() const
{
    return "mailto:" + PercentEncoded(Recipient()) + "?subject=" + PercentEncoded("VYL23 Support") +
           "&body=" + GetBody();
}
