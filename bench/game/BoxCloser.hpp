#pragma once

#include <cstdint>

// Answers the program's GTK boxes as a player would: once a box is on screen, it is given the keyboard
// focus and Return is pressed through the X server (XTest), which is OK. A GLib timer looks for boxes
// while some are expected; it fires inside the boxes' own modal loops.
class CBoxCloser
{
public:
    CBoxCloser() = default;
    ~CBoxCloser();
    CBoxCloser(const CBoxCloser&) = delete;
    CBoxCloser& operator=(const CBoxCloser&) = delete;

    // The next click opens this many boxes in turn.
    void Expect(int count);

    // Boxes expected and not yet gone.
    int Pending() const { return m_pending; }

    // When Return was pressed in the last box that went, or -1 since the last Expect.
    std::int64_t LastAnsweredNs() const { return m_lastAnsweredNs; }

    // When that box went (its widget was destroyed), or -1 since the last Expect.
    std::int64_t LastGoneNs() const { return m_lastGoneNs; }

private:
    static int OnTick(void* closer);
    static void OnBoxGone(void* box, void* closer);
    bool AnswerShownBox();

    unsigned m_timer = 0;
    int m_pending = 0;
    void* m_answering = nullptr;        // the box Return was pressed in, until it goes
    std::int64_t m_pressNs = -1;
    std::int64_t m_lastAnsweredNs = -1;
    std::int64_t m_lastGoneNs = -1;
};
