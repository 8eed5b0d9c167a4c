#include "Engine/Platform/NumberFormat.h"

#include <clocale>
#include <langinfo.h>

namespace fenceline {

// A locale of its own, so that the process's stays "C" and every file is still written with a point.
NumberFormat::NumberFormat() {
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!user)
        return;
    if (const char* point = nl_langinfo_l(RADIXCHAR, user); point && *point)
        _decimalPoint = point;
    freelocale(user);
}

} // namespace fenceline
