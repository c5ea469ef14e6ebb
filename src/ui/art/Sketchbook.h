#pragma once

#include <string>
#include <vector>

/// The named sketches of `data/art/`, whose README describes their language.
namespace Sketchbook {

/// A command, its arguments and what stands between its braces.
struct Statement {
    std::vector<std::string> words;
    std::vector<Statement> block;
};
using Sketch = std::vector<Statement>;

/// Null when no sketch has the name.
const Sketch* Find(const std::string& name);

/// How many of "<family>.0", "<family>.1" and so on there are.
int CountOf(const std::string& family);

} // namespace Sketchbook
