#pragma once

#include <string>

/// The game's pages and its feedback mail. Their addresses are settings, and a link without one is not offered.
namespace OutsideLinks {

enum class Link { Facebook, Twitter, Forum, FeedbackMail, ContactPage, StorePage, GamePage, SupportMail };

std::string AddressOf(Link link);
bool Exists(Link link);
/// Hands it to the device's browser or mail program.
void Open(Link link);

/// Makes a text safe to stand in an address.
std::string PercentEncoded(std::string_view text);

} // namespace OutsideLinks
