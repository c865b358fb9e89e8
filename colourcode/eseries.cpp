#include "colourcode/eseries.h"

namespace colourcode {

std::optional<Series> seriesForTolerance(std::int32_t toleranceCode)
{
    switch (toleranceCode) {
    case 1:
        return Series{"E96", e96};
    case 2:
        return Series{"E48", e48};
    case 3:
    case 4:
    case 5:
        return Series{"E192", e192};
    default:
        return std::nullopt;
    }
}

} // namespace colourcode
