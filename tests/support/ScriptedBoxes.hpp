#pragma once

#include "platform/MessageBoxes.hpp"

#include <deque>
#include <functional>
#include <vector>

// A box as the program asked for it.
struct ShownBox
{
    sf::WindowHandle owner;
    std::u16string text;
    std::u16string caption;
    BoxKind kind;
};

// Stands in for the system's boxes: records every box and beep and answers from a script.
class CScriptedBoxes : public CMessageBoxes
{
public:
    bool Show(sf::WindowHandle owner, const std::u16string& text, const std::u16string& caption,
              BoxKind kind) override;
    void Beep(BeepKind kind) override;

    std::vector<ShownBox> boxes;
    std::vector<BeepKind> beeps;
    std::deque<bool> answers;                      // the next boxes' answers (true = OK); OK when empty
    std::function<void(const ShownBox&)> whileOpen; // runs while a box is up, e.g. to move the pointer
};
