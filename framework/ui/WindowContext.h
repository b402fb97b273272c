#pragma once

namespace kovrida {

class MessageBox;
class Session;

// What a window of a procedure works with: the store session of its thread (tables open through it,
// record-handling messages go through its messages) and the box that shows the window's own messages.
struct WindowContext {
    Session &session;
    MessageBox &box;
};

} // namespace kovrida
