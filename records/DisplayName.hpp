#pragma once

#include <string>

// A stored name as the records screen shows it: each control character (C0, DEL, C1) and each half of a
// surrogate pair that stands alone becomes U+FFFD, so that a hand-made file can neither hide characters
// nor make the text drawing swallow the one after a lone half. Everything else, whole pairs too, stays.
std::u16string DisplayName(const std::u16string& name);
