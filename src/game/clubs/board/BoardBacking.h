#pragma once

/// When the user may ask a doubting board for a public vote of confidence. Each is given once a season.
namespace BoardBacking {

bool BackManagerAvailable();
/// Never in the summer, when nobody's job is at risk.
bool BacDirectorAvailable();

} // namespace BoardBacking
