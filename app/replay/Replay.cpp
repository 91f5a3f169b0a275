/*
 * Reads a replay's text into its settings and steps, and checks the scenes that it names. Load
 * hands the file's text to Parse, which takes it line by line; ReadLine picks the command, and
 * ReadArguments takes what that verb needs. Parse gathers the errors of all the lines and throws
 * them together at the end, so a Replay is returned only when every line could be read.
 */
#include "app/replay/Replay.h"

#include <fstream>
#include <sstream>

#include "engine/content/ContentLibrary.h"
#include "engine/content/Suggestion.h"

namespace QZ::App {

namespace {

using Verb = Replay::Verb;

// The seconds that a tap, or a condition without "within", may take.
constexpr float Patience = 10;

/// Reads "SECONDS", or with `waits`, "CONDITION [within SECONDS]".
void ReadEnding(Words& words, bool waits, Replay::Step& step) {
    if (waits) step.until.emplace(words);
    // "wait 2" lasts 2 seconds, "wait until visible Shop" may take 10, and adding "within 3" makes
    // that 3. The word "within" is looked for only after a condition.
    step.seconds = waits && !words.Skip("within") ? Patience : words.TakeNumber();
}

// Names are taken up to "for" or "until", so "aim A B for 2" gives two names and 2 seconds. At
// least one name is needed.
void ReadAim(Words& words, Replay::Step& step) {
    bool waits = false;
    do {
        step.names.push_back(words.Take("target, or \"for\" or \"until\" after it,"));
        waits = words.Skip("until");
    } while (!waits && !words.Skip("for"));
    ReadEnding(words, waits, step);
}

void ReadArguments(Words& words, Replay::Step& step) {
    switch (step.verb) {
        case Verb::Wait:
            return ReadEnding(words, words.Skip("until"), step);
        case Verb::Aim:
            return ReadAim(words, step);
        case Verb::Expect:
            step.until.emplace(words);
            return;
        case Verb::Release:
            return;
        case Verb::Press:
            step.point = words.TakePoint();
            return;
        case Verb::Drag:
            step.point = words.TakePoint();
            return ReadEnding(words, false, step);
        case Verb::Sight:
            return step.names.push_back(words.Take("object's name"));
        case Verb::Screenshot:
            return step.names.push_back(words.Take("file name"));
        case Verb::Tap:
            step.seconds = Patience;
            if (!words.NextIsNumber()) return step.names.push_back(words.Take("object's name"));
            step.point = words.TakePoint();
    }
}

void ReadLine(Words& words, const std::string& place, Replay& replay) {
    // The verbs, in the order of their enumeration, and then the settings.
    static const std::vector<std::string> commands{"wait",       "expect", "press", "drag",
                                                   "release",    "tap",    "sight", "aim",
                                                   "screenshot", "seed",   "scene", "levels"};
    const std::string command = words.TakeOneOf("command", commands);
    if (command == "seed") {
        replay.seed = TruncateToInt(words.TakeNumber());
    } else if (command == "scene") {
        replay.scene = words.Take("scene's name");
        replay.scenePlace = place;
    } else if (command == "levels") {
        do {
            replay.levels.push_back(words.Take("level's scene"));
            replay.levelPlaces.push_back(place);
        } while (!words.AtEnd());
    } else {
        // The position in the list is cast to the verb: "tap" is at 5, as is Verb::Tap. A new verb
        // must therefore go before the settings, at its place in the enumeration.
        const auto verb = Verb(std::ranges::find(commands, command) - commands.begin());
        ReadArguments(words, replay.steps.emplace_back(Replay::Step{place, verb}));
    }
    words.ExpectEnd();
}

}  // namespace

bool Replay::UsesPointer() const {
    // Drag is left out because it fails unless the finger is down, which takes one of these three
    // first.
    return std::ranges::any_of(steps, [](const Step& step) {
        return step.verb == Verb::Press || step.verb == Verb::Tap || step.verb == Verb::Aim;
    });
}

void Replay::CheckScenes(const ContentLibrary& content) const {
    std::string mistakes;
    const auto check = [&](const std::string& name, const std::string& place) {
        if (content.HasScene(name)) return;
        mistakes += fmt::format("{}{}: {}", mistakes.empty() ? "" : "\n", place,
                                UnknownNameMessage("scene", name, content.SceneNames()));
    };
    // A scene left at its default has no line to blame, so it is not checked here.
    if (!scenePlace.empty()) check(scene, scenePlace);
    // ReadLine adds a place with each level, which keeps the two lists in step.
    for (std::size_t i = 0; i < levels.size(); ++i) check(levels[i], levelPlaces[i]);
    if (!mistakes.empty()) throw ReplayError(mistakes);
}

Replay Replay::Load(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw ReplayError("Could not read " + path);
    return Parse({std::istreambuf_iterator<char>(file), {}}, path);
}

Replay Replay::Parse(const std::string& text, const std::string& fileName) {
    Replay replay;
    std::string mistakes;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string place = fmt::format("{}:{}: {}", fileName, ++number, line);
        try {
            // An empty line is skipped, but it was counted above, so the places keep the file's
            // own line numbers.
            if (Words words(line); !words.AtEnd()) ReadLine(words, place, replay);
        } catch (const ReplayError& error) {
            mistakes += fmt::format("{}{}: {}", mistakes.empty() ? "" : "\n", place, error.what());
        }
    }
    if (!mistakes.empty()) throw ReplayError(mistakes);
    return replay;
}

}  // namespace QZ::App
