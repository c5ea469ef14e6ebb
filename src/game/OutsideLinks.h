#pragma once

/// The game's pages and its feedback mail. Their addresses are settings, and a link without one is not offered.
namespace OutsideLinks {

enum class Link { Facebook, Twitter, Forum, FeedbackMail, ContactPage, StorePage };

bool Exists(Link link);
/// Hands it to the device's browser or mail program.
void Open(Link link);

} // namespace OutsideLinks
