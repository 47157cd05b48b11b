// The program keeps its text in UTF-8 and the system takes UTF-16: one conversion each way.
#pragma once

#include <string>
#include <string_view>

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);
