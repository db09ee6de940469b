// Strict command lines for the tools and benchmarks: every option is
// "--name VALUE" and given at most once; a number is decimal digits within
// its range, nothing else. A bad argument is named in one line on stderr
// and the program ends with status 2, so a typo never runs with a default.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace panoly::cli {

// Decimal digits only (no sign, blank or base prefix), within [low, high].
std::optional<unsigned long long> strictNumber(const std::string& text, unsigned long long low,
                                               unsigned long long high);

class CommandLine {
public:
    // `program` prefixes every message; `usage` is what --help prints.
    CommandLine(std::string program, std::string usage);

    // The targets must outlive parse().
    void number(const std::string& name, unsigned long long low, unsigned long long high,
                std::optional<unsigned long long>& target);
    // Any text but the empty one; `what` names it ("a file name").
    void text(const std::string& name, const std::string& what, std::optional<std::string>& target);
    void choice(const std::string& name, std::vector<std::string> choices, std::optional<std::string>& target);

    // Reads argv[1..argc-1]. Nothing when every argument is good; else the
    // status to end with: 0 after --help, 1 when the usage could not be
    // written, 2 after naming a bad argument.
    std::optional<int> parse(int argc, char** argv) const;

    // Names a bad command line in one line on stderr; returns 2.
    int refuse(const std::string& message) const;

private:
    struct Option {
        std::string name;
        enum class Kind { Number, Text, Choice } kind = Kind::Number;
        unsigned long long low = 0, high = 0;
        std::string what;
        std::vector<std::string> choices;
        std::optional<unsigned long long>* number = nullptr;
        std::optional<std::string>* text = nullptr;
    };
    std::string program_;
    std::string usage_;
    std::vector<Option> options_;
};

// For a program whose own library took its arguments out of argv (Google
// Benchmark, Qt): refuses the first one left, as CommandLine::parse would.
std::optional<int> refuseLeftovers(const std::string& program, int argc, char** argv);

}  // namespace panoly::cli
