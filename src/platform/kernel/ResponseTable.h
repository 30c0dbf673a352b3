#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/kernel/TMessage.h"
#include "platform/kernel/WinConstants.h"

class TWindow;

// A class's response table: which member function answers which message, menu command or child
// control notification. Each table points at the table of its base class, and the dispatcher in
// TWindow searches from the most derived class upwards.
class ResponseTable {
 public:
  enum class Kind { Message, Command, Child };

  struct Entry {
    Kind kind;
    UINT id;
    std::function<void(TWindow&, TMessage&)> handler;
  };

  ResponseTable(const ResponseTable* base, std::initializer_list<Entry> entries)
      : base_(base), entries_(entries) {}

  // Finds the entry for a message, searching this table first, then the base tables.
  const Entry* Find(const TMessage& msg) const;
  // Finds the response to a notification of the child control with that identifier.
  const Entry* FindChild(UINT controlId) const;

 private:
  static bool Matches(const Entry& entry, const TMessage& msg);

  const ResponseTable* base_;
  std::vector<Entry> entries_;
};

// Entry makers. A handler takes either the message or nothing.
template <class T>
ResponseTable::Entry OnMessage(UINT message, void (T::*handler)(TMessage&)) {
  return {ResponseTable::Kind::Message, message,
          [handler](TWindow& w, TMessage& m) { (static_cast<T&>(w).*handler)(m); }};
}

template <class T>
ResponseTable::Entry OnCommand(UINT command, void (T::*handler)()) {
  return {ResponseTable::Kind::Command, command,
          [handler](TWindow& w, TMessage&) { (static_cast<T&>(w).*handler)(); }};
}

template <class T>
ResponseTable::Entry OnCommand(UINT command, void (T::*handler)(TMessage&)) {
  return {ResponseTable::Kind::Command, command,
          [handler](TWindow& w, TMessage& m) { (static_cast<T&>(w).*handler)(m); }};
}

template <class T>
ResponseTable::Entry OnChild(UINT controlId, void (T::*handler)(TMessage&)) {
  return {ResponseTable::Kind::Child, controlId,
          [handler](TWindow& w, TMessage& m) { (static_cast<T&>(w).*handler)(m); }};
}
