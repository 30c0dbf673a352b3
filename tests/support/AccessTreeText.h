#pragma once

#include <string>

class QAccessibleInterface;
class QObject;

// An accessible object and its children as text, one line each, indented by depth:
// role "name" and the states and value that matter (checked, focused, default, disabled,
// =value). Tests compare it with the tree they expect, as a screen reader would walk it.
std::string AccessTreeText(QAccessibleInterface* root, int depth = 0);
std::string AccessTreeText(QObject* object);
