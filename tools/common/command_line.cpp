// Strict command lines: one message per bad argument, status 2.
#include "command_line.h"

#include <iostream>

namespace panoly::cli {

std::optional<unsigned long long> strictNumber(const std::string& text, unsigned long long low,
                                               unsigned long long high) {
    // Empty text is refused, and so is anything over 20 characters (the digit count of 2^64 - 1),
    // before any digit is read.
    if (text.empty() || text.size() > 20) return std::nullopt;
    unsigned long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const unsigned digit = static_cast<unsigned>(c - '0');
        // value * 10 + digit fits exactly when value <= (max - digit) / 10. After
        // 1844674407370955161, digit 5 passes and makes 2^64 - 1, while digit 6 is refused.
        if (value > (~0ULL - digit) / 10) return std::nullopt;  // past 2^64 - 1
        value = value * 10 + digit;
    }
    // The range is checked only after the whole text is read: "5" for 1 to 4 is refused.
    if (value < low || value > high) return std::nullopt;
    return value;
}

CommandLine::CommandLine(std::string program, std::string usage)
    : program_(std::move(program)), usage_(std::move(usage)) {}

void CommandLine::number(const std::string& name, unsigned long long low, unsigned long long high,
                         std::optional<unsigned long long>& target) {
    // Kind stays at its default, Number.
    Option o;
    o.name = name;
    o.low = low;
    o.high = high;
    o.number = &target;
    options_.push_back(std::move(o));
}

void CommandLine::text(const std::string& name, const std::string& what, std::optional<std::string>& target) {
    Option o;
    o.name = name;
    o.kind = Option::Kind::Text;
    o.what = what;
    o.text = &target;
    options_.push_back(std::move(o));
}

void CommandLine::choice(const std::string& name, std::vector<std::string> choices,
                         std::optional<std::string>& target) {
    Option o;
    o.name = name;
    o.kind = Option::Kind::Choice;
    o.choices = std::move(choices);
    o.text = &target;
    options_.push_back(std::move(o));
}

int CommandLine::refuse(const std::string& message) const {
    std::cerr << program_ << ": " << message << " (--help shows the usage)\n";
    return 2;
}

std::optional<int> CommandLine::parse(int argc, char** argv) const {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Help is honoured where it stands: arguments before it have already been checked, and
        // those after it are never read. A failed write to stdout gives 1.
        if (arg == "--help" || arg == "-h") {
            std::cout << usage_ << std::flush;
            return std::cout ? 0 : 1;
        }
        const Option* option = nullptr;
        // The loop keeps the last match, so of two options registered under one name the later one
        // is used.
        for (const Option& o : options_)
            if (arg == o.name) option = &o;
        if (!option) return refuse("unknown argument \"" + arg + "\"");
        if (i + 1 >= argc) return refuse(arg + " needs a value");
        const std::string value = argv[++i];
        // Given twice is read off the target itself, so a target already holding a value before
        // parse() is refused the same way.
        const bool given = option->number ? option->number->has_value() : option->text->has_value();
        if (given) return refuse(arg + " is given twice");
        const std::string got = ", got \"" + value + "\"";
        switch (option->kind) {
        case Option::Kind::Number:
            *option->number = strictNumber(value, option->low, option->high);
            if (!*option->number)
                return refuse(arg + " must be " + std::to_string(option->low) + " to " + std::to_string(option->high) +
                              got);
            break;
        case Option::Kind::Text:
            if (value.empty()) return refuse(arg + " needs " + option->what + got);
            *option->text = value;
            break;
        case Option::Kind::Choice: {
            bool known = false;
            std::string list;
            for (const std::string& c : option->choices) {
                // The whole list is built even on a match; it is used only in the message.
                known = known || c == value;
                list += (list.empty() ? "" : ", ") + c;
            }
            if (!known) return refuse(arg + " must be one of " + list + got);
            *option->text = value;
            break;
        }
        }
    }
    // Options never given stay empty; the caller checks which ones are required.
    return std::nullopt;
}

std::optional<int> refuseLeftovers(const std::string& program, int argc, char** argv) {
    // argv[0] alone means the library took every argument.
    if (argc < 2) return std::nullopt;
    std::cerr << program << ": unknown argument \"" << argv[1] << "\" (--help shows the usage)\n";
    return 2;
}

}  // namespace panoly::cli
