// The random action stream and the odd names it types.
#include "actions.h"

#include <random>

namespace panoly::fuzz {

const std::vector<std::string>& oddNames() {
    // Built on the first call and kept for the program's life. Name actions store an index into
    // it, so the order must not change.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n{
            "",
            "Eva",
            "PC",
            "tab\there\nnewline\r\x01\x1b[31m\x7f",
            "\xd7\xa9\xd7\x97\xd7\xa7\xd7\x9f \xe2\x80\xae abc",                       // Hebrew, RLO
            "Z\xcd\x91\xcd\xab\xcd\x83" "a\xcc\x88l\xcc\x81g\xcc\x80o\xcc\xa7",           // combining marks
            "\xf0\x9f\x8e\xb2 hr\xc3\xa1\xc4\x8d \xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7",  // emoji, ZWJ
            "<b>tu\xc4\x8dn\xc4\x9b</b><img src=\":/pictures/board.jpg\">",
            "Tom & Jerry &&",
        };
        std::string longName;
        // Even i adds the one-byte a and odd i the two-byte Ř. That makes 5000 of each: 10,000
        // characters in 15,000 bytes of UTF-8.
        for (int i = 0; i < 10'000; ++i) longName += i % 2 ? "\xc5\x98" : "a";  // a and Ř
        n.push_back(longName);
        return n;
    }();
    return names;
}

std::vector<Action> randomActions(std::uint64_t seed, int count) {
    std::mt19937_64 gen(seed);
    // A draw in 0..n-1 by modulo; n must be positive.
    auto roll = [&gen](int n) { return static_cast<int>(gen() % static_cast<std::uint64_t>(n)); };
    std::vector<Action> out;
    out.reserve(static_cast<std::size_t>(count));
    // A third of the runs are patient: computers play every seat and the
    // person rarely leaves the game, so that games also reach the podium.
    const bool patient = seed % 3 == 0;
    if (patient) {
        out.push_back({Kind::NewGame});
        out.push_back({Kind::Count, 1 + roll(4)});
        for (int p = 1; p <= 4; ++p) out.push_back({Kind::Computer, p});
        out.push_back({Kind::Start});
    } else if (roll(4) != 0) {
        // Most games need the panel first.
        out.push_back({Kind::NewGame});
        out.push_back({Kind::Count, 1 + roll(4)});
        out.push_back({Kind::Computer, 1 + roll(4)});
        out.push_back({Kind::Start});
    }
    // This loop only tops up. A setup prefix that already reaches count is returned as it is, even
    // when it is longer.
    while (static_cast<int>(out.size()) < count) {
        // Parity of the position decides: odd positions are waits. After the four-action prefix,
        // index 5 is the first wait; after the seven-action patient prefix, index 7 is.
        if (out.size() % 2 == 1) {
            // Short steps dominate, so that clicks land inside one-second waits.
            const int ms = patient || roll(3) == 0 ? roll(3001) : roll(1200);
            out.push_back({Kind::Wait, ms});
            continue;
        }
        // A patient run draws from 0..49 nineteen times in twenty, which gives only die and piece
        // clicks. The bands below split 0..99: for example, 22 die, 28 piece, 11 START.
        const int r = patient && roll(20) != 0 ? roll(50) : roll(100);
        if (r < 22) out.push_back({Kind::Die});
        else if (r < 50) out.push_back({Kind::Piece, roll(18)});  // 0 and 17: no such piece
        else if (r < 55) out.push_back({Kind::Count, roll(6)});
        else if (r < 60) out.push_back({Kind::Computer, roll(6)});
        else if (r < 64) out.push_back({Kind::Starts, roll(6) - 1});
        else if (r < 67) out.push_back({Kind::Name, roll(6), roll(static_cast<int>(oddNames().size()))});
        else if (r < 78) out.push_back({Kind::Start});
        else if (r < 85) out.push_back({Kind::NewGame});
        else if (r < 88) out.push_back({Kind::ClosePanel});
        else if (r < 91) out.push_back({Kind::InfoOpen});
        else if (r < 93) out.push_back({Kind::InfoClose});
        else if (r < 98) out.push_back({Kind::Key, roll(64), roll(8)});
        else if (r < 99) out.push_back({Kind::Access, roll(40)});
        else out.push_back({Kind::Screen, roll(4)});
    }
    return out;
}

// value appears only for Name and Key, the two kinds that use it.
std::string describe(const Action& a) {
    const std::string arg = std::to_string(a.arg);
    switch (a.kind) {
    case Kind::Die: return "die";
    case Kind::Piece: return "piece " + arg;
    case Kind::Count: return "count " + arg;
    case Kind::Computer: return "computer " + arg;
    case Kind::Starts: return "starts " + arg;
    case Kind::Name: return "name " + arg + " = odd name " + std::to_string(a.value);
    case Kind::Start: return "START";
    case Kind::NewGame: return "New game";
    case Kind::ClosePanel: return "Escape in the panel";
    case Kind::InfoOpen: return "Info open";
    case Kind::InfoClose: return "Info close";
    case Kind::Wait: return "wait " + arg + " ms";
    case Kind::Key: return "key " + arg + " in manner " + std::to_string(a.value);
    case Kind::Screen: return "screen " + arg;
    case Kind::Access: return "accessibility action on control " + arg;
    }
    return "?";
}

// Indexed from 0, the same way Failure::at counts actions.
std::string describe(const std::vector<Action>& actions) {
    std::string out;
    for (std::size_t i = 0; i < actions.size(); ++i)
        out += "  " + std::to_string(i) + ": " + describe(actions[i]) + "\n";
    return out;
}

}  // namespace panoly::fuzz
