#pragma once

#include "app/Namespace.h"

namespace QZ::App {

/// A replay cannot be read, or what it expects does not hold.
class ReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of a replay, taken word by word. Quotes keep spaces in a word, and "#" starts a
/// comment. Asking for what is not there throws a `ReplayError`.
class Words {
public:
    explicit Words(const std::string& line);

    bool AtEnd() const { return _next == _words.size(); }
    /// Takes the next word only if it is that one.
    bool Skip(std::string_view word);
    std::string Take(std::string_view what);
    std::string TakeOneOf(std::string_view what, const std::vector<std::string>& known);
    double TakeNumber();
    Vector2 TakePoint();
    bool NextIsNumber() const;
    void ExpectEnd() const;

    static std::optional<double> AsNumber(std::string_view word);

private:
    std::vector<std::string> _words;
    std::size_t _next = 0;
};

}  // namespace QZ::App
