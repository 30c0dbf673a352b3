#pragma once

#include <iosfwd>

// The container library's own class numbers; the program numbers its classes from 256 on.
inline constexpr int ArrayClass = 10;

// The root of the container library: everything a container holds is an Object. A class tells
// its number and name, and says how it hashes, compares and prints.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  virtual int IsA() const = 0;
  virtual const char* NameOf() const = 0;
  virtual unsigned HashValue() const = 0;
  virtual bool IsEqual(const Object& other) const = 0;
  virtual void PrintOn(std::ostream& out) const = 0;
};
