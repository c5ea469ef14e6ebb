/*
 * Finds each link's address in the settings and passes it to the current presenter to open.
 */
#include "game/OutsideLinks.h"

#include "base/Enums.h"
#include "game/Presenter.h"
#include "platform/Platform.h"

#include <cctype>
#include <fmt/format.h>

namespace {

// In the order of `Link`, whose value is the index: `FeedbackMail`, at 3, reads "FeedbackAddress".
// A new link needs its key at the same place.
constexpr const char* kAddressKeys[] = {"FacebookLink", "TwitterLink", "ForumLink", "FeedbackAddress",
                                        "ContactLink",  "StoreLink",   "GameLink",  "SupportAddress"};

} // namespace

std::string OutsideLinks::AddressOf(Link link)
{
    return Platform::Settings().GetString(kAddressKeys[Index(link)]);
}

std::string OutsideLinks::PercentEncoded(std::string_view text)
{
    // Works byte by byte: "a b" becomes "a%20b", and a UTF-8 "é" becomes "%C3%A9".
    std::string encoded;
    for (const unsigned char byte : text)
        encoded +=
            (byte < 128 && std::isalnum(byte)) || byte == '-' ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    return encoded;
}

bool OutsideLinks::Exists(Link link)
{
    return !AddressOf(link).empty();
}

void OutsideLinks::Open(Link link)
{
    if (!Exists(link))
        return;
    const std::string subject = Platform::Settings().GetString("FeedbackSubject", "Touchline feedback");
    Presenter::Current().OpenLink(link == Link::FeedbackMail
                                      ? "mailto:" + AddressOf(link) + "?subject=" + PercentEncoded(subject) + "&body="
                                      : AddressOf(link));
}
