#pragma once

#include <string>

/// The catalogue of injuries, from the most to the least severe. A player stores only an index into it.
namespace InjuryData {

constexpr int kCount = 48;

/// `mildOnly` draws a moderate injury, as picked up in training or on international duty.
int GetRandomInjury(bool mildOnly);
/// Empty outside the catalogue.
std::string GetInjuryName(int index);
/// An injury lasts about 100 days divided by this; 0 outside the catalogue.
float GetInjuryHealRate(int index);

} // namespace InjuryData
