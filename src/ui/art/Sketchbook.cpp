/*
 * Parses the packaged ".sketch" files into trees of statements and finds them by name. The first
 * `Find` loads them all into one map, which is not changed afterwards, so the pointers it returns
 * stay valid. `CountOf` goes through `Find` as well.
 */
#include "ui/art/Sketchbook.h"

#include "platform/Platform.h"

#include <map>
#include <utility>

namespace {

using Sketchbook::Sketch;

/// Reads up to the brace that closes the block, or to the end of the text.
Sketch ParseBlock(std::string_view& text)
{
    // Consumes the caller's text, so after a nested call the caller goes on behind the closing
    // brace. "a 1 { b; c }" gives one statement with the words a and 1 and a block of two.
    Sketch block;
    Sketchbook::Statement statement;
    const auto finishStatement = [&] {
        // Blank lines and doubled semicolons add nothing, so every statement has a first word, on
        // which `Load` relies.
        if (!statement.words.empty())
            block.push_back(std::exchange(statement, {}));
    };
    while (!text.empty()) {
        const char first = text.front();
        const size_t length = text.find_first_of(first == '#' ? "\n" : " \r\n;{}");
        // A separator has length 0 but is taken as one character, so each round shortens the text.
        const std::string_view token = text.substr(0, std::max<size_t>(length, 1));
        text.remove_prefix(token.size());
        if (first == '}')
            break;
        if (first == '{')
            statement.block = ParseBlock(text);
        // A line that ends in a backslash goes on in the next.
        if (first == '\\')
            text.remove_prefix(std::min(text.find('\n') + 1, text.size()));
        else if (first == '{' || first == ';' || first == '\n')
            finishStatement();
        else if (length > 0 && first != '#')
            statement.words.emplace_back(token);
    }
    // Keeps a last statement that a brace or the text's end cut off.
    finishStatement();
    return block;
}

std::map<std::string, Sketch> Load()
{
    std::map<std::string, Sketch> sketches;
    for (const std::string& file : Platform::ListPackagedFiles("art")) {
        if (!file.ends_with(".sketch"))
            continue;
        const Bytes bytes = Platform::ReadPackagedFile(file);
        std::string_view text = AsText(bytes);
        // A name defined twice keeps the later definition.
        for (Sketchbook::Statement& definition : ParseBlock(text))
            sketches[definition.words.front()] = std::move(definition.block);
    }
    return sketches;
}

} // namespace

const Sketch* Sketchbook::Find(const std::string& name)
{
    static const std::map<std::string, Sketch> sketches = Load();
    const auto found = sketches.find(name);
    return found == sketches.end() ? nullptr : &found->second;
}

int Sketchbook::CountOf(const std::string& family)
{
    int count = 0;
    // Stops at the first gap: with .0, .1 and .3 the count is 2.
    while (Find(family + "." + std::to_string(count)))
        ++count;
    return count;
}
