#pragma once

namespace kovrida {

class MessageBox;
class RecordMessages;
class Session;

// What a window of a procedure works with: the store session of its thread (tables open through it),
// the record-handling messages the window shows for its records, and the box that shows the
// window's own messages.
struct WindowContext {
    Session &session;
    RecordMessages &messages;
    MessageBox &box;
};

} // namespace kovrida
