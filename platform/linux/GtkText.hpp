#pragma once

#include <string>

// The program's UTF-16 text as GTK takes it: UTF-8.
std::string ToGtkText(const std::u16string& text);
