/*
 * Turns the command line into an `Options` value, taking the arguments as pairs of name and value.
 * `Parse` hands each pair to `Set`, which converts the value by the rules of its option, and then
 * checks which options were given together. Whatever does not fit ends in `std::invalid_argument`.
 */
#include "sim/Options.h"

#include <charconv>
#include <limits>
#include <set>
#include <stdexcept>

namespace {

template <class Number>
Number ParseNumber(const std::string& name, const std::string& text, Number least,
                   Number most = std::numeric_limits<Number>::max())
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text: "12x" stops early and is refused, as are an empty text
    // and a value too large for the type.
    if (error != std::errc{} || end != text.data() + text.size() || number < least || number > most)
        throw std::invalid_argument(name + " cannot be " + text);
    return number;
}

std::optional<UserRole> ParseRole(const std::string& text)
{
    if (text == "director")
        return UserRole::Director;
    if (text == "chairman")
        return UserRole::Chairman;
    if (text == "manager")
        return UserRole::Manager;
    // An empty role means unemployed, whereas leaving the option out keeps the default, director.
    if (text == "unemployed")
        return std::nullopt;
    throw std::invalid_argument("--role cannot be " + text);
}

void Set(Options& options, const std::string& name, const std::string& value)
{
    if (name == "--seed")
        options.seed = ParseNumber<uint64_t>(name, value, 0);
    else if (name == "--seasons")
        options.seasons = ParseNumber(name, value, 0);
    else if (name == "--role")
        options.role = ParseRole(value);
    else if (name == "--data-set")
        options.dataSet = ParseNumber(name, value, 1, 2);
    else if (name == "--reload-every")
        options.reloadEvery = ParseNumber(name, value, 1);
    else if (name == "--data-dir")
        options.dataFolder = value;
    else if (name == "--report")
        options.reportFile = value;
    else if (name == "--inspect")
        options.inspectFolder = value;
    else if (name == "--check-from")
        options.checkFrom = ParseNumber(name, value, 2);
    else
        throw std::invalid_argument("there is no option " + name);
}

} // namespace

Options Options::Parse(std::span<char* const> arguments)
{
    Options options;
    std::set<std::string> given;
    // A repeated option overwrites the earlier value. The word after a name is taken as its value
    // even if it looks like an option.
    for (size_t i = 0; i < arguments.size(); i += 2) {
        if (i + 1 == arguments.size())
            throw std::invalid_argument(std::string(arguments[i]) + " needs a value");
        Set(options, arguments[i], arguments[i + 1]);
        given.insert(arguments[i]);
    }
    if (given.contains("--inspect") && given.size() > 1)
        throw std::invalid_argument("--inspect takes no other option");
    // Asks the set and not the values, since a seed of 0 is valid and equals the default.
    if (!given.contains("--inspect") && (!given.contains("--seed") || !given.contains("--seasons")))
        throw std::invalid_argument("--seed and --seasons are needed");
    return options;
}
