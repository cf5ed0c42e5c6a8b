#pragma once

#include <string>

// The program's UTF-16 text as GTK takes it: UTF-8.
std::string ToGtkText(const std::u16string& text);

// GTK's UTF-8 text as the program keeps it: UTF-16.
std::u16string FromGtkText(const std::string& text);
