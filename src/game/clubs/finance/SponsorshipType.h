#pragma once

/// A club's six sponsorship slots; `max` stands for all of them together.
enum class SponsorshipType { Kit, ShirtS, Partner1, Partner2, Partner3, NamingRights, max };

/// The two advertising partners that are sold apart from the pitch-side boards.
enum class PremiumAdvertisingType { ScoreboardPartner, DigitalPartner, max };

/// A free sponsorship or advertising slot. Every other sponsor id is an index into the sponsor catalogue.
constexpr int kNoSponsor = -1;
