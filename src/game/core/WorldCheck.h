#pragma once

/// Damage that no single record shows. Each check throws `ReadError` at the first fault it finds.
namespace WorldCheck {

/// No list is empty, no id is used twice, and everybody's club exists.
void CheckRecords();

/// There are fixtures, and every league match has both its clubs.
void CheckFixtures();

/// Once the competitions stand: each fixture belongs to one of them.
void CheckCompetitions();

} // namespace WorldCheck
