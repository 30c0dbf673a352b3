#include "platform/container/Object.h"

// Out of line so that the class has one home for its vtable.
Object::~Object() = default;
